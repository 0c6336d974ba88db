#pragma once
// The frame's toolbar: "AOL Toolbar" holding "_AOL_Toolbar", whose children
// are the "_AOL_Icon" buttons and the "_AOL_Combobox" with the keyword box.
#include <windows.h>

namespace standin {

inline constexpr int kToolbarHeight = 40;

HWND CreateToolbar(HWND frame);

}  // namespace standin
