/*
 * Matches an answer exactly, after stripping the line breaks from its own by-value copy.
 */
#include "host/account_answers.h"

#include "text/lines.h"

namespace host {

bool AllowsParentalControls(std::wstring answer) {
    text::ReplaceText(answer, L"\n", L"");
    text::ReplaceText(answer, L"\r", L"");
    return answer == L"Set Parental Controls";
}

}  // namespace host
