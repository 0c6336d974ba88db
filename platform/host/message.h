#pragma once
// Messages to windows of another program by number, for the layers that do
// not include windows.h. The numbers are the platform's own; host_message.cpp
// checks each against windows.h.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// Every message sent to another program's window is bounded. A send that
// the window's thread has not handled within the send limit gives up, and the
// caller goes on as if the window were not there. That thread is then known
// not to answer: later sends to any of its windows give up at once, without
// waiting, until it has handled a message of ours again (seen the next time
// our thread runs its pending events). Windows of the calling thread are
// called directly and never time out.
inline constexpr std::chrono::milliseconds kDefaultSendLimit{3000};
std::chrono::milliseconds SendLimit();
void SetSendLimit(std::chrono::milliseconds limit);

// Puts a send limit in place for as long as it lives, then the one before.
class ScopedSendLimit {
public:
    explicit ScopedSendLimit(std::chrono::milliseconds limit);
    ScopedSendLimit(const ScopedSendLimit&) = delete;
    ScopedSendLimit& operator=(const ScopedSendLimit&) = delete;
    ~ScopedSendLimit();

private:
    std::chrono::milliseconds previous_;
};

// SendMessageA within the send limit: the window's answer, or nothing when
// the window is 0 or gone or the send gave up.
std::optional<std::intptr_t> TrySendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0,
                                                std::intptr_t lparam = 0);
// The same, reading a send that was not answered as 0.
std::intptr_t SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0,
                              std::intptr_t lparam = 0);
// A text length (WM_GETTEXTLENGTH, LB_GETTEXTLEN, CB_GETLBTEXTLEN) within
// the send limit, asked in UTF-16. Asked in ANSI, Wine works the answer out
// by fetching the whole text with a send of its own that has no limit: a
// host that hangs holds the caller however short the limit, and a length of
// 2^31 - 1 never comes back at all. On the single-byte ANSI page every
// character is one byte, so the count is the same.
std::optional<std::intptr_t> TrySendHostLengthQuery(HostWindow window, unsigned message, std::uintptr_t wparam = 0);
// The text of item `index` of a list or combo box (LB_GETTEXT,
// CB_GETLBTEXT), asked in UTF-16 (asked in ANSI across programs, Wine
// answers in UTF-16 all the same), into a buffer of `capacity` characters
// that is handed back whole: nothing when the box is 0 or gone or did not
// answer within the send limit. The message carries no size, so `capacity`
// must hold the whole item and its terminator. Wine asks the item's length
// itself first, with a send that has no limit; so the question goes out on a
// thread of its own, which is left behind if the box does not answer.
std::optional<std::wstring> SendHostItemTextQuery(HostWindow box, unsigned message, std::uintptr_t index,
                                                  std::size_t capacity);

// The texts of several items at once, each asked as SendHostItemTextQuery
// asks one, one after another on one thread of its own (a hand-over to
// another thread costs more than a question): the item's index, and a
// buffer capacity that holds the whole item. The texts answered, in order,
// up to the first that was not (the box gone, or a send that gave up); the
// wait gives up on a box that answered nothing within a send limit.
struct ItemQuestion {
    std::uintptr_t index;
    std::size_t capacity;
};
std::vector<std::wstring> SendHostItemTextQueries(HostWindow box, unsigned message,
                                                  const std::vector<ItemQuestion>& items);

// PostMessageA; returns at once, nothing for window 0.
void PostHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);

// TrySendHostMessage with a text buffer of our own as lParam, for the
// messages that fill one (WM_GETTEXT, LB_GETTEXT, CB_GETLBTEXT) or read one
// (WM_SETTEXT, LB_ADDSTRING, CB_ADDSTRING). A send that was not answered
// leaves the buffer as it was.
std::optional<std::intptr_t> SendHostMessageBuffer(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                   char* buffer);
std::optional<std::intptr_t> SendHostMessageText(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                 const char* text);

// True while the thread of `window` is known not to answer (see above).
bool IsKnownUnanswering(HostWindow window);

}  // namespace platform
