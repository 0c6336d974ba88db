#pragma once
// Control ids and styles the kinds share.
#include <windows.h>

namespace standin {

// The ids the controls have always had, one per role.
enum ControlId : int {
    kViewId = 2,
    kInputId,
    kMembersId,
    kSendId,  // the same as chat.h's kSendIconId
    kGreetingId,
    kMemberNameId,
    kGlyphId,
    kIgnoreBoxId,
    kSizeListId,
    kFontListId,
};

inline constexpr DWORD kChatView = WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
// Multi-line so that the text set into it keeps every byte, line breaks
// included; Enter is taken by the control class and sends the line.
inline constexpr DWORD kChatInput = WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL;
inline constexpr DWORD kIcon = BS_PUSHBUTTON | WS_TABSTOP;
inline constexpr DWORD kLabel = SS_LEFT | SS_NOPREFIX;
inline constexpr DWORD kBox = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

}  // namespace standin
