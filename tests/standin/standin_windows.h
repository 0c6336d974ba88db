#pragma once
// Reaching the stand-in's windows from a test, as zandor reaches the host's:
// by class, caption and z-order, and with window messages.
#include <windows.h>

#include <string>

#include "standin_driver.h"

namespace standintest {

using testsupport::PollUntil;
using testsupport::StandinHost;

inline HWND MdiClient(const StandinHost& host) { return FindWindowExA(host.frame(), nullptr, "MDIClient", nullptr); }

inline std::string Caption(HWND hwnd) {
    char buffer[256] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

inline HWND View(HWND room) { return FindWindowExA(room, nullptr, "RICHCNTL", nullptr); }
inline HWND Input(HWND room) { return FindWindowExA(room, View(room), "RICHCNTL", nullptr); }
inline HWND MemberList(HWND room) { return FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr); }

inline void SetText(HWND hwnd, const std::string& text) {
    SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// What zandor does to post a line: the text into the input box, then Enter.
inline void SendChatLine(HWND room, const std::string& text) {
    SetText(Input(room), text);
    SendMessageA(Input(room), WM_CHAR, 13, 0);
}

// The document window with that caption, once it shows; 0 when none did.
inline HWND WaitForDocument(const StandinHost& host, const std::string& caption, DWORD timeoutMs = 10000) {
    HWND found = nullptr;
    PollUntil(timeoutMs, [&] {
        found = FindWindowExA(MdiClient(host), nullptr, "AOL Child", caption.c_str());
        return found != nullptr;
    });
    return found;
}

inline bool WaitUntilGone(HWND hwnd, DWORD timeoutMs = 10000) {
    return PollUntil(timeoutMs, [hwnd] { return !IsWindow(hwnd); });
}

// What zandor does to open a member window: select, then post a double-click
// with no position.
inline void PostDoubleClick(HWND list, int index) {
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageA(list, WM_LBUTTONDBLCLK, 0, 0);
}

}  // namespace standintest
