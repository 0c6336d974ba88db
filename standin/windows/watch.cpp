/*
 * Sorts messages by where they came from and runs the watcher around those from outside.
 * BeginWatch and EndWatch must pair up, because they share a depth counter: while it is above
 * zero, a further message counts as inside. DispatchMark tells a posted message from a sent one,
 * and SystemControlProc brings subclassed controls into the same path. The state is plain globals
 * without locks, so it suits windows of a single thread.
 */
#include "windows/watch.h"

namespace standin {
namespace {

constexpr const char* kPreviousProcProp = "standin.previousProc";
constexpr const char* kHookProp = "standin.hook";

bool g_watching = false;
Watcher g_watcher{};
// Messages handled inside the handling of another are our own doing.
int g_depth = 0;
struct {
    const MSG* msg = nullptr;
    bool pending = false;
} g_dispatch;
std::optional<OutsideCall> g_outside;
int g_outsideDepth = 0;

// The order matters: nested messages first, then the marked posted one, then sends from another
// thread. InSendMessageEx gives 0 for a message this thread sent itself, which leaves Inside.
Origin OriginOf(HWND hwnd, UINT msg) {
    if (g_depth > 0) return Origin::Inside;
    if (g_dispatch.pending && g_dispatch.msg->hwnd == hwnd && g_dispatch.msg->message == msg) {
        // Used up at once, so the same message sent to that window again during the dispatch is
        // not taken for posted.
        g_dispatch.pending = false;
        return Origin::Posted;
    }
    return (InSendMessageEx(nullptr) & (ISMEX_SEND | ISMEX_NOTIFY | ISMEX_CALLBACK)) != 0 ? Origin::Sent
                                                                                          : Origin::Inside;
}

LRESULT CALLBACK SystemControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kPreviousProcProp));
    if (!previous) return DefWindowProcA(hwnd, msg, wp, lp);
    const auto hook = reinterpret_cast<ControlHook>(GetPropA(hwnd, kHookProp));
    // Both properties were read above, so this last message still reaches the hook and the
    // previous procedure.
    if (msg == WM_NCDESTROY) {
        RemovePropA(hwnd, kPreviousProcProp);
        RemovePropA(hwnd, kHookProp);
    }
    return Watch(hwnd, msg, wp, lp, false, [&](Origin) {
        LRESULT result = 0;
        if (hook && hook(hwnd, msg, wp, lp, result)) return result;
        return CallWindowProcA(previous, hwnd, msg, wp, lp);
    });
}

}  // namespace

bool Watching() { return g_watching; }

std::optional<OutsideCall> OutsideMessageBeingHandled() { return g_outside; }

void StartWatching(const Watcher& watcher) {
    g_watcher = watcher;
    g_watching = true;
}

void BeginWatch(WatchedMessage& m) {
    m.origin = OriginOf(m.hwnd, m.msg);
    ++g_depth;
    if (m.origin != Origin::Inside && !g_outside) {
        g_outside = OutsideCall{m.hwnd, m.msg, m.wp};
        g_outsideDepth = g_depth;
    }
    if (m.origin != Origin::Inside && g_watcher.before) g_watcher.before(m);
}

void EndWatch(const WatchedMessage& m, LRESULT result) {
    // Still counted as inside: what a trigger does is our own doing.
    if (m.path && g_watcher.after) g_watcher.after(m, result);
    // An outside message begins at depth 1 and one nested in it ends at depth 2, so only the outer
    // end clears the record.
    if (g_outside && g_depth == g_outsideDepth) g_outside.reset();
    --g_depth;
}

DispatchMark::DispatchMark(const MSG& msg) {
    g_dispatch.msg = &msg;
    g_dispatch.pending = true;
}

DispatchMark::~DispatchMark() {
    g_dispatch.msg = nullptr;
    g_dispatch.pending = false;
}

void WatchSystemControl(HWND control, ControlHook hook) {
    const auto previous = GetWindowLongPtrA(control, GWLP_WNDPROC);
    // The properties go in before the procedure changes: without the first, SystemControlProc
    // falls back to DefWindowProcA and the control's class misses the message.
    SetPropA(control, kPreviousProcProp, reinterpret_cast<HANDLE>(previous));
    if (hook) SetPropA(control, kHookProp, reinterpret_cast<HANDLE>(hook));
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SystemControlProc));
}

}  // namespace standin
