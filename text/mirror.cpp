#include "text/mirror.h"

#include <utility>
#include <vector>

#include "text/lines.h"
#include "util/wait.h"

namespace text {
namespace {

const std::wstring kCrLf = L"\r\n";

// The lines of the text followed by one empty line: what counting and taking
// out lines gives for the text with CR LF appended. One pass, where taking
// each line out by number would walk the text again for every line.
std::vector<std::wstring> LinesPlusEmpty(const std::wstring& source) {
  std::vector<std::wstring> lines(1);
  for (wchar_t c : source) {
    if (c == L'\r') {
      lines.emplace_back();
    } else if (c != L'\n') {
      lines.back() += c;
    }
  }
  lines.emplace_back();
  return lines;
}

// Every line ends with CR LF, and the last line is the empty one: dropping
// four characters leaves the text's own lines without a break after them.
std::wstring DropLastBreaks(std::wstring joined) {
  joined.resize(joined.size() - 4);
  return joined;
}

}  // namespace

std::wstring MirrorText(const std::wstring& source) {
  if (source.empty()) return std::wstring();
  std::wstring result;
  result.reserve(source.size() + 4);
  for (const std::wstring& line : LinesPlusEmpty(source)) {
    result.append(line.rbegin(), line.rend());
    result += kCrLf;
  }
  SwapText(result, L"/", L"\\");
  SwapText(result, L"[", L"]");
  SwapText(result, L"{", L"}");
  SwapText(result, L"(", L")");
  SwapText(result, L"\u00AB", L"\u00BB");  // guillemets
  SwapText(result, L"\u2039", L"\u203A");  // single guillemets
  SwapText(result, L"<", L">");
  return DropLastBreaks(std::move(result));
}

std::wstring UpsideDownText(std::wstring& text) {
  if (text.empty()) return text;
  const std::vector<std::wstring> lines = LinesPlusEmpty(text);
  std::wstring result;
  result.reserve(text.size() + 4);
  // The text's lines last first, then one empty line in place of the empty
  // line that closes the list.
  for (std::size_t k = lines.size(); k-- > 0;) {
    util::RunPendingEvents();
    result += k > 0 ? lines[k - 1] : std::wstring();
    result += kCrLf;
  }
  text = DropLastBreaks(std::move(result));

  SwapText(text, L"/", L"\\");
  SwapText(text, L"\u00AF", L"_");  // macron and underscore
  SwapText(text, L",", L"'");
  ReplaceText(text, L",,", L",");
  ReplaceText(text, L"`", L",");
  SwapText(text, L"\u00B4", L".");       // acute accent and full stop
  ReplaceText(text, L"\u2018", L".");    // left single quotation mark
  ReplaceText(text, L"\u2019", L",");    // right single quotation mark
  SwapText(text, L"\u02C6", L"\u00B8");  // modifier circumflex and cedilla
  SwapText(text, L"\u201E", L"\"");      // double low-9 quotation mark
  return text;
}

}  // namespace text
