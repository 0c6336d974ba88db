#include "platform/host/message.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/host/hwnd.h"

namespace platform {
namespace {

static_assert(msg::kSetText == WM_SETTEXT && msg::kGetText == WM_GETTEXT && msg::kGetTextLength == WM_GETTEXTLENGTH);
static_assert(msg::kClose == WM_CLOSE && msg::kKeyDown == WM_KEYDOWN && msg::kKeyUp == WM_KEYUP && msg::kChar == WM_CHAR);
static_assert(msg::kLButtonDown == WM_LBUTTONDOWN && msg::kLButtonUp == WM_LBUTTONUP &&
              msg::kLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(msg::kBmGetCheck == BM_GETCHECK && msg::kNull == WM_NULL);
static_assert(msg::kLbAddString == LB_ADDSTRING && msg::kLbSetCurSel == LB_SETCURSEL && msg::kLbGetText == LB_GETTEXT &&
              msg::kLbGetTextLen == LB_GETTEXTLEN && msg::kLbGetCount == LB_GETCOUNT &&
              msg::kLbGetItemData == LB_GETITEMDATA);
static_assert(msg::kCbAddString == CB_ADDSTRING && msg::kCbGetLbText == CB_GETLBTEXT &&
              msg::kCbGetLbTextLen == CB_GETLBTEXTLEN && msg::kCbGetCount == CB_GETCOUNT);
static_assert(msg::kVkReturn == VK_RETURN && msg::kVkSpace == VK_SPACE);

std::chrono::milliseconds g_send_limit = kDefaultSendLimit;

// Threads of other programs that let a send of ours time out. Each has one
// WM_NULL of ours waiting in its queue, sent with a callback: the callback
// comes when the thread has handled it, and takes the thread off the list.
// SMTO_ABORTIFHUNG is no help here: Wine was seen to give up at once on a
// thread that was answering, and Windows calls a thread hung only after
// five seconds, longer than the send limit.
struct Unanswering {
    DWORD thread;
    HWND pinged;  // the window the WM_NULL went to
};
std::mutex g_mutex;
std::vector<Unanswering> g_unanswering;

void CALLBACK OnAnsweredAgain(HWND, UINT, ULONG_PTR thread, LRESULT) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_unanswering.erase(std::remove_if(g_unanswering.begin(), g_unanswering.end(),
                                       [thread](const Unanswering& u) { return u.thread == thread; }),
                        g_unanswering.end());
}

bool AnyUnanswering() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !g_unanswering.empty();
}

bool IsUnanswering(DWORD thread) {
    if (thread == 0) return false;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = std::find_if(g_unanswering.begin(), g_unanswering.end(),
                                 [thread](const Unanswering& u) { return u.thread == thread; });
    if (it == g_unanswering.end()) return false;
    // Once the window we asked is gone, no answer will come for it: the
    // thread has ended or closed it, so judge it by the next send instead.
    if (!IsWindow(it->pinged)) {
        g_unanswering.erase(it);
        return false;
    }
    return true;
}

void MarkUnanswering(HWND hwnd, DWORD thread) {
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        for (const Unanswering& u : g_unanswering) {
            if (u.thread == thread) return;
        }
        g_unanswering.push_back({thread, hwnd});
    }
    SendMessageCallbackA(hwnd, WM_NULL, 0, 0, OnAnsweredAgain, thread);
}

}  // namespace

std::chrono::milliseconds SendLimit() { return g_send_limit; }

void SetSendLimit(std::chrono::milliseconds limit) { g_send_limit = std::max(limit, std::chrono::milliseconds(0)); }

ScopedSendLimit::ScopedSendLimit(std::chrono::milliseconds limit) : previous_(SendLimit()) { SetSendLimit(limit); }

ScopedSendLimit::~ScopedSendLimit() { SetSendLimit(previous_); }

std::optional<std::intptr_t> TrySendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                std::intptr_t lparam) {
    if (window == 0) return std::nullopt;
    const HWND hwnd = ToHwnd(window);
    // The owner is looked up only while some thread is known not to answer:
    // it costs a trip to the window manager on every send otherwise.
    if (AnyUnanswering() && IsUnanswering(GetWindowThreadProcessId(hwnd, nullptr))) return std::nullopt;
    DWORD_PTR result = 0;
    const auto limit = static_cast<UINT>(std::min<std::chrono::milliseconds::rep>(g_send_limit.count(), 0x7FFFFFFF));
    // SMTO_NORMAL: messages sent to us meanwhile are still handled. A window
    // of our own thread is called directly, with no limit.
    if (SendMessageTimeoutA(hwnd, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam), SMTO_NORMAL,
                            limit, &result)) {
        return static_cast<std::intptr_t>(result);
    }
    if (GetLastError() == ERROR_TIMEOUT) {
        const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
        if (thread != 0 && thread != GetCurrentThreadId()) MarkUnanswering(hwnd, thread);
    }
    return std::nullopt;
}

std::intptr_t SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    return TrySendHostMessage(window, message, wparam, lparam).value_or(0);
}

void PostHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    if (window == 0) return;
    PostMessageA(ToHwnd(window), message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
}

std::optional<std::intptr_t> SendHostMessageBuffer(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                   char* buffer) {
    return TrySendHostMessage(window, message, wparam, reinterpret_cast<std::intptr_t>(buffer));
}

std::optional<std::intptr_t> SendHostMessageText(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                 const char* text) {
    return TrySendHostMessage(window, message, wparam, reinterpret_cast<std::intptr_t>(text));
}

bool IsKnownUnanswering(HostWindow window) {
    if (window == 0) return false;
    const DWORD thread = GetWindowThreadProcessId(ToHwnd(window), nullptr);
    return thread != 0 && IsUnanswering(thread);
}

}  // namespace platform
