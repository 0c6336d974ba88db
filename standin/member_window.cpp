/*
 * Opening a member looks through the MDI client's children for a member window with that caption
 * and brings it forward, or creates one when none matches. Ignore flags are kept apart from the
 * windows, in a process-wide map keyed by name, so closing a window leaves them as they were.
 */
#include "member_window.h"

#include <map>

#include "document.h"
#include "host_log.h"

namespace standin {
namespace {

std::map<std::string, bool> g_ignored;

std::string CaptionOf(HWND hwnd) {
    char buffer[512] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

HWND FindMemberWindow(HWND mdiClient, const std::string& name) {
    for (HWND child = nullptr; (child = FindWindowExA(mdiClient, child, "AOL Child", nullptr)) != nullptr;) {
        if (DocumentKind(child) == WindowKind::Member && CaptionOf(child) == name) return child;
    }
    return nullptr;
}

}  // namespace

bool IsIgnored(const std::string& name) {
    const auto found = g_ignored.find(name);
    // A name never toggled has no entry and reads as false, so its first toggle stores true and
    // logs "ignore NAME".
    return found != g_ignored.end() && found->second;
}

void ToggleIgnored(const std::string& name, HWND box) {
    const bool ignored = !IsIgnored(name);
    g_ignored[name] = ignored;
    SendMessageA(box, BM_SETCHECK, ignored ? BST_CHECKED : BST_UNCHECKED, 0);
    LogHostEvent((ignored ? "ignore " : "unignore ") + name);
}

HWND OpenMemberWindow(HWND mdiClient, const std::string& name) {
    HWND window = FindMemberWindow(mdiClient, name);
    if (window) {
        if (IsIconic(window)) SendMessageA(mdiClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(window), 0);
        SendMessageA(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        window = CreateDocument(mdiClient, {WindowKind::Member, name, {}, {}});
    }
    // Reused and new windows log alike; a failed creation logs nothing and returns null.
    if (window) LogHostEvent("open member " + name);
    return window;
}

}  // namespace standin
