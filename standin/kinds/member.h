#pragma once
// Member windows, opened from a room's member list, and the host's own list
// of ignored members that their "Ignore" boxes show and change.
#include <windows.h>

#include <string>

namespace standin {

// Opens the member's window on top of the MDI client and active, or brings
// the one already open there; logs the open. 0 when it could not be made.
HWND OpenMemberWindow(const std::string& name);

}  // namespace standin
