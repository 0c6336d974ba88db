// Casing for the text toolkit on Windows: the user's locale, through the
// platform's own mapping. Simple case mapping keeps UTF-16 length, which the
// toolkit relies on to carry positions from the lowered text to the original.
#include "text/case.h"

#include <windows.h>

namespace text {

std::wstring LowerText(const std::wstring& source) {
  std::wstring lowered(source);
  if (lowered.empty()) return lowered;
  const int length = static_cast<int>(lowered.size());
  const int written = LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_LOWERCASE, source.data(), length,
                                   &lowered[0], length);
  if (written != length) {
    // A mapping that would change the length is refused; lower in place instead.
    lowered = source;
    CharLowerBuffW(&lowered[0], static_cast<DWORD>(length));
  }
  return lowered;
}

std::wstring UpperText(const std::wstring& source) {
  std::wstring upper(source);
  if (!upper.empty()) CharUpperBuffW(&upper[0], static_cast<DWORD>(upper.size()));
  return upper;
}

}  // namespace text
