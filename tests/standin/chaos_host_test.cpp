// A chaos run of the stand-in, seen from another process: the faults it
// writes to chaos.txt, and the ground truth in host.txt agreeing with the
// windows' lists.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "standin_driver.h"

namespace {

using testsupport::ChildProcess;
using testsupport::PollUntil;
using testsupport::StandinScenario;
using testsupport::TempDir;
using Lines = std::vector<std::string>;

constexpr DWORD kSendLimitMs = 5000;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct FrameSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindFrame(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<FrameSearch*>(lp);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    char cls[32] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (process != search->process || std::string(cls) != "AOL Frame25") return TRUE;
    search->found = hwnd;
    return FALSE;
}

// The stand-in with --chaos, which the shared driver has no field for.
class ChaosHost {
public:
    ChaosHost(const StandinScenario& scenario, const std::string& chaos) {
        std::vector<std::string> args = testsupport::StandinArguments(scenario, records_.path());
        args.insert(args.end(), {"--chaos", chaos});
        process_ = ChildProcess::Start(testsupport::DefaultStandinExe(), args);
        PollUntil(testsupport::kStandinStartTimeoutMs, [this] {
            FrameSearch search{process_.id(), nullptr};
            EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
            frame_ = search.found;
            return frame_ && IsWindowVisible(frame_);
        });
        WaitForInputIdle(process_.handle(), testsupport::kStandinStartTimeoutMs);
    }
    ChaosHost(const ChaosHost&) = delete;
    ChaosHost& operator=(const ChaosHost&) = delete;
    ~ChaosHost() { Stop(); }

    HWND frame() const { return frame_; }
    Lines HostLog() const { return testsupport::ParseRecord(ReadBytes(records_.path() + "\\host.txt")); }
    Lines ChaosLog() const { return testsupport::ParseRecord(ReadBytes(records_.path() + "\\chaos.txt")); }
    bool WaitForHostLog(const std::string& line) const {
        return PollUntil(10000, [&] {
            const Lines log = HostLog();
            return std::find(log.begin(), log.end(), line) != log.end();
        });
    }

    // The frame closes as a person closes it; a host that does not end is
    // killed. True when it ended by itself.
    bool Stop() {
        if (!process_) return true;
        PostMessageA(frame_, WM_CLOSE, 0, 0);
        const bool ended = process_.WaitForExit(10000);
        if (!ended) process_.Kill();
        process_.WaitForExit(10000);
        process_ = ChildProcess();
        return ended;
    }

private:
    TempDir records_;
    ChildProcess process_;
    HWND frame_ = nullptr;
};

LRESULT Send(HWND hwnd, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(hwnd, msg, wp, lp, SMTO_BLOCK, kSendLimitMs, &answer)) return -1;
    return static_cast<LRESULT>(answer);
}

// A press of an "_AOL_Icon" or a button as zandor makes it: space down, up.
void Press(HWND button) {
    Send(button, WM_KEYDOWN, VK_SPACE, 0);
    Send(button, WM_KEYUP, VK_SPACE, 0);
}

HWND Document(const ChaosHost& host, const char* caption) {
    return FindWindowExA(FindWindowExA(host.frame(), nullptr, "MDIClient", nullptr), nullptr, "AOL Child", caption);
}

// The nth "_AOL_Icon" of a window, from 1.
HWND Icon(HWND window, int n) {
    HWND icon = nullptr;
    for (int i = 0; i < n; ++i) icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr);
    return icon;
}

const char* const kSaved[] = {"12/01/26\tAnn\tLunch", "12/02/26\tBob\tRe: Lunch", "12/03/26\tCyd\tMinutes",
                              "12/04/26\tDee\tTickets", "12/05/26\tEve\tPhotos", "12/06/26\tFay\tBooks"};

StandinScenario SavedMailAndARoom() {
    StandinScenario scenario;
    scenario.windows = {{"Saved", {}, "saved"}};
    std::string entries;
    for (const char* entry : kSaved) entries += std::string(entries.empty() ? "" : "\n") + entry;
    scenario.settings = {{"mail.saved", entries}};
    return scenario;
}

std::string Joined(const Lines& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

bool Has(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// With a rate of one a minute the first fault is 30 s off: these lines are
// the host's own.
TEST(StandinChaos, GroundTruthSaysWhyWindowsOpenedWhoClosedThemAndWhatWasDeleted) {
    ChaosHost host(SavedMailAndARoom(), "5,1");
    ASSERT_TRUE(host.frame());
    for (const char* caption : {"Saved", "Room 1", "Welcome, Guest!"}) {
        EXPECT_TRUE(Has(host.HostLog(), std::string("opened command line: ") + caption)) << caption;
    }

    HWND keyword = FindWindowExA(
        FindWindowExA(FindWindowExA(FindWindowExA(host.frame(), nullptr, "AOL Toolbar", nullptr), nullptr,
                                    "_AOL_Toolbar", nullptr),
                      nullptr, "_AOL_Combobox", nullptr),
        nullptr, "Edit", nullptr);
    ASSERT_TRUE(keyword);
    Send(keyword, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("test://room/Lobby"));
    Send(keyword, WM_CHAR, '\r');
    ASSERT_TRUE(host.WaitForHostLog("opened link: Lobby"));
    Send(Document(host, "Lobby"), WM_CLOSE);
    EXPECT_TRUE(host.WaitForHostLog("closed another program: Lobby"));

    // What opens later is put down to what asked for it.
    Press(Icon(FindWindowExA(FindWindowExA(host.frame(), nullptr, "AOL Toolbar", nullptr), nullptr, "_AOL_Toolbar",
                             nullptr),
               2));
    EXPECT_TRUE(host.WaitForHostLog("opened toolbar: Write Mail"));

    Send(keyword, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("test://notice/Hello"));
    Send(keyword, WM_CHAR, '\r');
    ASSERT_TRUE(host.WaitForHostLog("opened link: America Online"));
    HWND box = FindWindowA("#32770", "America Online");
    ASSERT_TRUE(box);
    Press(FindWindowExA(box, nullptr, "Button", nullptr));
    EXPECT_TRUE(host.WaitForHostLog("closed host: America Online"));

    HWND saved = Document(host, "Saved");
    HWND list = FindWindowExA(saved, nullptr, "_AOL_Tree", nullptr);
    Send(list, LB_SETCURSEL, 1);
    Press(Icon(saved, 4));
    EXPECT_TRUE(host.WaitForHostLog(std::string("delete mail saved 1: ") + kSaved[1]));
    EXPECT_EQ(Send(list, LB_GETCOUNT), 5);

    EXPECT_TRUE(host.Stop());
    EXPECT_EQ(host.ChaosLog(), Lines{"chaos seed 5 rate 1"});
}

// --- A busy run --------------------------------------------------------------

struct FaultLine {
    int ms;
    bool end;
    std::string kind, target, detail;
};

// "MS KIND TARGET: DETAIL" or "MS end KIND TARGET"; false when the line is
// neither.
bool ParseFaultLine(const std::string& line, FaultLine& out) {
    const size_t space = line.find(' ');
    if (space == std::string::npos || space == 0 ||
        !std::all_of(line.begin(), line.begin() + static_cast<long>(space), ::isdigit)) {
        return false;
    }
    out.ms = std::stoi(line.substr(0, space));
    std::string rest = line.substr(space + 1);
    out.end = rest.rfind("end ", 0) == 0;
    if (out.end) rest.erase(0, 4);
    const size_t kindEnd = rest.find(' ');
    if (kindEnd == std::string::npos) return false;
    out.kind = rest.substr(0, kindEnd);
    rest.erase(0, kindEnd + 1);
    if (out.end) {
        out.target = rest;
        return !rest.empty();
    }
    const size_t colon = rest.rfind(": ");
    if (colon == std::string::npos) return false;
    out.target = rest.substr(0, colon);
    out.detail = rest.substr(colon + 2);
    return true;
}

// "PREFIX WORDS INDEX: TEXT": the words before INDEX, INDEX and TEXT.
struct EntryLine {
    std::string where;
    int index = -1;
    std::string text;
};

bool ParseEntryLine(const std::string& line, const std::string& prefix, EntryLine& out) {
    if (line.rfind(prefix, 0) != 0) return false;
    const size_t colon = line.find(": ", prefix.size());
    if (colon == std::string::npos) return false;
    const std::string head = line.substr(prefix.size(), colon - prefix.size());
    const size_t space = head.rfind(' ');
    out.where = space == std::string::npos ? "" : head.substr(0, space);
    out.index = std::stoi(head.substr(space == std::string::npos ? 0 : space + 1));
    out.text = line.substr(colon + 2);
    return true;
}

// The lists as the ground truth says they must be, replayed from the host's
// log; each removal must name the entry the replay has at its index.
struct Replay {
    Lines saved = Lines(std::begin(kSaved), std::end(kSaved));
    Lines members = {"Guest", "BlueHeron", "Marlowe22", "QuinceTart"};
    std::map<std::string, int> count;  // lines of each kind
    Lines wrong;                       // lines that disagree with the replay
};

// A caption the chaos changed for a while ends in " (N)".
bool IsRoom1(const std::string& caption) { return caption == "Room 1" || caption.rfind("Room 1 (", 0) == 0; }

void Apply(Lines& entries, const EntryLine& e, bool insert, const std::string& line, Lines& wrong) {
    const auto size = static_cast<int>(entries.size());
    if (e.index < 0 || e.index > size || (!insert && e.index == size)) {
        wrong.push_back(line + " (the list holds " + std::to_string(size) + ")");
    } else if (insert) {
        entries.insert(entries.begin() + e.index, e.text);
    } else if (entries[static_cast<size_t>(e.index)] != e.text) {
        wrong.push_back(line + " (the entry there is \"" + entries[static_cast<size_t>(e.index)] + "\")");
        entries.erase(entries.begin() + e.index);
    } else {
        entries.erase(entries.begin() + e.index);
    }
}

Replay ReplayGroundTruth(const Lines& log) {
    Replay r;
    const Replay fresh;
    struct Form {
        const char* prefix;
        const char* kind;
        bool insert, mail;
    };
    const Form forms[] = {{"chaos insert mail ", "mail-arrives", true, true},
                          {"chaos remove mail ", "mail-goes", false, true},
                          {"delete mail ", "delete", false, true},
                          {"chaos insert member ", "member-joins", true, false},
                          {"chaos remove member ", "member-leaves", false, false}};
    for (const std::string& line : log) {
        // Re-made by the chaos: its lists start again from the settings.
        if (line == "opened chaos: Saved") r.saved = fresh.saved;
        if (line == "opened chaos: Room 1") r.members = fresh.members;
        for (const Form& form : forms) {
            EntryLine e;
            if (!ParseEntryLine(line, form.prefix, e)) continue;
            ++r.count[form.kind];
            if (form.mail ? e.where != "saved" : !IsRoom1(e.where)) {
                r.wrong.push_back(line + " (no such list)");
            } else {
                Apply(form.mail ? r.saved : r.members, e, form.insert, line, r.wrong);
            }
        }
    }
    return r;
}

// Whether the list holds exactly these entries, asked in ways no lie of
// the chaos touches (it lies about counts and lengths): entry k is found at
// k searching from k - 1, and a selection at the last entry holds while one
// past it fails.
bool ListHolds(HWND list, const Lines& entries) {
    if (!list) return false;
    const auto n = static_cast<LRESULT>(entries.size());
    for (LRESULT k = 0; k < n; ++k) {
        const LRESULT at = Send(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(k - 1),
                                reinterpret_cast<LPARAM>(entries[static_cast<size_t>(k)].c_str()));
        if (at != k) return false;
    }
    if (n > 0 && Send(list, LB_SETCURSEL, static_cast<WPARAM>(n - 1)) != n - 1) return false;
    return Send(list, LB_SETCURSEL, static_cast<WPARAM>(n)) == LB_ERR;
}

TEST(StandinChaos, ASeededRunInjectsManyKindsOfFaultAndItsListsAgreeWithTheGroundTruth) {
    ChaosHost host(SavedMailAndARoom(), "424242,600");
    ASSERT_TRUE(host.frame());

    // Another program at work for 3 s (longer while no delete of its own
    // has gone through: a hang, a slow window or a window being re-made can
    // hold it up): reading both lists and deleting the first saved mail
    // now and then, so the chaos finds them worked on.
    const DWORD start = GetTickCount();
    auto deleted = [&host] {
        const Lines log = host.HostLog();
        return std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind("delete mail ", 0) == 0; });
    };
    for (int round = 0; GetTickCount() - start < 3000 || (GetTickCount() - start < 15000 && !deleted()); ++round) {
        HWND saved = Document(host, "Saved");
        HWND room = Document(host, "Room 1");
        if (HWND list = FindWindowExA(saved, nullptr, "_AOL_Tree", nullptr)) {
            Send(list, LB_GETCOUNT);
            if (round % 3 == 0 && Send(list, LB_SETCURSEL, 0) >= 0) Press(Icon(saved, 4));
        }
        if (HWND members = FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr)) Send(members, LB_GETCOUNT);
        Sleep(50);
    }
    // The lists hold what the ground truth replays to, at some moment when
    // no fault is changing them or has their window away.
    const bool agreed = PollUntil(15000, [&host] {
        const Replay replay = ReplayGroundTruth(host.HostLog());
        return ListHolds(FindWindowExA(Document(host, "Saved"), nullptr, "_AOL_Tree", nullptr), replay.saved) &&
               ListHolds(FindWindowExA(Document(host, "Room 1"), nullptr, "_AOL_Listbox", nullptr), replay.members);
    });
    EXPECT_TRUE(host.Stop());
    const Lines chaos = host.ChaosLog();
    const Lines log = host.HostLog();
    EXPECT_TRUE(agreed) << "the lists do not hold what the ground truth says\n" << Joined(chaos) << Joined(log);

    ASSERT_FALSE(chaos.empty());
    EXPECT_EQ(chaos[0], "chaos seed 424242 rate 600");

    const std::set<std::string> kinds = {"hang-short", "hang-long", "slow",         "close",         "recreate",
                                         "mail-arrives", "mail-goes", "member-joins", "member-leaves", "message-box",
                                         "document",   "lie-length", "lie-count",    "caption"};
    std::map<std::string, int> count, open;
    int lastMs = 0;
    for (size_t i = 1; i < chaos.size(); ++i) {
        FaultLine f;
        ASSERT_TRUE(ParseFaultLine(chaos[i], f)) << chaos[i];
        EXPECT_TRUE(kinds.count(f.kind)) << chaos[i];
        EXPECT_GE(f.ms, lastMs) << chaos[i];
        lastMs = f.ms;
        const std::string key = f.kind + " " + f.target;
        if (f.end) {
            EXPECT_GT(open[key]--, 0) << "an end with no fault before it: " << chaos[i];
            continue;
        }
        ++count[f.kind];
        if (f.kind != "close" && f.kind.rfind("mail-", 0) != 0 && f.kind.rfind("member-", 0) != 0) ++open[key];
        if (f.kind == "close" || f.kind == "recreate") {
            EXPECT_TRUE(Has(log, "closed chaos: " + f.target)) << chaos[i];
        }
        if (f.kind == "document") {
            EXPECT_TRUE(Has(log, "opened chaos: " + f.target)) << chaos[i];
        }
    }
    std::string seen;
    for (const auto& [kind, n] : count) seen += kind + "=" + std::to_string(n) + " ";
    EXPECT_GE(count.size(), 6U) << seen;

    // Each change the chaos made to a list is in the ground truth, and every
    // removal there names the entry the replay has at its index.
    const Replay replay = ReplayGroundTruth(log);
    for (const char* kind : {"mail-arrives", "mail-goes", "member-joins", "member-leaves"}) {
        EXPECT_EQ(replay.count.count(kind) ? replay.count.at(kind) : 0, count[kind]) << kind;
    }
    EXPECT_GT(replay.count.count("delete"), 0U) << "no delete went through";
    EXPECT_EQ(replay.wrong, Lines{}) << Joined(log);
}

}  // namespace
