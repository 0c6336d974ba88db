#include "platform/system/window_events.h"

#include <windows.h>

namespace platform {
namespace {

// Under Wine 8 only EVENT_OBJECT_CREATE reaches an out-of-context hook from
// another thread or process: showing, hiding, destroying and SetWindowText
// raise none there. The rest are hooked for the systems that send them.
struct EventRange {
    DWORD first, last;
};
constexpr EventRange kRanges[] = {
    {EVENT_OBJECT_CREATE, EVENT_OBJECT_HIDE},  // create, destroy, show, hide
    {EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE},
};
constexpr int kRangeCount = static_cast<int>(sizeof kRanges / sizeof kRanges[0]);

// The windows the last events named, by the event's number: enough for a
// window and its children made in one go.
constexpr std::uint64_t kNamedKept = 64;

struct ThreadWatch {
    int depth = 0;
    HWINEVENTHOOK hooks[kRangeCount] = {};
    bool active = false;
    std::uint64_t count = 0;
    std::uint32_t named[kNamedKept] = {};
};

thread_local ThreadWatch t_watch;

// Out of context, the system calls this on the hooking thread while it
// handles its messages, so the count is that thread's own.
void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    // Windows only: the caret and the pointer report far more often.
    if (window == nullptr || object != OBJID_WINDOW) return;
    ThreadWatch& w = t_watch;
    // Another program's windows as 32-bit values, as the host's are kept.
    w.named[w.count % kNamedKept] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
    ++w.count;
}

}  // namespace

bool StartWatchingWindowEvents() {
    ThreadWatch& w = t_watch;
    if (w.depth++ > 0) return w.active;
    w.active = false;
    for (int i = 0; i < kRangeCount; ++i) {
        w.hooks[i] = SetWinEventHook(kRanges[i].first, kRanges[i].last, nullptr, &OnWindowEvent, 0, 0,
                                     WINEVENT_OUTOFCONTEXT);
        if (w.hooks[i]) w.active = true;
    }
    return w.active;
}

void StopWatchingWindowEvents() {
    ThreadWatch& w = t_watch;
    if (w.depth == 0 || --w.depth > 0) return;
    for (HWINEVENTHOOK& hook : w.hooks) {
        if (hook) UnhookWinEvent(hook);
        hook = nullptr;
    }
    w.active = false;
}

std::uint64_t WindowEventCount() { return t_watch.count; }

bool WindowsNamedSince(std::uint64_t from, std::vector<std::uint32_t>& into) {
    const ThreadWatch& w = t_watch;
    if (!w.active || from > w.count || w.count - from > kNamedKept) return false;
    for (std::uint64_t n = from; n < w.count; ++n) into.push_back(w.named[n % kNamedKept]);
    return true;
}

}  // namespace platform
