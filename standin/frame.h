#pragma once
// The main window "AOL Frame25": menu bar, toolbar and the MDI client in
// which the document windows open.
#include <windows.h>

namespace standin {

bool RegisterFrameClass(HINSTANCE instance);

// Creates the frame hidden, so a reader never finds it half-built.
HWND CreateFrame(HINSTANCE instance);

// The frame CreateFrame made; 0 before.
HWND HostFrame();

// The frame's "MDIClient".
HWND MdiClientOf(HWND frame);

}  // namespace standin
