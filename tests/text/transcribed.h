#pragma once
// Literal renderings of the toolkit's routines as they are first described:
// the text rebuilt at every occurrence, positions searched afresh. Too slow
// for real use; kept as the yardstick the fast routines are tested and
// benchmarked against.
#include <algorithm>
#include <string>

#include "text/case.h"

namespace transcribed {

// Replaces text with a new text: what comes before position p, then insert,
// then what follows the count characters from p. The new text is built in a
// scratch string that keeps its capacity, so the yardstick pays for copying
// the whole text at every step and not for the allocator.
inline void Rebuild(std::wstring& text, std::size_t p, std::size_t count, const std::wstring& insert,
                    std::wstring& scratch) {
  scratch.assign(text, 0, p).append(insert).append(text, p + count, std::wstring::npos);
  text.swap(scratch);
}

// find must not be empty: this form never ends for an empty find.
inline std::wstring ReplaceText(std::wstring& text, const std::wstring& find,
                                const std::wstring& replacement) {
  const std::wstring lowered_find = text::LowerText(find);
  const std::wstring lowered_replacement = text::LowerText(replacement);
  // Lowering goes character by character, so the lowered new text is the
  // same splice made in the lowered old text.
  std::wstring lowered = text::LowerText(text);
  std::wstring scratch;
  std::size_t p = lowered.find(lowered_find);
  while (p != std::wstring::npos) {
    Rebuild(text, p, find.size(), replacement, scratch);
    Rebuild(lowered, p, find.size(), lowered_replacement, scratch);
    const std::size_t s = p + replacement.size();
    p = s > lowered.size() ? std::wstring::npos : lowered.find(lowered_find, s);
  }
  return text;
}

inline std::wstring SwapText(std::wstring& text, wchar_t a, wchar_t b) {
  std::wstring scratch;
  std::size_t scan = 0;
  for (;;) {
    const std::size_t p = std::min(text.find(a, scan), text.find(b, scan));
    if (p == std::wstring::npos) return text;
    const wchar_t other = text[p] == a ? b : a;
    Rebuild(text, p, 1, std::wstring(1, other), scratch);
    scan = p + 1;
  }
}

inline std::wstring ReverseText(const std::wstring& source) {
  std::wstring result;
  for (wchar_t c : source) result.insert(result.begin(), c);
  return result;
}

}  // namespace transcribed
