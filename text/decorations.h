#pragma once
// Decorations for lines of plain text art. Each is a row of one table: a
// name and an ordered list of replacements, carried out with ReplaceText.
// Every routine takes the text by reference, leaves the decorated text there
// and returns it.
#include <string>
#include <vector>

namespace text {

struct DecorationStep {
  std::wstring find;
  std::wstring replacement;
};

struct Decoration {
  std::wstring name;
  std::vector<DecorationStep> steps;
};

const std::vector<Decoration>& Decorations();

// Applies the steps in order; later steps see what earlier ones put in.
std::wstring Decorate(std::wstring& text, const Decoration& decoration);

std::wstring BreakBars(std::wstring& text);
std::wstring RemoveSpaces(std::wstring& text);
std::wstring OverlineStars(std::wstring& text);
std::wstring OverlineTicks(std::wstring& text);
std::wstring OverlineDegrees(std::wstring& text);
std::wstring OverlineRings(std::wstring& text);
std::wstring OverlineOrdinals(std::wstring& text);
std::wstring OverlineQuotes(std::wstring& text);
std::wstring OverlineNotch(std::wstring& text);
std::wstring OverlineWings(std::wstring& text);
std::wstring OverlineShrug(std::wstring& text);
std::wstring UnderlineHooks(std::wstring& text);
std::wstring UnderlineCedillas(std::wstring& text);
std::wstring UnderlineLowQuotes(std::wstring& text);
std::wstring UnderlineCircumflexes(std::wstring& text);
std::wstring UnderlineCommas(std::wstring& text);
std::wstring SlashesToBrackets(std::wstring& text);
std::wstring SlashesToBraces(std::wstring& text);
std::wstring SlashesToParentheses(std::wstring& text);
std::wstring SemicolonBars(std::wstring& text);
std::wstring DashBars(std::wstring& text);
std::wstring WaveBars(std::wstring& text);
std::wstring TildeCorners(std::wstring& text);
std::wstring CurlSlashes(std::wstring& text);
std::wstring CurlSlashesAndBars(std::wstring& text);
std::wstring UncurlSlashes(std::wstring& text);
std::wstring BracketsToSlashes(std::wstring& text);
std::wstring DotLines(std::wstring& text);
std::wstring ShadeEdges(std::wstring& text);

}  // namespace text
