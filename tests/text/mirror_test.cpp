#include "text/mirror.h"

#include <gtest/gtest.h>

#include <random>

#include "util/wait.h"

namespace {

struct FlipCase {
  std::wstring text;
  std::wstring expected;
};

TEST(MirrorText, ReversesEachLineAndSwapsMirrorPairs) {
  const FlipCase cases[] = {
      {L"(hello)", L"(olleh)"},
      {L"a/b", L"b\\a"},
      {L"ab\r\ncd", L"ba\r\ndc"},
      {L"ab\r\ncd\r\n", L"ba\r\ndc\r\n"},
      {L"a\nb", L"ba"},           // LF alone is no break, and is dropped
      {L"a\rb", L"a\r\nb"},       // a bare CR is a break, written back as CR LF
      {L"[{(\u00AB\u2039<", L">\u203A\u00BB)}]"},
      {L"", L""},
  };
  for (const FlipCase& c : cases) EXPECT_EQ(text::MirrorText(c.text), c.expected) << c.text;
}

TEST(UpsideDownText, ReversesLineOrderAndMapsPartners) {
  const FlipCase cases[] = {
      {L"ab\r\ncd", L"cd\r\nab"},
      {L"ab\r\ncd\r\n", L"\r\ncd\r\nab"},  // a final break becomes an empty first line
      {L"a\nb", L"ab"},
      {L"a_b", L"a\u00AFb"},
      {L"\u00AF/\\", L"_\\/"},
      {L"a`b", L"a,b"},                    // the accent becomes a comma and stays one
      {L",", L"'"},
      {L"''", L","},                       // two commas after the swap, then one
      {L"\u00B4.", L".\u00B4"},
      {L"\u2018\u2019", L".,"},
      {L"\u02C6\u00B8", L"\u00B8\u02C6"},
      {L"\u201E\"", L"\"\u201E"},
      {L"", L""},
  };
  for (const FlipCase& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(text::UpsideDownText(text), c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << "the caller's text holds the result";
  }
}

// A wait environment that only counts the runs of pending events.
class CountingEvents final : public util::WaitEnvironment {
 public:
  std::uint32_t TimeOfDayMs() override { return 0; }
  std::uint64_t TicksMs() override { return 0; }
  void WaitForEvents(std::uint32_t) override {}
  void RunPendingEvents() override { ++runs; }
  bool QuitRequested() override { return false; }
  void SleepQuietly(std::uint32_t) override {}
  int runs = 0;
};

TEST(UpsideDownText, LetsPendingEventsRunOncePerLine) {
  CountingEvents events;
  {
    const util::ScopedWaitEnvironment scoped(events);
    std::wstring text = L"ab\r\ncd";
    text::UpsideDownText(text);
    EXPECT_EQ(events.runs, 3) << "two lines and the empty one";
    text::MirrorText(text);
    EXPECT_EQ(events.runs, 3) << "mirroring does not pump";
  }
  std::wstring text = L"ab\r\ncd";
  text::UpsideDownText(text);
  EXPECT_EQ(events.runs, 3) << "the environment in place runs them";
}

// Lines joined by CR LF, none holding a break of its own: the texts both
// converters can give back when applied twice.
std::wstring RandomLines(std::mt19937& rng, const std::wstring& alphabet) {
  std::uniform_int_distribution<int> lines(1, 4);
  std::uniform_int_distribution<std::size_t> length(0, 8);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::wstring result;
  for (int line = lines(rng); line > 0; --line) {
    for (std::size_t i = length(rng); i > 0; --i) result += alphabet[pick(rng)];
    if (line > 1) result += L"\r\n";
  }
  return result;
}

TEST(Flips, TwiceGiveTheTextBack) {
  std::mt19937 rng(42);
  // Apostrophes, commas, grave accents and single quotation marks map one
  // way only when turned upside down, so they are left out of that alphabet.
  const std::wstring mirror_alphabet = L"ab /\\[]{}()<>\u00AB\u00BB\u2039\u203A'`_";
  const std::wstring upside_alphabet = L"ab /\\\u00AF_\u00B4.\u02C6\u00B8\u201E\"()";
  for (int i = 0; i < 500; ++i) {
    const std::wstring mirrored = RandomLines(rng, mirror_alphabet);
    ASSERT_EQ(text::MirrorText(text::MirrorText(mirrored)), mirrored) << mirrored;

    const std::wstring upside = RandomLines(rng, upside_alphabet);
    std::wstring text = upside;
    text::UpsideDownText(text);
    text::UpsideDownText(text);
    ASSERT_EQ(text, upside) << upside;
  }
}

}  // namespace
