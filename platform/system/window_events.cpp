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

struct ThreadWatch {
    int depth = 0;
    HWINEVENTHOOK hooks[kRangeCount] = {};
    bool active = false;
    std::uint64_t count = 0;
};

thread_local ThreadWatch t_watch;

// Out of context, the system calls this on the hooking thread while it
// handles its messages, so the count is that thread's own.
void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    // Windows only: the caret and the pointer report far more often.
    if (window != nullptr && object == OBJID_WINDOW) ++t_watch.count;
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

}  // namespace platform
