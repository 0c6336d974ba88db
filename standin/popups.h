#pragma once
// The popup menus that toolbar icons 3, 6 and 10 open, and the commands
// picked from them.
#include <windows.h>

namespace standin {

// A command picked from a popup, as WM_COMMAND brings it to the frame:
// runs what it opens. False for a command of no popup.
bool RunPopupCommand(UINT id);

}  // namespace standin
