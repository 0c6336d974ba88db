/*
 * Holds a fixed table for each kind of document window, with its size, controls and painted
 * labels, and hands out the one asked for. The order of the controls matters: it is their z-order,
 * and so decides which of several siblings of one class counts as the first. Boxes give left, top,
 * right and bottom in the client area, while the size is the whole window's and must also leave
 * room for its caption and borders.
 */
#include "document_layout.h"

namespace standin {
namespace {

constexpr DWORD kChatView = WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
// Multi-line so that the text set into it keeps every byte, line breaks
// included; Enter is taken by the control class and sends the line.
constexpr DWORD kChatInput = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;
constexpr DWORD kIcon = BS_PUSHBUTTON | WS_TABSTOP;
// SS_NOPREFIX shows an '&' in the text as it is, instead of underlining the letter after it.
constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
constexpr DWORD kBox = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// Both texts of a chat are "RICHCNTL": the view must come first, the input
// box second.
const DocumentLayout kRoom = {
    {556, 312},
    {
        {Role::View, "RICHCNTL", "", kChatView, {8, 28, 388, 236}},
        {Role::Input, "RICHCNTL", "", kChatInput, {8, 244, 324, 268}},
        {Role::Members, "_AOL_Listbox", "", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {396, 28, 536, 236}},
        {Role::SendIcon, "_AOL_Icon", "Send", kIcon, {336, 244, 388, 268}},
        {Role::Plain, "_AOL_Static", "People here:", kLabel, {396, 8, 536, 24}},
    },
    {},
};

// The greeting is blank here because its text depends on who is signed on.
const DocumentLayout kWelcome = {
    {360, 170},
    {
        {Role::Greeting, "_AOL_Static", "", kLabel, {12, 12, 340, 48}},
        {Role::Plain, "_AOL_Icon", "Read Mail", kIcon, {12, 64, 112, 96}},
        {Role::Plain, "_AOL_Icon", "People", kIcon, {120, 64, 220, 96}},
        {Role::Plain, "_AOL_Icon", "Keyword", kIcon, {228, 64, 328, 96}},
    },
    {},
};

// View before input, as in the room: both have the same class, so only their order tells them
// apart, and the input box is RICHCNTL#2.
const DocumentLayout kIm = {
    {420, 280},
    {
        {Role::View, "RICHCNTL", "", kChatView, {8, 8, 400, 160}},
        {Role::Input, "RICHCNTL", "", kChatInput, {8, 168, 336, 236}},
        {Role::SendIcon, "_AOL_Icon", "Send", kIcon, {344, 168, 400, 196}},
    },
    {},
};

// The first _AOL_Edit sits beside the painted "To:", the second beside "Subject:". Those two
// labels are drawn, not windows, so a search through the children does not find them; swapping the
// boxes would swap their meaning.
const DocumentLayout kCompose = {
    {480, 350},
    {
        {Role::Plain, "_AOL_Edit", "", kBox, {64, 8, 460, 30}},
        {Role::Plain, "_AOL_Edit", "", kBox, {64, 36, 460, 58}},
        {Role::Plain, "RICHCNTL", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL,
         {8, 66, 460, 240}},
        {Role::SizeList, "_AOL_Combobox", "", 0, {8, 250, 120, 274}},
        {Role::FontList, "_AOL_FontCombo", "", 0, {128, 250, 300, 274}},
        {Role::Plain, "_AOL_Icon", "Send", kIcon, {388, 250, 460, 280}},
        {Role::Plain, "_AOL_Static", "Send Now", kLabel | SS_CENTER, {388, 284, 460, 302}},
    },
    {{8, 12, "To:"}, {8, 40, "Subject:"}},
};

// The message body borrows the chat view's style, which makes it read-only, multi-line and
// scrollable.
const DocumentLayout kMail = {
    {440, 320},
    {
        {Role::Plain, "_AOL_Static", "From: BlueHeron", kLabel, {8, 8, 420, 26}},
        {Role::Plain, "RICHCNTL", "Hello!\r\n\r\nSee you in the lobby tonight.\r\n\r\n- BlueHeron", kChatView,
         {8, 30, 420, 236}},
        {Role::Plain, "_AOL_Icon", "Reply", kIcon, {8, 244, 100, 274}},
        {Role::Plain, "_AOL_Icon", "Forward", kIcon, {108, 244, 200, 274}},
    },
    {},
};

// The name is blank because it differs from window to window.
const DocumentLayout kMember = {
    {300, 180},
    {
        {Role::Glyph, "_AOL_Glyph", "", SS_ICON, {12, 12, 44, 44}},
        {Role::MemberName, "_AOL_Static", "", kLabel, {56, 20, 280, 40}},
        {Role::IgnoreBox, "_AOL_Checkbox", "Ignore", WS_TABSTOP, {56, 50, 180, 70}},
        {Role::Plain, "_AOL_Icon", "Send Message", kIcon, {12, 90, 132, 120}},
        {Role::Plain, "_AOL_Icon", "Get Info", kIcon, {140, 90, 260, 120}},
    },
    {},
};

}  // namespace

// Room leaves the switch by break and shares the last return with any value outside the enum. The
// reference stays valid for the whole run, but the tables hold vectors filled during static
// initialization, so other static initializers must not rely on them.
const DocumentLayout& LayoutOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::Welcome: return kWelcome;
    case WindowKind::Im: return kIm;
    case WindowKind::Compose: return kCompose;
    case WindowKind::Mail: return kMail;
    case WindowKind::Member: return kMember;
    case WindowKind::Room: break;
    }
    return kRoom;
}

}  // namespace standin
