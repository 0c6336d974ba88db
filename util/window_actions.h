#pragma once
// One-message actions on a window. A window of 0, or one that has gone,
// makes each of them do nothing.
#include <string>

#include "platform/host/window.h"

namespace util {

using HostWindow = platform::HostWindow;

// WM_SETTEXT with the text in the ANSI code page; the empty text empties it.
void SetControlText(HostWindow window, const std::wstring& text);
// WM_LBUTTONDOWN then WM_LBUTTONUP, both sent, wParam and lParam 0.
void ClickControl(HostWindow window);
// WM_KEYDOWN then WM_KEYUP with VK_SPACE, both sent.
void PressSpaceKey(HostWindow window);
void HideWindow(HostWindow window);
void UnhideWindow(HostWindow window);
// Posts WM_CLOSE and returns without waiting.
void RequestClose(HostWindow window);
// Drops a window of ours behind the topmost windows, keeping place and size.
void MakeNotTopmost(HostWindow window);

}  // namespace util
