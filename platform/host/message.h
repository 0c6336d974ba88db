#pragma once
// Messages to windows of another program, sent within the send limit
// (send_limit.h), for the layers that do not include windows.h.
//
// One rule for every send: a send that went to window 0 or to a window that
// has gone, or that gave up at the send limit, has no answer, and comes back
// as nothing. No answer is never read as 0 here; a caller for whom it counts
// as 0 (no items, say) writes so at its call.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/message_numbers.h"
#include "platform/host/send_limit.h"
#include "platform/host/window.h"

namespace platform {

// SendMessageA within the send limit: the window's answer, or nothing.
std::optional<std::intptr_t> TrySendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0,
                                                std::intptr_t lparam = 0);
// The same for a send whose answer the caller does not look at.
void SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam = 0, std::intptr_t lparam = 0);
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

}  // namespace platform
