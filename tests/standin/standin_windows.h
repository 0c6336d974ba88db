#pragma once
// Reaching the stand-in's windows from a test, as zandor reaches the host's:
// by class, caption and z-order, and with window messages.
#include <windows.h>

#include <string>
#include <vector>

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

// The MDI children of class "AOL Child", in the order a search finds them.
inline std::vector<HWND> Documents(const StandinHost& host) {
    std::vector<HWND> documents;
    HWND document = nullptr;
    while ((document = FindWindowExA(MdiClient(host), document, "AOL Child", nullptr)) != nullptr) {
        documents.push_back(document);
    }
    return documents;
}

inline std::vector<std::string> Captions(const std::vector<HWND>& windows) {
    std::vector<std::string> captions;
    for (HWND hwnd : windows) captions.push_back(Caption(hwnd));
    return captions;
}

// The class of each child, in z-order.
inline std::vector<std::string> ChildClasses(HWND parent) {
    std::vector<std::string> classes;
    for (HWND child = nullptr; (child = FindWindowExA(parent, child, nullptr, nullptr)) != nullptr;) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        classes.push_back(name);
    }
    return classes;
}

// Read with WM_GETTEXT, as zandor reads a window of another program.
inline std::string Text(HWND hwnd) {
    const auto length = SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const auto got = SendMessageA(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data(), static_cast<size_t>(got));
}

inline HWND Toolbar(const StandinHost& host) {
    return FindWindowExA(FindWindowExA(host.frame(), nullptr, "AOL Toolbar", nullptr), nullptr, "_AOL_Toolbar",
                         nullptr);
}

inline HWND KeywordBox(const StandinHost& host) {
    return FindWindowExA(FindWindowExA(Toolbar(host), nullptr, "_AOL_Combobox", nullptr), nullptr, "Edit", nullptr);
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

// What zandor does to open a keyword or link: the text into the keyword box,
// then a space and Enter, all sent.
inline void OpenKeyword(const StandinHost& host, const std::string& text) {
    SetText(KeywordBox(host), text);
    SendMessageA(KeywordBox(host), WM_CHAR, ' ', 0);
    SendMessageA(KeywordBox(host), WM_CHAR, '\r', 0);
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
