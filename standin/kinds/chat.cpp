/*
 * Turns a chat window's send messages and focus changes into work on its "RICHCNTL" children, told
 * apart by their order: the first is the view, the second the input box. Enter and the send icon
 * both end in SendTypedLine, which reads the box, records the line, shows it in the view and only
 * then empties the box.
 */
#include "kinds/chat.h"

#include <string>

#include "windows/controls.h"
#include "windows/document.h"

namespace standin {
namespace {

// The window's input box: its second "RICHCNTL"; 0 when it has none.
HWND FindChatInput(HWND window) {
    HWND view = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    return view ? FindWindowExA(window, view, "RICHCNTL", nullptr) : nullptr;
}

void AppendToView(HWND view, const std::string& text) {
    if (!view) return;
    const int end = GetWindowTextLengthA(view);
    // The break goes before the text, so the first line in an empty view has no blank line above
    // it.
    const std::string shown = (end > 0 ? "\r\n" : "") + text;
    SendMessageA(view, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageA(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    SendMessageA(view, EM_SCROLLCARET, 0, 0);
}

// Sends the box's line; a room's record takes it byte for byte.
void SendTypedLine(HWND window, HWND input, RecordFile& record) {
    const std::string line = WindowText(input);
    record.AppendLine(line);
    HWND view = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    // When the input is the window's first "RICHCNTL", there is no separate view to show the line
    // in.
    if (view != input) AppendToView(view, Setup().screenName + ": " + line);
    SetWindowTextA(input, "");
}

}  // namespace

bool HandleChatMessage(Document& document, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case kMsgSendLine:
        SendTypedLine(hwnd, reinterpret_cast<HWND>(lp), document.record);
        result = 1;
        return true;
    case WM_COMMAND:
        if (HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kSendIconId) return false;
        if (HWND input = FindChatInput(hwnd)) SendTypedLine(hwnd, input, document.record);
        result = 0;
        return true;
    case WM_SETFOCUS:
        if (HWND input = FindChatInput(hwnd)) SetFocus(input);
        // Reported as not handled, although the focus has moved.
        return false;
    default:
        return false;
    }
}

void SetUpChatInput(HWND input, const Document&) { SendMessageA(input, EM_LIMITTEXT, 0, 0); }

}  // namespace standin
