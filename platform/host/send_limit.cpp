#include "platform/host/send_limit.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/host/hwnd.h"

namespace platform {
namespace {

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

}  // namespace

std::chrono::milliseconds SendLimit() { return g_send_limit; }

void SetSendLimit(std::chrono::milliseconds limit) { g_send_limit = std::max(limit, std::chrono::milliseconds(0)); }

ScopedSendLimit::ScopedSendLimit(std::chrono::milliseconds limit) : previous_(SendLimit()) { SetSendLimit(limit); }

ScopedSendLimit::~ScopedSendLimit() { SetSendLimit(previous_); }

std::uint32_t SendLimitMs() {
    return static_cast<std::uint32_t>(std::min<std::chrono::milliseconds::rep>(g_send_limit.count(), 0x7FFFFFFF));
}

bool AnyUnanswering() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !g_unanswering.empty();
}

bool IsUnanswering(std::uint32_t thread) {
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

void MarkUnanswering(HostWindow window, std::uint32_t thread) {
    const HWND hwnd = ToHwnd(window);
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        for (const Unanswering& u : g_unanswering) {
            if (u.thread == thread) return;
        }
        g_unanswering.push_back({thread, hwnd});
    }
    SendMessageCallbackA(hwnd, WM_NULL, 0, 0, OnAnsweredAgain, thread);
}

bool IsKnownUnanswering(HostWindow window) {
    if (window == 0) return false;
    const DWORD thread = GetWindowThreadProcessId(ToHwnd(window), nullptr);
    return thread != 0 && IsUnanswering(thread);
}

}  // namespace platform
