#pragma once
// What the host's account windows answer, read as text: no windows.
#include <string>

namespace host {

// What GetMemberProfile gives for a screen name without a profile.
inline constexpr wchar_t kNoProfile[] = L"< No Profile >";

// Whether the parental-controls answer allows setting them: with its line
// feeds and then its carriage returns removed, the text is exactly "Set
// Parental Controls" (letter case counts).
bool AllowsParentalControls(std::wstring answer);

}  // namespace host
