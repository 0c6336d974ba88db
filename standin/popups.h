#pragma once
// The popup menus that toolbar icons 3, 6 and 10 open, and the commands
// picked from them (windows/popup_commands.h).
#include <windows.h>

namespace standin {

// Shows icon n's popup under it and returns once the popup has closed; the
// pick is posted to the frame as WM_COMMAND. False for an icon with no popup.
bool ShowToolbarPopup(int icon);

// A command picked from a popup, as WM_COMMAND brings it to the frame: runs
// what the kinds declare for it. False for a command of no popup.
bool RunPopupCommand(UINT id);

}  // namespace standin
