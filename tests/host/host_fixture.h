#pragma once
// Shared by the host routine tests: the stand-in host with a scenario, and
// list and combo boxes of the test's own for the routines to fill.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/host/window.h"
#include "standin_driver.h"

namespace hosttest {

inline platform::HostWindow H(HWND hwnd) {
    return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(hwnd));
}

inline testsupport::StandinWindow Window(const char* kind, const std::string& caption,
                                         std::vector<std::string> with = {}) {
    testsupport::StandinWindow w;
    w.kind = kind;
    w.caption = caption;
    w.with = std::move(with);
    return w;
}

// A window of the test's own of a system class, destroyed with the object.
class OwnWindow {
public:
    OwnWindow(const char* cls, DWORD style)
        : hwnd_(CreateWindowExA(0, cls, "", WS_OVERLAPPEDWINDOW | style, 0, 0, 200, 200, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr)) {}
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;
    ~OwnWindow() { DestroyWindow(hwnd_); }
    HWND hwnd() const { return hwnd_; }
    platform::HostWindow handle() const { return H(hwnd_); }

    std::vector<std::string> Items(bool combo = false) const {
        const UINT count_msg = combo ? CB_GETCOUNT : LB_GETCOUNT, len_msg = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                   text_msg = combo ? CB_GETLBTEXT : LB_GETTEXT;
        std::vector<std::string> items;
        const auto n = static_cast<int>(SendMessageA(hwnd_, count_msg, 0, 0));
        for (int i = 0; i < n; ++i) {
            std::string item(static_cast<size_t>(SendMessageA(hwnd_, len_msg, i, 0)) + 1, '\0');
            item.resize(static_cast<size_t>(SendMessageA(hwnd_, text_msg, i, reinterpret_cast<LPARAM>(item.data()))));
            items.push_back(item);
        }
        return items;
    }

private:
    HWND hwnd_;
};

}  // namespace hosttest
