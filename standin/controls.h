#pragma once
// The host's control classes, each built on a system control so that a
// person can type, click and scroll in them as usual.
#include <windows.h>

namespace standin {

// Sent by an editable "RICHCNTL" to its parent when Enter sends its line;
// lParam is the box. The parent decides what sending means.
inline constexpr UINT kMsgSendLine = WM_APP + 1;

// Registers every control class; false when one could not be registered.
bool RegisterControlClasses(HINSTANCE instance);

// Creates a control as the last of its parent's children in z-order, so the
// order of creation is the order in which FindWindowExA finds them.
HWND CreateControl(HWND parent, const char* className, const char* text, DWORD style, RECT box, int id);

// The font every stand-in window uses.
HFONT UiFont();

}  // namespace standin
