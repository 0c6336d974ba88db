#pragma once
// Flipping multi-line text art. Lines end at CR, LF characters are dropped,
// and the result joins its lines with CR LF.
#include <string>

namespace text {

// Left to right: each line read backwards, with mirror pairs such as "/" and
// "\" or "(" and ")" exchanged. The argument is left as it is.
std::wstring MirrorText(const std::wstring& source);

// Top to bottom: the lines in reverse order, with upside-down partners
// exchanged or mapped. The caller's text holds the result, which is also
// returned. Pending events run once per line, as the wait environment runs
// them (util/wait.h).
std::wstring UpsideDownText(std::wstring& text);

}  // namespace text
