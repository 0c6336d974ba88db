#include "text/lines.h"

#include <algorithm>
#include <vector>

#include "text/case.h"

namespace text {
namespace {

constexpr wchar_t kCr = L'\r';
constexpr wchar_t kLf = L'\n';

// Knuth-Morris-Pratt, so every search over a text is linear however the
// pattern repeats itself.
class Matcher {
 public:
  explicit Matcher(const std::wstring& pattern) : pattern_(pattern), fallback_(pattern.size(), 0) {
    std::size_t k = 0;
    for (std::size_t i = 1; i < pattern_.size(); ++i) {
      while (k > 0 && pattern_[i] != pattern_[k]) k = fallback_[k - 1];
      if (pattern_[i] == pattern_[k]) ++k;
      fallback_[i] = k;
    }
  }

  // Calls found(start) for every occurrence; overlapping ones too unless
  // disjoint, in which case the search resumes after each occurrence.
  template <typename Found>
  void ForEach(const std::wstring& haystack, bool disjoint, Found found) const {
    const std::size_t m = pattern_.size();
    const std::size_t n = haystack.size();
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (k == 0) {
        // Nothing matched yet: jump straight to the next first character.
        const wchar_t* next = std::char_traits<wchar_t>::find(haystack.data() + i, n - i, pattern_[0]);
        if (next == nullptr) return;
        i = static_cast<std::size_t>(next - haystack.data());
      }
      while (k > 0 && haystack[i] != pattern_[k]) k = fallback_[k - 1];
      if (haystack[i] == pattern_[k]) ++k;
      if (k == m) {
        found(i + 1 - m);
        k = disjoint ? 0 : fallback_[m - 1];
      }
    }
  }

 private:
  const std::wstring& pattern_;
  std::vector<std::size_t> fallback_;
};

std::vector<bool> MatchStarts(const std::wstring& haystack, const std::wstring& pattern) {
  std::vector<bool> starts(haystack.size(), false);
  Matcher(pattern).ForEach(haystack, false, [&](std::size_t at) { starts[at] = true; });
  return starts;
}

std::wstring WithoutLf(std::wstring::const_iterator begin, std::wstring::const_iterator end) {
  std::wstring line;
  line.reserve(static_cast<std::size_t>(end - begin));
  std::copy_if(begin, end, std::back_inserter(line), [](wchar_t c) { return c != kLf; });
  return line;
}

}  // namespace

std::wstring ReplaceText(std::wstring& text, const std::wstring& find, const std::wstring& replacement) {
  if (find.empty() || find.size() > text.size()) return text;
  const std::wstring lowered = LowerText(text);
  const std::wstring pattern = LowerText(find);

  // Lowering keeps positions, so matches in the lowered text are cut out of
  // the original, whose unmatched parts keep their case.
  std::wstring result;
  std::size_t kept = 0;
  bool matched = false;
  Matcher(pattern).ForEach(lowered, true, [&](std::size_t at) {
    if (!matched) result.reserve(text.size());
    matched = true;
    result.append(text, kept, at - kept);
    result += replacement;
    kept = at + find.size();
  });
  if (!matched) return text;
  result.append(text, kept, std::wstring::npos);
  text = std::move(result);
  return text;
}

std::wstring SwapText(std::wstring& text, const std::wstring& first, const std::wstring& second) {
  if (first.empty() || second.empty() || first == second) return text;
  if (first.size() == 1 && second.size() == 1) {
    const wchar_t a = first[0];
    const wchar_t b = second[0];
    for (wchar_t& c : text) {
      if (c == a) {
        c = b;
      } else if (c == b) {
        c = a;
      }
    }
    return text;
  }

  // Occurrences are taken from the text as passed in: what the exchange puts
  // in is never looked at again, exactly as in the single-character case.
  const std::vector<bool> at_first = MatchStarts(text, first);
  const std::vector<bool> at_second = MatchStarts(text, second);
  std::wstring result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const bool take_first = at_first[i] && (!at_second[i] || first.size() > second.size());
    if (take_first) {
      result += second;
      i += first.size();
    } else if (at_second[i]) {
      result += first;
      i += second.size();
    } else {
      result += text[i++];
    }
  }
  text = std::move(result);
  return text;
}

std::size_t CountLines(const std::wstring& source) {
  if (source.empty()) return 0;
  return static_cast<std::size_t>(std::count(source.begin(), source.end(), kCr)) + 1;
}

std::wstring GetLine(const std::wstring& source, std::int32_t n) {
  if (n < 1) return std::wstring();
  const std::size_t wanted = static_cast<std::size_t>(n);
  const std::size_t count = CountLines(source);
  if (wanted > count) return std::wstring();
  if (count == 1) return source;

  auto begin = source.begin();
  for (std::size_t line = 1; line < wanted; ++line) begin = std::find(begin, source.end(), kCr) + 1;
  return WithoutLf(begin, std::find(begin, source.end(), kCr));
}

std::wstring CharAt(const std::wstring& source, std::int32_t n) {
  if (n < 1 || static_cast<std::size_t>(n) > source.size()) return std::wstring();
  return std::wstring(1, source[static_cast<std::size_t>(n) - 1]);
}

std::wstring ReverseText(const std::wstring& source) {
  return std::wstring(source.rbegin(), source.rend());
}

std::wstring DoubleLetters(const std::wstring& source) {
  std::wstring doubled;
  doubled.reserve(source.size() * 2);
  for (wchar_t c : source) doubled.append(2, c);
  return doubled;
}

std::wstring TextAfterTab(const std::wstring& source) {
  const std::size_t tab = source.find(L'\t');
  return tab == std::wstring::npos ? std::wstring() : source.substr(tab + 1);
}

std::wstring TextBeforeColon(const std::wstring& source) {
  const std::size_t colon = source.find(L':');
  return colon == std::wstring::npos ? std::wstring() : source.substr(0, colon);
}

}  // namespace text
