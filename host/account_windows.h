#pragma once
// Three account windows of the host, each opened, worked and closed again:
// whether the account may set parental controls, a member's profile, and the
// mail preferences.
//
// Each works only the windows and message boxes that came after it acted: a
// window of the same kind that the user had open before is left as it was
// (not clicked, filled or closed).
//
// Each waits for the host's windows as long as the library's wait limit
// (util::WaitLimit) allows, and gives up sooner once the host has gone or
// does not answer within the send limit.
#include <string>

namespace host {

// Opens the parental-controls window through its link, clicks its first icon
// (again every second) until the host's "_AOL_Modal" answers in its first
// "_AOL_Static", closes both windows and says whether the answer, its line
// breaks removed, is "Set Parental Controls". False when no answer came.
bool CanSetParentalControls();

// Opens "Get a Member's Profile" from toolbar icon 10's popup, types
// `screen_name` and presses the request icon, then gives the text of the
// "Member Profile" window's view (read once, as it is when the window is
// found), or "< No Profile >" when the host's message box said so (its OK is
// pressed). The windows it opened are closed. Gives the empty text when the
// host never answered: the request window did not open, did not take the
// name, or neither the profile nor the message box came.
std::wstring GetMemberProfile(const std::wstring& screen_name);

// Opens "Preferences" from toolbar icon 6's popup, clicks its third icon
// until "Mail Preferences" opens, sets that window's first check box off, its
// second on and its sixth off, leaving the third to fifth as they are,
// confirms with its icon and closes the preferences.
void SetMailPreferences();

}  // namespace host
