#pragma once
// The main window "AOL Frame25": menu bar, toolbar and the MDI client in
// which the document windows open.
#include <windows.h>

#include "windows/host_frame.h"

namespace standin {

bool RegisterFrameClass(HINSTANCE instance);

// Creates the frame hidden, so a reader never finds it half-built.
HWND CreateFrame(HINSTANCE instance);

}  // namespace standin
