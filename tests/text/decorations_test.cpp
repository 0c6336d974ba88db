/*
 * Runs the text decorations over a table of inputs and compares what comes out character for
 * character. One table, kCases, feeds all the tests but the last: its rows are run as they stand,
 * their names are matched against text::Decorations(), and their routines are run again on a text
 * they should not touch. A routine changes the string it is given and returns the result too, so
 * each test passes its own copy and looks at that copy afterwards. A decoration added to the
 * library therefore needs a row here and a new count in the table test.
 */
#include "text/decorations.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Routine = std::wstring (*)(std::wstring&);

// One row of the table. The name must be spelled as in text::Decorations(), because the table test
// compares the two sets of names; two rows may share a name to try a routine on more than one
// input.
struct DecorationCase {
  const wchar_t* name;
  Routine routine;
  std::wstring text;
  std::wstring expected;
};

// Expected texts are spelled by code point: a wrong character in the table
// of steps shows up here as a wrong code point.
const DecorationCase kCases[] = {
    {L"BreakBars", text::BreakBars, L"a|b|", L"a\u00A6b\u00A6"},
    {L"RemoveSpaces", text::RemoveSpaces, L" a b ", L"ab"},
    // The macron a replacement ends with is not joined to the ones after it.
    {L"OverlineStars", text::OverlineStars, L"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF",
     L"`**\u00AF`**\u00AF\u00AF"},
    {L"OverlineTicks", text::OverlineTicks, L"\u00AF\u00AF\u00AF", L"`'\u00AF`\u201C"},
    {L"OverlineDegrees", text::OverlineDegrees, L"x\u00AF\u00AF\u00AF", L"x\u00BA\u00B0\u00B0\u00B0'"},
    {L"OverlineRings", text::OverlineRings, L"\u00AF\u00AF\u00AF\u00AF", L"\u00B0'\u00B0'\u00B0'\u00AF"},
    {L"OverlineOrdinals", text::OverlineOrdinals, L"\u00AF\u00AF\u00AF",
     L"\u00AA\u2018\u00AA\u2018\u00AA\u2018"},
    {L"OverlineQuotes", text::OverlineQuotes, L"\u00AF\u00AF\u00AF",
     L"\u201D\u2018\u201D\u2018\u201D\u2018"},
    {L"OverlineNotch", text::OverlineNotch, L"\u00AF\u00AF\u00AF\u00AF\u00AF",
     L"\u00AF`v\u00B4\u00AF\u00AF"},
    {L"OverlineWings", text::OverlineWings, L"\u00AF\u00AF\u00AF\u00AF\u00AF",
     L"\u00AF\\,/\u00AF'v'"},
    {L"OverlineShrug", text::OverlineShrug, L"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF",
     L"\u00AF\\(\u00AF)/\"\u00AF"},
    {L"UnderlineHooks", text::UnderlineHooks, L"____", L"_')\\._"},
    {L"UnderlineCedillas", text::UnderlineCedillas, L"___", L"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"},
    {L"UnderlineLowQuotes", text::UnderlineLowQuotes, L"___", L"-\u201A\u201E\u201A\u00B8\u201A"},
    {L"UnderlineCircumflexes", text::UnderlineCircumflexes, L"___", L"\u00EE,\u00EE,\u00EE,"},
    {L"UnderlineCommas", text::UnderlineCommas, L"___", L"\u00B8\u201A\u00B8\u201A\u00B8\u201A"},
    {L"SlashesToBrackets", text::SlashesToBrackets, L"/hi\\", L"[hi]"},
    {L"SlashesToBraces", text::SlashesToBraces, L"/hi\\", L"{hi}"},
    {L"SlashesToParentheses", text::SlashesToParentheses, L"/hi\\", L"(hi)"},
    {L"SemicolonBars", text::SemicolonBars, L"a | b", L"a;|;b"},
    // The bar a first step puts back is the one the second step finds.
    {L"DashBars", text::DashBars, L"   |   ", L"-=|=-"},
    {L"WaveBars", text::WaveBars, L"      |      ", L"--^v^|^v^--"},
    {L"TildeCorners", text::TildeCorners, L"|\u00AF\u00AF \u00A6\u00AF\u00AF",
     L"|'\u02DC\u00AF \u00A6'\u02DC\u00AF"},
    // The first step takes the slash with the space after it; the third no longer finds it.
    {L"CurlSlashes", text::CurlSlashes, L" / ", L" ,\u00B4"},
    {L"CurlSlashes", text::CurlSlashes, L"a\\ b /c \\d", L"a`,b,\u00B4c`,d"},
    {L"CurlSlashesAndBars", text::CurlSlashesAndBars, L"|; / \\ x", L"\u00A6: ,\u00B4`,x"},
    {L"UncurlSlashes", text::UncurlSlashes, L"\u00A6:,\u00B4`,", L"|;/  \\"},
    {L"BracketsToSlashes", text::BracketsToSlashes, L"{a}[b](c)", L"/a\\/b\\/c\\"},
    {L"DotLines", text::DotLines, L"\u00AF/\\|_\u00A6", L"\u00A8\u00A8.\u00B7\u00B7.:..:"},
    // The longest run of spaces is taken first; the shorter steps no longer match.
    {L"ShadeEdges", text::ShadeEdges, L"    |", L" .:;\u00A6"},
    {L"ShadeEdges", text::ShadeEdges, L"    |  / \\ '", L" .:;\u00A6:;/;\\;'"},
};

TEST(Decorations, GiveTheirTextCharacterForCharacter) {
  for (const DecorationCase& c : kCases) {
    // The routine takes a non-const reference and writes through it, so it gets a copy and the row
    // stays fit for the tests that use it later.
    std::wstring text = c.text;
    EXPECT_EQ(c.routine(text), c.expected) << c.name;
    EXPECT_EQ(text, c.expected) << c.name << ": the caller's text holds the result";
  }
}

// The 31 rows of kCases carry 29 different names, since CurlSlashes and ShadeEdges have two each;
// collecting them in a set makes the repeats harmless.
TEST(Decorations, TableHoldsTwentyNineNamedRowsEachWithARoutine) {
  std::set<std::wstring> named;
  for (const text::Decoration& decoration : text::Decorations()) {
    EXPECT_FALSE(decoration.steps.empty()) << decoration.name;
    named.insert(decoration.name);
  }
  EXPECT_EQ(text::Decorations().size(), 29u);
  // The size alone would miss a repeated name: 29 rows with one name used twice give a set of 28.
  EXPECT_EQ(named.size(), 29u) << "names are unique";

  std::set<std::wstring> tested;
  for (const DecorationCase& c : kCases) tested.insert(c.name);
  // Equality works both ways: it fails for a decoration with no row in kCases and for a row whose
  // name the library does not have.
  EXPECT_EQ(tested, named) << "every row has its routine, and each is checked above";
}

TEST(Decorations, LeaveATextWithoutTheirFindTextsAlone) {
  for (const DecorationCase& c : kCases) {
    std::wstring text = L"abc";
    EXPECT_EQ(c.routine(text), L"abc") << c.name;
    EXPECT_EQ(text, L"abc") << c.name;
  }
}

// One inverse serves all three, as it turns every kind of opening bracket into a slash and every
// closing one into a backslash: "/hi\" becomes "{hi}" and then "/hi\" again. The sample holds no
// brackets of its own, for those would come back as slashes.
TEST(Decorations, BracketsToSlashesUndoesTheSlashDecorations) {
  for (Routine there : {text::SlashesToBrackets, text::SlashesToBraces, text::SlashesToParentheses}) {
    std::wstring text = L"/\\_/\\ /hi\\";
    there(text);
    EXPECT_EQ(text::BracketsToSlashes(text), L"/\\_/\\ /hi\\");
  }
}

}  // namespace
