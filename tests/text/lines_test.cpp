/*
 * Checks the routines that replace, swap, count and pick out parts of a text, each against a table
 * or a few fixed samples. ReplaceText, SwapText and ReverseText are also run on random texts
 * beside the slow versions in transcribed.h, which serve as the reference. ReplaceText and
 * SwapText change their argument as well as returning the result, so the tests give them copies
 * and check the copies too. The random engines have fixed seeds, so repeated runs of one build
 * draw the same texts.
 */
#include "text/lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "tests/text/transcribed.h"

namespace {

const std::wstring kCrLf = L"\r\n";

struct ReplaceCase {
  std::wstring text;
  std::wstring find;
  std::wstring replacement;
  std::wstring expected;
};

// In "aabaabaaab" the matches of "aab" start at 0, 3 and 7. At 6 the text reads "aaa", which fails
// on its third character, and the search must step on by one, not past the part already compared,
// to find the match at 7. The lone "a" at 6 is what remains in "XXaX".
TEST(ReplaceText, ReplacesLeftToRightWithoutRegardToCase) {
  const ReplaceCase cases[] = {
      {L"Hello World", L"o", L"0", L"Hell0 W0rld"},
      {L"ABCabc", L"b", L"x", L"AxCaxc"},
      {L"ABCabc", L"bC", L"x", L"Axax"},
      {L"abc", L"B", L"XyZ", L"aXyZc"},                   // the replacement keeps its case
      {L"aaa", L"a", L"aa", L"aaaaaa"},                   // what is inserted is not searched again
      {L"aaaa", L"aa", L"b", L"bb"},
      {L"aaa", L"aa", L"b", L"ba"},                       // occurrences never overlap
      {L"a b  c", L" ", L"", L"abc"},
      {L"aabaabaaab", L"aab", L"X", L"XXaX"},             // a partial match hides the next one
      {L"abab", L"ABAB", L"", L""},
      {L"x\u00C5x\u00E5", L"\u00E5", L"a", L"xaxa"},      // beyond ASCII too
      {L"\u0152UVRE", L"\u0153u", L"", L"VRE"},
      {L"line\r\nnext\r\n", kCrLf, L"", L"linenext"},
      {L"abc", L"abcd", L"x", L"abc"},
      {L"", L"a", L"x", L""},
  };
  for (const ReplaceCase& c : cases) {
    std::wstring text = c.text;
    const std::wstring result = text::ReplaceText(text, c.find, c.replacement);
    EXPECT_EQ(result, c.expected) << c.text << " / " << c.find;
    EXPECT_EQ(text, c.expected) << "the caller's text holds the result";
  }
}

// An empty text is found at every position, so without a case of its own the search would have no
// end.
TEST(ReplaceText, EmptyFindLeavesTheTextAsItIs) {
  std::wstring text = L"abc";
  EXPECT_EQ(text::ReplaceText(text, L"", L"x"), L"abc");
  EXPECT_EQ(text, L"abc");
}

// Draws a length from 0 to max_length, both included, then each character on its own. The alphabet
// must not be empty: size() - 1 would wrap round to a huge upper bound.
std::wstring RandomText(std::mt19937& rng, const std::wstring& alphabet, std::size_t max_length) {
  std::uniform_int_distribution<std::size_t> length(0, max_length);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::wstring result(length(rng), L' ');
  for (wchar_t& c : result) c = alphabet[pick(rng)];
  return result;
}

TEST(ReplaceText, AgreesWithTheRebuildingTranscription) {
  std::mt19937 rng(20240611);
  // Seven characters that count as only four once case is ignored, so short find texts match
  // often, and often in the other case.
  const std::wstring alphabet = L"aAbB\u00C5\u00E5\r";
  for (int i = 0; i < 3000; ++i) {
    const std::wstring original = RandomText(rng, alphabet, 24);
    std::wstring find = RandomText(rng, alphabet, 3);
    // The length is drawn from 0 to 3, so about one find text in four is empty, and the
    // transcription would loop forever on it.
    if (find.empty()) find = L"a";
    const std::wstring replacement = RandomText(rng, alphabet, 4);

    std::wstring fast = original;
    std::wstring slow = original;
    text::ReplaceText(fast, find, replacement);
    transcribed::ReplaceText(slow, find, replacement);
    // ASSERT rather than EXPECT ends the test at the first difference, instead of reporting up to
    // 3000 of them.
    ASSERT_EQ(fast, slow) << original << " / " << find << " / " << replacement;
  }
}

struct SwapCase {
  std::wstring text;
  std::wstring first;
  std::wstring second;
  std::wstring expected;
};

// In "abcab", with "ab" and "c" swapped, the pieces ab, c, ab become c, ab, c. Two replacements in
// a row would turn the new "c" back into "ab". In "abc" both "a" and "ab" match at 0; the longer
// is taken, giving "a" and then the untouched "c".
TEST(SwapText, ExchangesBothWaysAtOnce) {
  const SwapCase cases[] = {
      {L"(a)", L"(", L")", L")a("},
      {L"(a)", L")", L"(", L")a("},  // the order of the two does not matter
      {L"aAbB", L"a", L"b", L"bAaB"},  // matched exactly, case counts
      {L"xyz", L"a", L"b", L"xyz"},
      {L"", L"a", L"b", L""},
      // Longer texts, which no caller passes: one pass, the longer wins a tie.
      {L"abcab", L"ab", L"c", L"cabc"},
      {L"abc", L"a", L"ab", L"ac"},
      {L"aaa", L"aa", L"b", L"ba"},
      // Equal or empty texts change nothing.
      {L"abc", L"a", L"a", L"abc"},
      {L"abc", L"", L"b", L"abc"},
  };
  for (const SwapCase& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(text::SwapText(text, c.first, c.second), c.expected) << c.text;
    EXPECT_EQ(text, c.expected);
  }
}

TEST(SwapText, AndReverseTextAgreeWithTheTranscription) {
  std::mt19937 rng(7);
  const std::wstring alphabet = L"ab()/\\A";
  for (int i = 0; i < 1000; ++i) {
    const std::wstring original = RandomText(rng, alphabet, 40);
    std::wstring fast = original;
    std::wstring slow = original;
    text::SwapText(fast, L"(", L")");
    // The transcription swaps single characters only, so the random comparison does not cover
    // longer texts; the table above does.
    transcribed::SwapText(slow, L'(', L')');
    ASSERT_EQ(fast, slow) << original;
    ASSERT_EQ(text::ReverseText(original), transcribed::ReverseText(original)) << original;
  }
}

// The empty text is the exception to the rule in the name: it has 0 lines, not 1. A line feed
// alone does not count.
TEST(CountLines, CountsCarriageReturnsPlusOne) {
  const std::pair<std::wstring, std::size_t> cases[] = {
      {L"", 0}, {L"abc", 1}, {L"a\r\nb", 2}, {L"a\r\n", 2}, {L"a\nb", 1}, {L"\r", 2}, {L"\r\r\r", 4},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(text::CountLines(text), lines) << text;
}

struct LineCase {
  std::wstring text;
  std::int32_t n;
  std::wstring expected;
};

TEST(GetLine, TakesOutOneLineWithoutItsBreaks) {
  const std::wstring three = L"a\r\nb\r\nc";
  const LineCase cases[] = {
      {three, 1, L"a"},
      {three, 2, L"b"},
      {three, 3, L"c"},
      {three, 4, L""},
      {three, 0, L""},
      {three, -1, L""},
      {three, INT32_MIN, L""},
      {three, INT32_MAX, L""},
      {L"x\ny", 1, L"x\ny"},           // a one-line text comes back whole
      {L"x\ny\rz", 1, L"xy"},
      {L"x\ny\rz", 2, L"z"},
      {L"a\r\nb\r\n", 3, L""},         // the break at the end makes an empty last line
      {L"a\r\n\nb\n\r", 2, L"b"},      // LF wherever it stands in a line
      {L"a\r\r\nb", 2, L""},
      {L"", 1, L""},
  };
  for (const LineCase& c : cases) EXPECT_EQ(text::GetLine(c.text, c.n), c.expected) << c.text << " #" << c.n;
}

// Positions count from 1, and one outside the text gives an empty string, not an error.
TEST(CharAt, GivesOneCharacterOrNothing) {
  const std::pair<std::int32_t, std::wstring> cases[] = {
      {1, L"a"}, {3, L"c"}, {0, L""}, {4, L""}, {-5, L""}, {INT32_MAX, L""},
  };
  for (const auto& [n, expected] : cases) EXPECT_EQ(text::CharAt(L"abc", n), expected) << n;
  EXPECT_EQ(text::CharAt(L"", 1), L"");
}

// Both splitters cut at the first separator and leave later ones alone. A missing separator gives
// an empty result, so a caller cannot tell "name" from "name\t", nor "abc" from ":x".
TEST(CharacterRoutines, ReverseDoubleAndSplit) {
  EXPECT_EQ(text::ReverseText(L"abc"), L"cba");
  EXPECT_EQ(text::ReverseText(L""), L"");
  EXPECT_EQ(text::DoubleLetters(L"ab"), L"aabb");
  EXPECT_EQ(text::DoubleLetters(L""), L"");

  EXPECT_EQ(text::TextAfterTab(L"name\tvalue\tx"), L"value\tx");
  EXPECT_EQ(text::TextAfterTab(L"name\t"), L"");
  EXPECT_EQ(text::TextAfterTab(L"name"), L"");

  EXPECT_EQ(text::TextBeforeColon(L"key:value:x"), L"key");
  EXPECT_EQ(text::TextBeforeColon(L":x"), L"");
  EXPECT_EQ(text::TextBeforeColon(L"abc"), L"");
}

}  // namespace
