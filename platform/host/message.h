#pragma once
// Messages to windows of another program by number, for the layers that do
// not include windows.h. The numbers are the platform's own; host_message.cpp
// checks each against windows.h.
#include <cstdint>

#include "platform/host/window.h"

namespace platform {

namespace msg {
inline constexpr unsigned kSetText = 0x000C;
inline constexpr unsigned kGetText = 0x000D;
inline constexpr unsigned kGetTextLength = 0x000E;
inline constexpr unsigned kClose = 0x0010;
inline constexpr unsigned kKeyDown = 0x0100;
inline constexpr unsigned kKeyUp = 0x0101;
inline constexpr unsigned kChar = 0x0102;
inline constexpr unsigned kLButtonDown = 0x0201;
inline constexpr unsigned kLButtonUp = 0x0202;
inline constexpr unsigned kLButtonDblClk = 0x0203;
inline constexpr unsigned kBmGetCheck = 0x00F0;
inline constexpr unsigned kLbAddString = 0x0180;
inline constexpr unsigned kLbSetCurSel = 0x0186;
inline constexpr unsigned kLbGetText = 0x0189;
inline constexpr unsigned kLbGetTextLen = 0x018A;
inline constexpr unsigned kLbGetCount = 0x018B;
inline constexpr unsigned kLbGetItemData = 0x0199;
inline constexpr unsigned kCbAddString = 0x0143;
inline constexpr unsigned kCbGetLbText = 0x0148;
inline constexpr unsigned kCbGetLbTextLen = 0x0149;
inline constexpr unsigned kCbGetCount = 0x0146;
inline constexpr unsigned kVkReturn = 0x0D;
inline constexpr unsigned kVkSpace = 0x20;
}  // namespace msg

// SendMessageA; 0 for window 0. Waits until the window has handled it.
std::intptr_t SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0,
                              std::intptr_t lparam = 0);
// PostMessageA; returns at once, nothing for window 0.
void PostHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

// SendMessageA with a text buffer of our own as lParam, for the messages
// that fill one (WM_GETTEXT, LB_GETTEXT, CB_GETLBTEXT) or read one
// (WM_SETTEXT, LB_ADDSTRING, CB_ADDSTRING).
std::intptr_t SendHostMessageBuffer(HostWindow window, unsigned message, std::uintptr_t wparam, char* buffer);
std::intptr_t SendHostMessageText(HostWindow window, unsigned message, std::uintptr_t wparam, const char* text);

}  // namespace platform
