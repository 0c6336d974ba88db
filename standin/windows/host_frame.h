#pragma once
// The frame "AOL Frame25" as the windows inside it know it: the program
// makes it (frame.h) and names it here as it is created.
#include <windows.h>

namespace standin {

void SetHostFrame(HWND frame);

// The frame; 0 before it is created.
HWND HostFrame();

// The frame's "MDIClient".
HWND MdiClientOf(HWND frame);

}  // namespace standin
