#include "text/case.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every capital letter of Windows-1252 beyond ASCII, with its small letter:
// these are the letters that reach the host, so they must lower on both builds.
struct CasePair {
  wchar_t upper;
  wchar_t lower;
};

TEST(Casing, MapsEveryWindows1252CapitalAndSmallLetterToEachOther) {
  std::vector<CasePair> pairs = {
      {L'\u0152', L'\u0153'},  // OE
      {L'\u0160', L'\u0161'},  // S caron
      {L'\u017D', L'\u017E'},  // Z caron
      {L'\u0178', L'\u00FF'},  // Y diaeresis
  };
  for (wchar_t c = L'\u00C0'; c <= L'\u00DE'; ++c) {
    if (c != L'\u00D7') pairs.push_back({c, static_cast<wchar_t>(c + 0x20)});
  }
  for (wchar_t c = L'A'; c <= L'Z'; ++c) pairs.push_back({c, static_cast<wchar_t>(c + 0x20)});

  for (const CasePair& pair : pairs) {
    EXPECT_EQ(text::LowerText(std::wstring(1, pair.upper)), std::wstring(1, pair.lower))
        << "U+" << std::hex << static_cast<unsigned>(pair.upper);
    EXPECT_EQ(text::UpperText(std::wstring(1, pair.lower)), std::wstring(1, pair.upper))
        << "U+" << std::hex << static_cast<unsigned>(pair.lower);
  }
}

TEST(LowerText, KeepsLengthAndLeavesOtherCharactersAlone) {
  const std::wstring others = L"az09 \r\n\t:;|\\/\u00D7\u00DF\u00E5\u00AF\u00A6\u2018\u201E";
  EXPECT_EQ(text::LowerText(others), others);
  EXPECT_EQ(text::LowerText(L"\u00C5ngstr\u00D6M \u0152UVRE \u00C0 \u00D8"),
            L"\u00E5ngstr\u00F6m \u0153uvre \u00E0 \u00F8");
  EXPECT_EQ(text::LowerText(std::wstring(L"A\0B", 3)), std::wstring(L"a\0b", 3));
  EXPECT_EQ(text::LowerText(L""), L"");
  EXPECT_EQ(text::UpperText(L"set: \u00DF\u00D7"), L"SET: \u00DF\u00D7");
}

}  // namespace
