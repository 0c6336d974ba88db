/*
 * Sends the line typed into a chat window: reads the input box, records the text, adds it to the
 * view and empties the box. View and input share one class, so sibling order alone tells them
 * apart.
 */
#include "chat_room.h"

#include <vector>

namespace standin {
namespace {

std::string TextOf(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const int got = GetWindowTextA(hwnd, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<size_t>(got > 0 ? got : 0));
}

void AppendToView(HWND view, const std::string& text) {
    if (!view) return;
    const int end = GetWindowTextLengthA(view);
    const std::string shown = (end > 0 ? "\r\n" : "") + text;
    // An empty selection at the end makes the replace an append. The line break goes before the
    // new text, so an empty view starts without a blank line.
    SendMessageA(view, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageA(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    SendMessageA(view, EM_SCROLLCARET, 0, 0);
}

}  // namespace

HWND FindChatInput(HWND window) {
    HWND view = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    return view ? FindWindowExA(window, view, "RICHCNTL", nullptr) : nullptr;
}

void SendTypedLine(HWND window, HWND input, const std::string& screenName, RecordFile& record) {
    const std::string line = TextOf(input);
    record.AppendLine(line);
    HWND view = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    // If the first RICHCNTL is the input itself, the line is recorded but not shown.
    if (view != input) AppendToView(view, screenName + ": " + line);
    SetWindowTextA(input, "");
}

}  // namespace standin
