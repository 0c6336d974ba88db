#include "chaos.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "core/window_path.h"
#include "kinds/mail_lists.h"
#include "kinds/room.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/host_frame.h"
#include "windows/later.h"
#include "windows/lies.h"
#include "windows/message_box.h"
#include "windows/misbehaviour.h"
#include "windows/reasons.h"
#include "windows/record_file.h"
#include "windows/window_paths.h"
#include "windows/worked_on.h"

namespace standin {
namespace {

// What counts as "lately" when choosing whom to hit, and how often the
// windows another program works on are chosen over the rest.
constexpr DWORD kLatelyMs = 5000;
constexpr int kPreferWorkedOnPercent = 75;

// The chaos clock: a timer of the frame's, set once, whose ticks look
// whether the next fault is due. Under Wine a timer set again after each
// fault stopped firing once a long hang had held the thread.
constexpr UINT_PTR kChaosTimerId = 0xC4A0;
constexpr UINT kChaosStepMs = 10;

std::optional<ChaosDice> g_dice;
RecordFile g_log;
DWORD g_start = 0;
DWORD g_due = 0;  // when the next fault comes
// Windows the command line listed (and their re-made successors): the
// chaos re-makes them but never closes them for good, so a long run keeps
// its mailbox and its rooms.
std::set<HWND> g_listed;
// Windows whose caption the chaos has changed and not yet changed back.
std::set<HWND> g_captionChanged;
int g_made = 0;  // numbers the mail, members, boxes and windows the chaos makes

ChaosDice& Dice() { return *g_dice; }

// Lines as "MS KIND TARGET[: DETAIL]", MS counted from the frame showing.
void Write(const std::string& rest) {
    if (!g_log.IsOpen()) return;
    g_log.AppendLine(std::to_string(GetTickCount() - g_start) + " " + rest);
}

void LogFault(const char* kind, const std::string& target, const std::string& detail) {
    Write(std::string(kind) + " " + target + ": " + detail);
}

void LogEnd(const char* kind, const std::string& target) { Write(std::string("end ") + kind + " " + target); }

// --- The windows a fault can hit --------------------------------------------

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM lp) {
    if (KindOf(hwnd)) reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> Documents() {
    std::vector<HWND> found;
    HWND mdiClient = MdiClientOf(HostFrame());
    for (HWND at = nullptr; (at = FindWindowExA(mdiClient, at, kDocumentClass, nullptr)) != nullptr;) {
        if (KindOf(at)) found.push_back(at);
    }
    EnumThreadWindows(GetCurrentThreadId(), CollectTopLevel, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool IsKind(HWND document, const char* name) {
    const WindowKind* kind = KindOf(document);
    return kind && std::string(kind->name) == name;
}

struct ClassSearch {
    const char* className;
    std::vector<HWND>* found;
};

BOOL CALLBACK CollectClass(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<ClassSearch*>(lp);
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    if (lstrcmpiA(name, search->className) == 0) search->found->push_back(hwnd);
    return TRUE;
}

// Every control of the class in the documents of the named kinds (of
// every kind when none is named).
std::vector<HWND> Controls(const char* className, std::initializer_list<const char*> kinds = {}) {
    std::vector<HWND> found;
    for (HWND document : Documents()) {
        if (kinds.size() > 0 &&
            std::none_of(kinds.begin(), kinds.end(), [document](const char* k) { return IsKind(document, k); })) {
            continue;
        }
        ClassSearch search{className, &found};
        EnumChildWindows(document, CollectClass, reinterpret_cast<LPARAM>(&search));
    }
    return found;
}

std::vector<HWND> MailLists() { return Controls("_AOL_Tree", {"mailbox", "saved"}); }
std::vector<HWND> MemberLists() { return Controls("_AOL_Listbox", {"room"}); }

std::vector<HWND> Lists() {
    std::vector<HWND> lists = MailLists();
    const std::vector<HWND> members = MemberLists();
    lists.insert(lists.end(), members.begin(), members.end());
    return lists;
}

// What a length can lie about: the lists, and the text boxes.
std::vector<HWND> Texts() {
    std::vector<HWND> texts = Lists();
    for (const char* cls : {"RICHCNTL", "_AOL_Edit"}) {
        const std::vector<HWND> boxes = Controls(cls);
        texts.insert(texts.end(), boxes.begin(), boxes.end());
    }
    return texts;
}

int CountOf(HWND list) { return static_cast<int>(std::max<LRESULT>(0, SendMessageA(list, LB_GETCOUNT, 0, 0))); }

std::vector<HWND> NonEmpty(std::vector<HWND> lists) {
    lists.erase(std::remove_if(lists.begin(), lists.end(), [](HWND list) { return CountOf(list) == 0; }), lists.end());
    return lists;
}

std::vector<HWND> Closable() {
    std::vector<HWND> documents = Documents();
    documents.erase(std::remove_if(documents.begin(), documents.end(), [](HWND d) { return g_listed.count(d) > 0; }),
                    documents.end());
    return documents;
}

std::vector<HWND> CaptionsAsOpened() {
    std::vector<HWND> documents = Documents();
    documents.erase(std::remove_if(documents.begin(), documents.end(),
                                   [](HWND d) { return g_captionChanged.count(d) > 0; }),
                    documents.end());
    return documents;
}

std::vector<HWND> Anything() { return {HostFrame()}; }

// One of the candidates, mostly one in a window another program has
// lately been working on.
HWND Choose(const std::vector<HWND>& candidates) {
    const std::vector<HWND> lately = WorkedOnLately(kLatelyMs);
    std::vector<HWND> preferred;
    for (HWND candidate : candidates) {
        const HWND document = DocumentHolding(candidate);
        if (std::find(lately.begin(), lately.end(), document) != lately.end()) preferred.push_back(candidate);
    }
    const std::vector<HWND>& from =
        !preferred.empty() && Dice().Chance(kPreferWorkedOnPercent) ? preferred : candidates;
    return from[static_cast<size_t>(Dice().Between(0, static_cast<int>(from.size()) - 1))];
}

// A document by its caption, a control by its path.
std::string NameOf(HWND window) {
    if (KindOf(window)) return WindowText(window);
    const auto path = PathOf(window);
    return path ? FormatWindowPath(*path) : WindowText(window);
}

// --- The faults ---------------------------------------------------------------

void Hang(HWND target, const char* kind, int least, int most) {
    const int ms = Dice().Between(least, most);
    const std::string name = NameOf(target);
    LogFault(kind, name, std::to_string(ms) + " ms");
    // One thread answers every window: the whole host stops, this window
    // with it.
    Sleep(static_cast<DWORD>(ms));
    LogEnd(kind, name);
}

void HangShort(HWND target) { Hang(target, "hang-short", 50, 300); }
void HangLong(HWND target) { Hang(target, "hang-long", 1000, 3000); }

void SlowDown(HWND target) {
    const int delay = Dice().Between(50, 400), lasting = Dice().Between(2000, 6000);
    const std::string name = NameOf(target);
    SlowDocument(target, delay);
    LogFault("slow", name, std::to_string(delay) + " ms late for " + std::to_string(lasting) + " ms");
    RunLater(lasting, [target, name] {
        StopSlowing(target);
        LogEnd("slow", name);
    });
}

void Close(HWND target) {
    LogFault("close", NameOf(target), KindOf(target)->name);
    const ClosedBecause by(kClosedByChaos);
    CloseDocument(target);
}

void Recreate(HWND target) {
    const std::string caption = WindowText(target), kind = KindOf(target)->name;
    const bool listed = g_listed.erase(target) > 0;
    LogFault("recreate", caption, kind);
    {
        const ClosedBecause by(kClosedByChaos);
        CloseDocument(target);
    }
    RunLater(Dice().Between(200, 1500), [caption, kind, listed] {
        const OpenedBecause why(kOpenedByChaos);
        HWND again = OpenDocument(kind, caption);
        if (again && listed) g_listed.insert(again);
        LogEnd("recreate", caption);
    });
}

// Texts the chaos makes hold no ": ", so a reader splits a chaos line at its
// last ": ".
std::string NewMailEntry() {
    const int n = ++g_made;
    char entry[96];
    std::snprintf(entry, sizeof entry, "12/%02d/26\tChaosSender%d\tChaos mail number %d", n % 28 + 1, n % 7, n);
    return entry;
}

void MailArrives(HWND list) {
    const int index = Dice().Between(0, CountOf(list));
    const std::string entry = NewMailEntry();
    LogFault("mail-arrives", NameOf(list), std::to_string(index) + " " + entry);
    InsertMail(list, index, entry);
}

void MailGoes(HWND list) {
    const int index = Dice().Between(0, CountOf(list) - 1);
    // The entry's own text may hold anything: the host's log has it.
    LogFault("mail-goes", NameOf(list), std::to_string(index));
    RemoveMail(list, index);
}

void MemberJoins(HWND list) {
    const int index = Dice().Between(0, CountOf(list));
    const std::string name = "Newcomer" + std::to_string(++g_made);
    LogFault("member-joins", NameOf(list), std::to_string(index) + " " + name);
    JoinMember(list, index, name);
}

void MemberLeaves(HWND list) {
    const int index = Dice().Between(0, CountOf(list) - 1);
    LogFault("member-leaves", NameOf(list), std::to_string(index));
    LeaveMember(list, index);
}

// Opened by the chaos and closed by it a while later, unless someone closed
// it first; the end is written either way.
void CloseLater(HWND window, const char* kind, const std::string& name, int least, int most) {
    RunLater(Dice().Between(least, most), [window, kind, name] {
        if (IsWindow(window)) {
            const ClosedBecause by(kClosedByChaos);
            if (KindOf(window)) {
                CloseDocument(window);
            } else {
                SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
            }
        }
        LogEnd(kind, name);
    });
}

void MessageBoxOpens(HWND) {
    const std::string text = "The host has news for you (number " + std::to_string(++g_made) + ").";
    LogFault("message-box", kMessageBoxCaption, text);
    const OpenedBecause why(kOpenedByChaos);
    if (HWND box = OpenMessageBox(text)) CloseLater(box, "message-box", kMessageBoxCaption, 2000, 8000);
}

void DocumentOpens(HWND) {
    const bool mail = Dice().Chance(50);
    const std::string caption = mail ? "A mail from the host number " + std::to_string(++g_made)
                                     : "ChaosBuddy" + std::to_string(++g_made);
    const char* kind = mail ? "mail" : "im";
    LogFault("document", caption, kind);
    const OpenedBecause why(kOpenedByChaos);
    if (HWND window = OpenDocument(kind, caption)) CloseLater(window, "document", caption, 3000, 10000);
}

// A lie told for a few seconds, then the truth again.
void LieFor(HWND window, const char* kind, Lie lie, const std::string& detail) {
    const int lasting = Dice().Between(2000, 5000);
    const std::string name = NameOf(window);
    LogFault(kind, name, detail + " for " + std::to_string(lasting) + " ms");
    standin::LieFor(window, lie);
    RunLater(lasting, [window, kind, name] {
        if (IsWindow(window)) StopLying(window);
        LogEnd(kind, name);
    });
}

void LieLength(HWND window) {
    const int length = Dice().Between(0, 40);
    LieFor(window, "lie-length", {{}, Lie::Kind::Length, length}, "length " + std::to_string(length));
}

void LieCount(HWND list) {
    const int truth = CountOf(list);
    int count = std::max(0, truth + Dice().Between(-3, 5));
    if (count == truth) ++count;
    LieFor(list, "lie-count", {{}, Lie::Kind::Count, count}, "count " + std::to_string(count));
}

void ChangeCaption(HWND target) {
    const std::string caption = WindowText(target);
    const std::string added = "(" + std::to_string(++g_made) + ")";
    const std::string changed = caption + " " + added;
    const int lasting = Dice().Between(2000, 6000);
    // The detail leaves the caption out: a caption may hold ": ".
    LogFault("caption", caption, added + " added for " + std::to_string(lasting) + " ms");
    g_captionChanged.insert(target);
    SetWindowTextA(target, changed.c_str());
    RunLater(lasting, [target, caption] {
        g_captionChanged.erase(target);
        if (IsWindow(target)) SetWindowTextA(target, caption.c_str());
        LogEnd("caption", caption);
    });
}

// The faults, one row each: its name in chaos.txt, how often it comes
// against the others, which windows it can hit now (none: it cannot come
// now), and how it is injected and logged.
struct FaultKind {
    const char* name;
    int weight;
    std::vector<HWND> (*targets)();
    void (*inject)(HWND target);
};

const FaultKind kFaults[] = {
    {"hang-short", 10, Documents, HangShort},
    {"hang-long", 2, Documents, HangLong},
    {"slow", 8, Documents, SlowDown},
    {"close", 5, Closable, Close},
    // Re-made with the caption it has: not while the chaos has changed it.
    {"recreate", 3, CaptionsAsOpened, Recreate},
    {"mail-arrives", 8, MailLists, MailArrives},
    {"mail-goes", 8, [] { return NonEmpty(MailLists()); }, MailGoes},
    {"member-joins", 5, MemberLists, MemberJoins},
    {"member-leaves", 5, [] { return NonEmpty(MemberLists()); }, MemberLeaves},
    {"message-box", 5, Anything, MessageBoxOpens},
    {"document", 5, Anything, DocumentOpens},
    {"lie-length", 5, Texts, LieLength},
    {"lie-count", 4, Lists, LieCount},
    {"caption", 5, CaptionsAsOpened, ChangeCaption},
};

void InjectOne() {
    std::vector<std::vector<HWND>> targets;
    std::vector<int> weights;
    for (const FaultKind& fault : kFaults) {
        targets.push_back(fault.targets());
        weights.push_back(targets.back().empty() ? 0 : fault.weight);
    }
    const int picked = Dice().ByWeight(weights);
    if (picked < 0) return;
    const auto which = static_cast<size_t>(picked);
    kFaults[which].inject(Choose(targets[which]));
}

void CALLBACK ChaosTick(HWND, UINT, UINT_PTR, DWORD) {
    static bool injecting = false;
    if (injecting || static_cast<LONG>(GetTickCount() - g_due) < 0) return;
    injecting = true;
    InjectOne();
    g_due = GetTickCount() + static_cast<DWORD>(Dice().NextGapMs());
    injecting = false;
}

}  // namespace

bool OpenChaosLog(const std::string& dir, const ChaosOptions& options) {
    if (!g_log.Open(dir, "chaos.txt")) return false;
    g_log.AppendLine("chaos seed " + std::to_string(options.seed) + " rate " + std::to_string(options.ratePerMinute));
    return true;
}

void StartChaos(HWND, const ChaosOptions& options) {
    g_dice.emplace(options);
    g_start = GetTickCount();
    for (HWND document : Documents()) g_listed.insert(document);
    g_due = g_start + static_cast<DWORD>(Dice().NextGapMs());
    SetTimer(HostFrame(), kChaosTimerId, kChaosStepMs, ChaosTick);
}

}  // namespace standin
