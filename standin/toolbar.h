#pragma once
// The frame's toolbar: "AOL Toolbar" holding "_AOL_Toolbar", whose children
// are the "_AOL_Icon" buttons and the "_AOL_Combobox" with the keyword box.
// Icon n (1-based, in z-order) opens its popup (popups.h) or runs the
// actions the kinds declare for it; Enter in the keyword box opens its text
// (links.h).
#include <windows.h>

namespace standin {

inline constexpr int kToolbarHeight = 40;

HWND CreateToolbar(HWND frame);

// A click on a toolbar icon, as its BN_CLICKED reaches the frame: logs
// "toolbar N" and opens icon N's popup or runs its actions, if it has any. False for a window
// that is no toolbar icon.
bool RunToolbarIcon(HWND icon);

}  // namespace standin
