// The message numbers of message_numbers.h, held against windows.h.
#include "platform/host/message_numbers.h"

#include <windows.h>

namespace platform {

static_assert(msg::kSetText == WM_SETTEXT && msg::kGetText == WM_GETTEXT && msg::kGetTextLength == WM_GETTEXTLENGTH);
static_assert(msg::kClose == WM_CLOSE && msg::kKeyDown == WM_KEYDOWN && msg::kKeyUp == WM_KEYUP && msg::kChar == WM_CHAR);
static_assert(msg::kLButtonDown == WM_LBUTTONDOWN && msg::kLButtonUp == WM_LBUTTONUP &&
              msg::kLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(msg::kBmGetCheck == BM_GETCHECK && msg::kNull == WM_NULL);
static_assert(msg::kLbAddString == LB_ADDSTRING && msg::kLbSetCurSel == LB_SETCURSEL && msg::kLbGetText == LB_GETTEXT &&
              msg::kLbGetTextLen == LB_GETTEXTLEN && msg::kLbGetCount == LB_GETCOUNT &&
              msg::kLbGetItemData == LB_GETITEMDATA);
static_assert(msg::kCbAddString == CB_ADDSTRING && msg::kCbGetLbText == CB_GETLBTEXT &&
              msg::kCbGetLbTextLen == CB_GETLBTEXTLEN && msg::kCbGetCount == CB_GETCOUNT);
static_assert(msg::kVkReturn == VK_RETURN && msg::kVkSpace == VK_SPACE);
static_assert(msg::kCommand == WM_COMMAND && msg::kBmSetCheck == BM_SETCHECK && msg::kVkUp == VK_UP &&
              msg::kVkRight == VK_RIGHT && msg::kVkDown == VK_DOWN);

}  // namespace platform
