#include "windows/later.h"

#include <map>
#include <utility>

namespace standin {
namespace {

struct Pending {
    std::function<void()> action;
    HWND owner;
};

std::map<UINT_PTR, Pending> g_pending;  // by thread timer id

void CALLBACK RunPending(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    const auto found = g_pending.find(id);
    if (found == g_pending.end()) return;
    Pending pending = std::move(found->second);
    g_pending.erase(found);
    if (pending.owner && !IsWindow(pending.owner)) return;
    pending.action();
}

}  // namespace

void RunLater(int delayMs, std::function<void()> action, HWND owner) {
    // A thread timer: it needs no window of its own.
    const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(delayMs < 0 ? 0 : delayMs), RunPending);
    if (id) g_pending[id] = {std::move(action), owner};
}

}  // namespace standin
