#include "platform/host/window.h"

#include <windows.h>

#include <algorithm>

#include "platform/host/hwnd.h"
#include "platform/host/message.h"
#include "platform/system/ansi.h"

namespace platform {

HostWindow FindTopWindow(const std::string& class_name) {
    return FromHwnd(FindWindowA(class_name.c_str(), nullptr));
}

HostWindow FindTopWindowWithText(const std::string& class_name, const std::wstring& text) {
    return FromHwnd(FindWindowA(class_name.c_str(), ToAnsi(text).c_str()));
}

std::vector<HostWindow> TopLevelWindows() {
    std::vector<HostWindow> windows;
    for (HWND w = FindWindowExA(nullptr, nullptr, nullptr, nullptr); w; w = FindWindowExA(nullptr, w, nullptr, nullptr)) {
        windows.push_back(FromHwnd(w));
    }
    return windows;
}

HostWindow FindTopWindowOfProcess(const std::string& class_name, const std::wstring& text,
                                  std::uint32_t process_id, const std::vector<HostWindow>& skip) {
    if (process_id == 0) return 0;
    const std::string name = ToAnsi(text);
    for (HWND found = FindWindowExA(nullptr, nullptr, class_name.c_str(), name.c_str()); found;
         found = FindWindowExA(nullptr, found, class_name.c_str(), name.c_str())) {
        const HostWindow window = FromHwnd(found);
        if (std::binary_search(skip.begin(), skip.end(), window)) continue;
        if (WindowProcessId(window) == process_id) return window;
    }
    return 0;
}

HostWindow FindNthChildWindow(HostWindow parent, const std::string& class_name, int n) {
    HostWindow child = 0;
    for (int i = 0; i < n; ++i) {
        child = FindChildWindow(parent, child, class_name);
        if (child == 0) return 0;
    }
    return child;
}

HostWindow FindChildWindow(HostWindow parent, HostWindow after, const std::string& class_name) {
    if (parent == 0) return 0;
    return FromHwnd(FindWindowExA(ToHwnd(parent), ToHwnd(after), class_name.c_str(), nullptr));
}

HostWindow FindChildWindowWithText(HostWindow parent, HostWindow after, const std::string& class_name,
                                   const std::string& text) {
    if (parent == 0) return 0;
    return FromHwnd(FindWindowExA(ToHwnd(parent), ToHwnd(after), class_name.c_str(), text.c_str()));
}

std::wstring StoredWindowText(HostWindow window) {
    if (window == 0) return {};
    std::wstring text(256, L'\0');
    for (;;) {
        const int n = InternalGetWindowText(ToHwnd(window), text.data(), static_cast<int>(text.size()));
        // A text that filled the buffer may have been cut: try a larger one.
        if (n < static_cast<int>(text.size()) - 1 || text.size() >= (1u << 20)) {
            text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
            return text;
        }
        text.resize(text.size() * 4);
    }
}

int WindowTextLength(HostWindow window) { return window == 0 ? 0 : GetWindowTextLengthA(ToHwnd(window)); }

int CopyWindowText(HostWindow window, char* buffer, int size) {
    if (window == 0 || size <= 0) return 0;
    return GetWindowTextA(ToHwnd(window), buffer, size);
}

void ShowHostWindow(HostWindow window, bool show) {
    if (window == 0) return;
    const HWND hwnd = ToHwnd(window);
    const int how = show ? SW_SHOW : SW_HIDE;
    // ShowWindow on another thread's window waits until that thread has
    // handled it, so a host that does not answer would hold us: the
    // asynchronous form hands the request over and returns.
    if (GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId()) {
        ShowWindow(hwnd, how);
    } else {
        ShowWindowAsync(hwnd, how);
    }
}

void SetNotTopmost(HostWindow window) {
    if (window == 0) return;
    const HWND hwnd = ToHwnd(window);
    // As ShowWindow, SetWindowPos waits for the thread of another program's
    // window: the asynchronous form hands the request over instead.
    UINT flags = SWP_NOMOVE | SWP_NOSIZE;
    if (GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) flags |= SWP_ASYNCWINDOWPOS;
    SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
}

bool WindowExists(HostWindow window) { return window != 0 && IsWindow(ToHwnd(window)); }

bool WindowVisible(HostWindow window) { return window != 0 && IsWindowVisible(ToHwnd(window)); }

HostWindow ParentWindow(HostWindow window) {
    if (window == 0) return 0;
    const HWND parent = GetAncestor(ToHwnd(window), GA_PARENT);
    return parent == nullptr || parent == GetDesktopWindow() ? 0 : FromHwnd(parent);
}

std::uint32_t WindowProcessId(HostWindow window) {
    DWORD id = 0;
    if (window != 0) GetWindowThreadProcessId(ToHwnd(window), &id);
    return id;
}

bool SendSetText(HostWindow window, const std::wstring& text) {
    const std::string ansi = ToAnsi(text);
    return SendHostMessageText(window, msg::kSetText, 0, ansi.c_str()).has_value();
}

bool SendChar(HostWindow window, unsigned code) { return TrySendHostMessage(window, msg::kChar, code).has_value(); }

}  // namespace platform
