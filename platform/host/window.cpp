#include "platform/host/window.h"

#include <windows.h>

#include "platform/system/ansi.h"
#include "platform/host/hwnd.h"

namespace platform {

HostWindow FindTopWindow(const std::string& class_name) {
    return FromHwnd(FindWindowA(class_name.c_str(), nullptr));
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

int WindowTextLength(HostWindow window) { return window == 0 ? 0 : GetWindowTextLengthA(ToHwnd(window)); }

int CopyWindowText(HostWindow window, char* buffer, int size) {
    if (window == 0 || size <= 0) return 0;
    return GetWindowTextA(ToHwnd(window), buffer, size);
}

void ShowHostWindow(HostWindow window, bool show) {
    if (window != 0) ShowWindow(ToHwnd(window), show ? SW_SHOW : SW_HIDE);
}

void SetNotTopmost(HostWindow window) {
    if (window != 0) SetWindowPos(ToHwnd(window), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool WindowExists(HostWindow window) { return window != 0 && IsWindow(ToHwnd(window)); }

std::uint32_t WindowProcessId(HostWindow window) {
    DWORD id = 0;
    if (window != 0) GetWindowThreadProcessId(ToHwnd(window), &id);
    return id;
}

void SendSetText(HostWindow window, const std::wstring& text) {
    if (window == 0) return;
    const std::string ansi = ToAnsi(text);
    SendMessageA(ToHwnd(window), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ansi.c_str()));
}

void SendChar(HostWindow window, unsigned code) {
    if (window == 0) return;
    SendMessageA(ToHwnd(window), WM_CHAR, static_cast<WPARAM>(code), 0);
}

}  // namespace platform
