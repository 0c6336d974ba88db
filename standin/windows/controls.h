#pragma once
// The host's control classes, each built on a system control so that a
// person can type, click and scroll in them as usual.
#include <windows.h>

#include <string>
#include <vector>

#include "windows/watch.h"

namespace standin {

inline constexpr const char* kFrameClass = "AOL Frame25";
inline constexpr const char* kDocumentClass = "AOL Child";

// Sent by an editable "RICHCNTL" to its parent when Enter is pressed in it;
// lParam is the box. A parent that sends the box's line answers non-zero;
// an answer of 0 lets the box take Enter as a line break.
inline constexpr UINT kMsgSendLine = WM_APP + 1;

// Sent by an "_AOL_Listbox" to its parent on a double-click, wherever the
// click was (callers post one with no position); lParam is the list.
inline constexpr UINT kMsgListDoubleClick = WM_APP + 2;

// Sent by an "_AOL_Tree" to the document window holding it when Enter is
// pressed in it (WM_KEYDOWN with VK_RETURN, sent or posted); lParam is the
// tree. The host opens the selected entry.
inline constexpr UINT kMsgTreeOpen = WM_APP + 3;

// Registers every control class; false when one could not be registered.
bool RegisterControlClasses(HINSTANCE instance);

// The names of the classes above, for the command line's omit= and with=.
std::vector<std::string> ControlClassNames();

// Creates a control as the last of its parent's children in z-order, so the
// order of creation is the order in which FindWindowExA finds them. A control
// of a system class is put under Watch as ours are, and `hook` (for a system
// class only: ours have their class's hook) sees its messages first.
HWND CreateControl(HWND parent, const char* className, const char* text, DWORD style, RECT box, int id,
                   ControlHook hook = nullptr);

// A control of the class with the style a plain one of its kind has, for a
// window that a scenario gives an extra control.
HWND CreatePlainControl(HWND parent, const char* className, RECT box, int id);

// Registers a top-level or document window class with the stand-in's icon
// and cursor and a system colour (COLOR_*) as its background.
bool RegisterWindowClass(HINSTANCE instance, const char* className, WNDPROC proc, int backgroundColour);

// How "_AOL_Icon" and "_AOL_Checkbox" take a click, for a system "Button":
// a press and a release of the left button or of the space key, sent or
// posted, whether or not the window is active, make BN_CLICKED to the parent.
bool PressButtonHook(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// The font every stand-in window uses.
HFONT UiFont();

// A window's caption or text, read as the host reads its own.
std::string WindowText(HWND hwnd);

}  // namespace standin
