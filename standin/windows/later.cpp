#include "windows/later.h"

#include <map>
#include <utility>

#include "windows/reasons.h"

namespace standin {
namespace {

struct Pending {
    std::function<void()> action;
    HWND owner;
    const char* openReason;  // what opens later is put down to what asked for it
};

std::map<UINT_PTR, Pending> g_pending;  // by thread timer id

// Wine hands out a killed thread timer's id again while a WM_TIMER of the
// old timer may still wait in the queue: only a timer that is ours is
// killed, or the stale message would kill whoever holds the id now.
void CALLBACK RunPending(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = g_pending.find(id);
    if (found == g_pending.end()) return;
    KillTimer(nullptr, id);
    Pending pending = std::move(found->second);
    g_pending.erase(found);
    if (pending.owner && !IsWindow(pending.owner)) return;
    const OpenedBecause reason(pending.openReason);
    pending.action();
}

}  // namespace

void RunLater(int delayMs, std::function<void()> action, HWND owner) {
    // A thread timer: it needs no window of its own.
    const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(delayMs < 0 ? 0 : delayMs), RunPending);
    if (id) g_pending[id] = {std::move(action), owner, OpenReasonGiven()};
}

}  // namespace standin
