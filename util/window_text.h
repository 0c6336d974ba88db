#pragma once
// Reading the text of a window, also of another program's window. Each
// reader asks for the length first and then for exactly that many
// characters: a text that shrank in between keeps the first length (the
// rest reads as code 0), one that grew is cut to it. A window that does not
// answer within the send limit reads as empty.
#include <string>

#include "platform/host/window.h"

namespace util {

using HostWindow = platform::HostWindow;

// No reported length sizes a buffer beyond this many characters. A longer
// caption or control text reads as its first kMaxReadLength characters; a
// longer list or combo item reads as empty, since the item's text message
// has no room for a size and would write the whole item.
inline constexpr int kMaxReadLength = 1 << 20;

// A caption: GetWindowTextLengthA, then GetWindowTextA.
std::wstring GetWindowCaption(HostWindow window);
// A control's text: WM_GETTEXTLENGTH, then WM_GETTEXT.
std::wstring GetControlText(HostWindow window);
// The text of item 0 of a list box, whatever is selected: LB_GETTEXTLEN,
// then LB_GETTEXT. Empty when the list has no item 0.
std::wstring GetListItemText(HostWindow list);

namespace detail {
// The text of item `index` of a list or combo box, read as GetListItemText
// reads item 0, through the box's length and text messages (LB_ or CB_).
// Empty for an index outside the box.
std::wstring ReadItemText(HostWindow box, unsigned length_message, unsigned text_message, int index);
}  // namespace detail

}  // namespace util
