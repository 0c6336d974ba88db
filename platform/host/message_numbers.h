#pragma once
// Message numbers for the layers that do not include windows.h. They are the
// platform's own; message_numbers.cpp checks each against windows.h.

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
inline constexpr unsigned kNull = 0x0000;
inline constexpr unsigned kVkReturn = 0x0D;
inline constexpr unsigned kVkSpace = 0x20;
// Menus, toolbar popups and account windows.
inline constexpr unsigned kCommand = 0x0111;
inline constexpr unsigned kBmSetCheck = 0x00F1;
inline constexpr unsigned kVkUp = 0x26;
inline constexpr unsigned kVkRight = 0x27;
inline constexpr unsigned kVkDown = 0x28;
}  // namespace msg

}  // namespace platform
