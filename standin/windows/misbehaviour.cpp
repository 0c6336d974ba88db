#include "windows/misbehaviour.h"

#include <map>

#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/window_paths.h"

namespace standin {
namespace {

// One hang or vanishing and how far its trigger has got.
struct Rule {
    enum class Action { Hang, Exit, Close } action;
    Trigger when;
    std::optional<WindowPath> window;
    int hangMs = -1;
    int seen = 0;
};

std::vector<Rule> g_rules;
std::vector<Slow> g_slow;
std::map<HWND, int> g_slowDocuments;  // the delay of each
std::map<UINT_PTR, size_t> g_timers;  // timer id: its rule
HWND g_frame = nullptr;

// The receiver may be gone already: a message that closes its own window.
void CloseDocumentOf(HWND hwnd) {
    if (HWND document = DocumentHolding(hwnd)) {
        CloseDocument(document);
    } else if (hwnd && IsWindow(hwnd)) {
        EndHostLog();
        DestroyWindow(g_frame);
    }
}

void CarryOut(const Rule& rule, HWND receiver) {
    switch (rule.action) {
    case Rule::Action::Hang: Sleep(rule.hangMs < 0 ? INFINITE : static_cast<DWORD>(rule.hangMs)); break;
    case Rule::Action::Exit: ExitProcess(kVanishExitCode);
    case Rule::Action::Close: CloseDocumentOf(receiver ? receiver : FindWindowAt(g_frame, *rule.window)); break;
    }
}

// Only our own timer is killed: a stale WM_TIMER may carry an id Wine has
// handed out again (later.cpp).
void CALLBACK TimeTriggerProc(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = g_timers.find(id);
    if (found == g_timers.end()) return;
    KillTimer(nullptr, id);
    const size_t rule = found->second;
    g_timers.erase(found);
    CarryOut(g_rules[rule], nullptr);
}

}  // namespace

bool SetUpMisbehaviour(const Scenario& scenario) {
    for (const Hang& hang : scenario.hangs) g_rules.push_back({Rule::Action::Hang, hang.when, hang.window, hang.forMs});
    for (const Vanish& vanish : scenario.vanishes) {
        g_rules.push_back({vanish.exitProgram ? Rule::Action::Exit : Rule::Action::Close, vanish.when, vanish.window});
    }
    g_slow = scenario.slowWindows;
    return !g_rules.empty() || !g_slow.empty();
}

void DelayIfSlow(HWND hwnd, const WindowPath& path) {
    for (const Slow& slow : g_slow) {
        if (SameWindow(slow.window, path)) Sleep(static_cast<DWORD>(slow.delayMs));
    }
    if (g_slowDocuments.empty()) return;
    const auto slowed = g_slowDocuments.find(DocumentHolding(hwnd));
    if (slowed != g_slowDocuments.end()) Sleep(static_cast<DWORD>(slowed->second));
}

void SlowDocument(HWND document, int delayMs) { g_slowDocuments[document] = delayMs; }

void StopSlowing(HWND document) { g_slowDocuments.erase(document); }

void RunMessageTriggers(const WatchedMessage& m, LRESULT result) {
    for (Rule& rule : g_rules) {
        if (rule.when.afterMs >= 0 || rule.when.message != m.msg || !SameWindow(*rule.window, *m.path)) continue;
        if (++rule.seen != rule.when.count) continue;
        // The caller has its answer before we stop answering or go.
        if (m.origin == Origin::Sent) ReplyMessage(result);
        CarryOut(rule, m.hwnd);
    }
}

void StartMisbehaving(HWND frame) {
    g_frame = frame;
    for (size_t i = 0; i < g_rules.size(); ++i) {
        if (g_rules[i].when.afterMs < 0) continue;
        // A thread timer: it needs no window, and so fires even when the
        // rule's own window is gone.
        const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(g_rules[i].when.afterMs), TimeTriggerProc);
        if (id) g_timers[id] = i;
    }
}

}  // namespace standin
