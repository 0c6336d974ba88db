#include "platform/host/message.h"

#include <windows.h>

#include "platform/host/hwnd.h"

namespace platform {
namespace {

static_assert(msg::kSetText == WM_SETTEXT && msg::kGetText == WM_GETTEXT && msg::kGetTextLength == WM_GETTEXTLENGTH);
static_assert(msg::kClose == WM_CLOSE && msg::kKeyDown == WM_KEYDOWN && msg::kKeyUp == WM_KEYUP && msg::kChar == WM_CHAR);
static_assert(msg::kLButtonDown == WM_LBUTTONDOWN && msg::kLButtonUp == WM_LBUTTONUP &&
              msg::kLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(msg::kBmGetCheck == BM_GETCHECK);
static_assert(msg::kLbAddString == LB_ADDSTRING && msg::kLbSetCurSel == LB_SETCURSEL && msg::kLbGetText == LB_GETTEXT &&
              msg::kLbGetTextLen == LB_GETTEXTLEN && msg::kLbGetCount == LB_GETCOUNT &&
              msg::kLbGetItemData == LB_GETITEMDATA);
static_assert(msg::kCbAddString == CB_ADDSTRING && msg::kCbGetLbText == CB_GETLBTEXT &&
              msg::kCbGetLbTextLen == CB_GETLBTEXTLEN && msg::kCbGetCount == CB_GETCOUNT);
static_assert(msg::kVkReturn == VK_RETURN && msg::kVkSpace == VK_SPACE);

}  // namespace

std::intptr_t SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    if (window == 0) return 0;
    return SendMessageA(ToHwnd(window), message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
}

void PostHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    if (window == 0) return;
    PostMessageA(ToHwnd(window), message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
}

std::intptr_t SendHostMessageBuffer(HostWindow window, unsigned message, std::uintptr_t wparam, char* buffer) {
    return SendHostMessage(window, message, wparam, reinterpret_cast<std::intptr_t>(buffer));
}

std::intptr_t SendHostMessageText(HostWindow window, unsigned message, std::uintptr_t wparam, const char* text) {
    return SendHostMessage(window, message, wparam, reinterpret_cast<std::intptr_t>(text));
}

}  // namespace platform
