#include "text/decorations.h"

#include <cstdlib>

#include "text/lines.h"

namespace text {
namespace {

// Characters beyond ASCII, by code point (the comment gives the Windows-1252
// byte each becomes on its way to the host).
#define BROKEN_BAR L"\u00A6"     // A6
#define MACRON L"\u00AF"         // AF
#define ACUTE L"\u00B4"          // B4
#define CEDILLA L"\u00B8"        // B8
#define DIAERESIS L"\u00A8"      // A8
#define MIDDLE_DOT L"\u00B7"     // B7
#define DEGREE L"\u00B0"         // B0
#define ORDINAL_M L"\u00BA"      // BA
#define ORDINAL_F L"\u00AA"      // AA
#define INV_EXCLAIM L"\u00A1"    // A1
#define I_CIRCUMFLEX L"\u00EE"   // EE
#define LOW_QUOTE L"\u201A"      // 82
#define LOW_QUOTES L"\u201E"     // 84
#define LEFT_QUOTE L"\u2018"     // 91
#define LEFT_QUOTES L"\u201C"    // 93
#define RIGHT_QUOTES L"\u201D"   // 94
#define SMALL_TILDE L"\u02DC"    // 98

std::vector<Decoration> BuildDecorations() {
  return {
      {L"BreakBars", {{L"|", BROKEN_BAR}}},
      {L"RemoveSpaces", {{L" ", L""}}},
      {L"OverlineStars", {{MACRON MACRON MACRON, L"`**" MACRON}}},
      {L"OverlineTicks", {{MACRON MACRON MACRON, L"`'" MACRON L"`" LEFT_QUOTES}}},
      {L"OverlineDegrees", {{MACRON MACRON MACRON, ORDINAL_M DEGREE DEGREE DEGREE L"'"}}},
      {L"OverlineRings", {{MACRON MACRON MACRON, DEGREE L"'" DEGREE L"'" DEGREE L"'"}}},
      {L"OverlineOrdinals",
       {{MACRON MACRON MACRON, ORDINAL_F LEFT_QUOTE ORDINAL_F LEFT_QUOTE ORDINAL_F LEFT_QUOTE}}},
      {L"OverlineQuotes",
       {{MACRON MACRON MACRON,
         RIGHT_QUOTES LEFT_QUOTE RIGHT_QUOTES LEFT_QUOTE RIGHT_QUOTES LEFT_QUOTE}}},
      {L"OverlineNotch", {{MACRON MACRON MACRON MACRON, MACRON L"`v" ACUTE MACRON}}},
      {L"OverlineWings", {{MACRON MACRON MACRON MACRON MACRON, MACRON L"\\,/" MACRON L"'v'"}}},
      {L"OverlineShrug",
       {{MACRON MACRON MACRON MACRON MACRON MACRON, MACRON L"\\(" MACRON L")/\"" MACRON}}},
      {L"UnderlineHooks", {{L"___", L"_')\\."}}},
      {L"UnderlineCedillas",
       {{L"___", CEDILLA INV_EXCLAIM CEDILLA INV_EXCLAIM CEDILLA INV_EXCLAIM}}},
      {L"UnderlineLowQuotes", {{L"___", L"-" LOW_QUOTE LOW_QUOTES LOW_QUOTE CEDILLA LOW_QUOTE}}},
      {L"UnderlineCircumflexes", {{L"___", I_CIRCUMFLEX L"," I_CIRCUMFLEX L"," I_CIRCUMFLEX L","}}},
      {L"UnderlineCommas", {{L"___", CEDILLA LOW_QUOTE CEDILLA LOW_QUOTE CEDILLA LOW_QUOTE}}},
      {L"SlashesToBrackets", {{L"\\", L"]"}, {L"/", L"["}}},
      {L"SlashesToBraces", {{L"\\", L"}"}, {L"/", L"{"}}},
      {L"SlashesToParentheses", {{L"\\", L")"}, {L"/", L"("}}},
      {L"SemicolonBars", {{L" |", L";|"}, {L"| ", L"|;"}}},
      {L"DashBars", {{L"   |", L"-=|"}, {L"|   ", L"|=-"}}},
      {L"WaveBars", {{L"      |", L"--^v^|"}, {L"|      ", L"|^v^--"}}},
      {L"TildeCorners",
       {{L"|" MACRON MACRON, L"|'" SMALL_TILDE MACRON},
        {BROKEN_BAR MACRON MACRON, BROKEN_BAR L"'" SMALL_TILDE MACRON}}},
      {L"CurlSlashes",
       {{L"/ ", L"," ACUTE}, {L"\\ ", L"`,"}, {L" /", L"," ACUTE}, {L" \\", L"`,"}}},
      {L"CurlSlashesAndBars",
       {{L"|", BROKEN_BAR},
        {L"/ ", L"," ACUTE},
        {L"\\ ", L"`,"},
        {L" /", L"," ACUTE},
        {L" \\", L"`,"},
        {L";", L":"}}},
      {L"UncurlSlashes", {{BROKEN_BAR, L"|"}, {L"," ACUTE, L"/ "}, {L"`,", L" \\"}, {L":", L";"}}},
      {L"BracketsToSlashes",
       {{L"}", L"\\"}, {L"{", L"/"}, {L"]", L"\\"}, {L"[", L"/"}, {L")", L"\\"}, {L"(", L"/"}}},
      {L"DotLines",
       {{MACRON, DIAERESIS DIAERESIS},
        {L"/", L"." MIDDLE_DOT},
        {L"\\", MIDDLE_DOT L"."},
        {L"|", L":"},
        {L"_", L".."},
        {BROKEN_BAR, L":"}}},
      {L"ShadeEdges",
       {{L"|", BROKEN_BAR},
        {L"   " BROKEN_BAR, L".:;" BROKEN_BAR},
        {L"  " BROKEN_BAR, L":;" BROKEN_BAR},
        {L" " BROKEN_BAR, L";" BROKEN_BAR},
        {L"   /", L".:;/"},
        {L"  /", L":;/"},
        {L" /", L";/"},
        {L"   \\", L".:;\\"},
        {L"  \\", L":;\\"},
        {L" \\", L";\\"},
        {L"   '", L".:;'"},
        {L"  '", L":;'"},
        {L" '", L";'"}}},
  };
}

std::wstring DecorateAs(std::wstring& text, const wchar_t* name) {
  for (const Decoration& decoration : Decorations()) {
    if (decoration.name == name) return Decorate(text, decoration);
  }
  std::abort();  // every routine below names a row of the table
}

}  // namespace

const std::vector<Decoration>& Decorations() {
  static const std::vector<Decoration> table = BuildDecorations();
  return table;
}

std::wstring Decorate(std::wstring& text, const Decoration& decoration) {
  for (const DecorationStep& step : decoration.steps) ReplaceText(text, step.find, step.replacement);
  return text;
}

std::wstring BreakBars(std::wstring& text) { return DecorateAs(text, L"BreakBars"); }
std::wstring RemoveSpaces(std::wstring& text) { return DecorateAs(text, L"RemoveSpaces"); }
std::wstring OverlineStars(std::wstring& text) { return DecorateAs(text, L"OverlineStars"); }
std::wstring OverlineTicks(std::wstring& text) { return DecorateAs(text, L"OverlineTicks"); }
std::wstring OverlineDegrees(std::wstring& text) { return DecorateAs(text, L"OverlineDegrees"); }
std::wstring OverlineRings(std::wstring& text) { return DecorateAs(text, L"OverlineRings"); }
std::wstring OverlineOrdinals(std::wstring& text) { return DecorateAs(text, L"OverlineOrdinals"); }
std::wstring OverlineQuotes(std::wstring& text) { return DecorateAs(text, L"OverlineQuotes"); }
std::wstring OverlineNotch(std::wstring& text) { return DecorateAs(text, L"OverlineNotch"); }
std::wstring OverlineWings(std::wstring& text) { return DecorateAs(text, L"OverlineWings"); }
std::wstring OverlineShrug(std::wstring& text) { return DecorateAs(text, L"OverlineShrug"); }
std::wstring UnderlineHooks(std::wstring& text) { return DecorateAs(text, L"UnderlineHooks"); }
std::wstring UnderlineCedillas(std::wstring& text) { return DecorateAs(text, L"UnderlineCedillas"); }
std::wstring UnderlineLowQuotes(std::wstring& text) { return DecorateAs(text, L"UnderlineLowQuotes"); }
std::wstring UnderlineCircumflexes(std::wstring& text) {
  return DecorateAs(text, L"UnderlineCircumflexes");
}
std::wstring UnderlineCommas(std::wstring& text) { return DecorateAs(text, L"UnderlineCommas"); }
std::wstring SlashesToBrackets(std::wstring& text) { return DecorateAs(text, L"SlashesToBrackets"); }
std::wstring SlashesToBraces(std::wstring& text) { return DecorateAs(text, L"SlashesToBraces"); }
std::wstring SlashesToParentheses(std::wstring& text) {
  return DecorateAs(text, L"SlashesToParentheses");
}
std::wstring SemicolonBars(std::wstring& text) { return DecorateAs(text, L"SemicolonBars"); }
std::wstring DashBars(std::wstring& text) { return DecorateAs(text, L"DashBars"); }
std::wstring WaveBars(std::wstring& text) { return DecorateAs(text, L"WaveBars"); }
std::wstring TildeCorners(std::wstring& text) { return DecorateAs(text, L"TildeCorners"); }
std::wstring CurlSlashes(std::wstring& text) { return DecorateAs(text, L"CurlSlashes"); }
std::wstring CurlSlashesAndBars(std::wstring& text) { return DecorateAs(text, L"CurlSlashesAndBars"); }
std::wstring UncurlSlashes(std::wstring& text) { return DecorateAs(text, L"UncurlSlashes"); }
std::wstring BracketsToSlashes(std::wstring& text) { return DecorateAs(text, L"BracketsToSlashes"); }
std::wstring DotLines(std::wstring& text) { return DecorateAs(text, L"DotLines"); }
std::wstring ShadeEdges(std::wstring& text) { return DecorateAs(text, L"ShadeEdges"); }

}  // namespace text
