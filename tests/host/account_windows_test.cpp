// The toolbar popups and the account windows, worked from outside as the
// library works the host: the popups are real popup menus of the stand-in,
// steered by the keys posted to them, and the pointer really moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/account_windows.h"
#include "host/menus.h"
#include "host_fixture.h"
#include "platform/host/message.h"
#include "util/wait.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testsupport::After;
using testsupport::On;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using Clock = std::chrono::steady_clock;

constexpr unsigned kUp = VK_UP, kDown = VK_DOWN, kReturn = VK_RETURN;

StandinScenario WithSettings(std::vector<std::pair<std::string, std::string>> settings) {
    StandinScenario s;
    s.settings = std::move(settings);
    return s;
}

bool Has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

std::vector<std::string> Commands(const std::vector<std::string>& log) {
    std::vector<std::string> commands;
    for (const std::string& line : log) {
        if (line.rfind("command ", 0) == 0) commands.push_back(line);
    }
    return commands;
}

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

milliseconds Timed(const std::function<void()>& routine) {
    const auto start = Clock::now();
    routine();
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Puts the pointer somewhere known and checks after each routine that it is
// back there; the pointer goes back where the test found it at the end. One
// for a whole test: under Wine a pointer moved twice in quick succession can
// be left where the first move put it.
class PointerKept {
public:
    PointerKept() {
        GetCursorPos(&found_);
        Place();
    }
    // Puts the pointer at the known point and waits until it has stayed
    // there a while: under Wine a move of an earlier case can still land
    // late (the X server's own events catch up), and each case must start
    // from where the check expects the pointer back.
    void Place() const {
        const Clock::time_point end = Clock::now() + 3s;
        Clock::time_point since = Clock::now();
        SetCursorPos(kAt.x, kAt.y);
        while (Clock::now() < end && Clock::now() - since < 300ms) {
            POINT now{};
            GetCursorPos(&now);
            if (now.x != kAt.x || now.y != kAt.y) {
                SetCursorPos(kAt.x, kAt.y);
                since = Clock::now();
            }
            Sleep(10);
        }
    }
    PointerKept(const PointerKept&) = delete;
    PointerKept& operator=(const PointerKept&) = delete;
    ~PointerKept() { SetCursorPos(found_.x, found_.y); }
    ::testing::AssertionResult Back() const {
        POINT now{};
        GetCursorPos(&now);
        if (now.x == kAt.x && now.y == kAt.y) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the pointer is at " << now.x << "," << now.y << ", not " << kAt.x
                                             << "," << kAt.y;
    }

private:
    static constexpr POINT kAt{123, 77};
    POINT found_{};
};

TEST(ToolbarPopups, EachPickReachesTheCommandItsKeysLeadToAndPutsThePointerBack) {
    struct Case {
        const char* what;
        std::function<void()> pick;
        std::string toolbar, command;
    };
    const Case cases[] = {
        {"ToolbarMenuDown4", host::ToolbarMenuDown4, "toolbar 3", "command 304"},
        {"ToolbarMenuDown5", host::ToolbarMenuDown5, "toolbar 3", "command 305"},
        {"ToolbarMenuUpRight: the nested menu's first item", host::ToolbarMenuUpRight, "toolbar 3", "command 311"},
        {"ToolbarMenuDown2", host::ToolbarMenuDown2, "toolbar 3", "command 302"},
        {"icon 10, UP UP RETURN", [] { host::PickToolbarMenu(10, {kUp, kUp, kReturn}); }, "toolbar 10",
         "command 1003"},
        {"icon 6, DOWN three times, RETURN", [] { host::PickToolbarMenu(6, {kDown, kDown, kDown, kReturn}); },
         "toolbar 6", "command 603"},
    };
    StandinHost host;
    PointerKept pointer;
    for (const Case& c : cases) {
        pointer.Place();
        const size_t before = host.HostLog().size();
        c.pick();
        EXPECT_TRUE(pointer.Back()) << c.what;
        ASSERT_TRUE(host.WaitForHostLog(c.command)) << c.what;
        const std::vector<std::string> log = host.HostLog();
        const std::vector<std::string> added(log.begin() + static_cast<long>(before), log.end());
        EXPECT_EQ(added.front(), c.toolbar) << c.what;
        EXPECT_EQ(Commands(added), std::vector<std::string>{c.command}) << c.what;
    }
}

TEST(ToolbarPopups, WithoutAPopupThePickEndsWithinItsLimitAndThePointerIsBack) {
    StandinHost host(WithSettings({{"popups", "off"}}));
    util::ScopedWaitLimit limit(1500ms);
    PointerKept pointer;
    const milliseconds lasted = Timed(host::ToolbarMenuDown4);
    EXPECT_TRUE(pointer.Back());
    EXPECT_GE(lasted.count(), 1400);
    EXPECT_LT(lasted.count(), 5000);
    ASSERT_TRUE(host.WaitForHostLog("toolbar 3"));
    EXPECT_TRUE(Commands(host.HostLog()).empty());
}

TEST(ToolbarPopups, AnIconThatDoesNotExistIsNotClicked) {
    StandinHost host;
    PointerKept pointer;
    for (const int icon : {0, 11, -1}) {
        EXPECT_LT(Timed([icon] { host::PickToolbarMenu(icon, {kDown, kReturn}); }).count(), 1000) << icon;
        EXPECT_TRUE(pointer.Back()) << icon;
    }
    // A click on an icon that is there shows the log was not merely late.
    host::PickToolbarMenu(2, {});
    ASSERT_TRUE(host.WaitForHostLog("toolbar 2"));
    EXPECT_EQ(host.HostLog(), std::vector<std::string>{"toolbar 2"});
}

TEST(ParentalControls, TrueOnlyForTheExactAnswerWhateverItsLineBreaks) {
    struct Case {
        const char* answer;  // as the stand-in's setting writes it
        bool allowed;
    };
    const Case cases[] = {
        {"Set Parental Controls", true},
        {"Set Parental \\r\\nControls", true},
        {"Set \\nParental\\r Controls", true},
        {"Set Parental\\r\\nControls", false},  // the break stood for the blank
        {"set parental controls", false},
        {"Parental Controls cannot be set", false},
    };
    for (const Case& c : cases) {
        StandinHost host(WithSettings({{"parental.answer", c.answer}}));
        EXPECT_EQ(host::CanSetParentalControls(), c.allowed) << c.answer;
        ASSERT_TRUE(host.WaitForHostLog("close Parental Controls")) << c.answer;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_EQ(log.front(), "keyword Parental Controls");
        EXPECT_TRUE(Has(log, "close Parental Controls Status")) << c.answer;
    }
}

TEST(ParentalControls, AnAnswerThatComesLateIsWaitedForAndOneThatNeverComesIsNo) {
    {
        StandinHost host(WithSettings({{"parental.delay", "1700"}}));
        EXPECT_TRUE(host::CanSetParentalControls()) << "clicked again on every pass until the answer came";
    }
    StandinHost host(WithSettings({{"parental.answer", ""}}));
    util::ScopedWaitLimit limit(2500ms);
    bool allowed = true;
    EXPECT_LT(Timed([&] { allowed = host::CanSetParentalControls(); }).count(), 8000);
    EXPECT_FALSE(allowed);
    ASSERT_TRUE(host.WaitForHostLog("close Parental Controls"));
    EXPECT_TRUE(Has(host.HostLog(), "close Parental Controls Status"));
}

TEST(MemberProfile, GivesTheProfileOrTheNoProfileTextAndClosesWhatItOpened) {
    struct Case {
        const char* answer;
        std::wstring name;
        std::string expected;
        std::vector<std::string> closed;
    };
    const Case cases[] = {
        {"view", L"Bob", "Profile of Bob", {"close Member Profile", "close Get a Member's Profile"}},
        {"view", L"", "Profile of ", {"close Member Profile", "close Get a Member's Profile"}},
        {"none", L"Bob", "< No Profile >", {"press OK", "close Get a Member's Profile"}},
        {"both", L"Bob", "< No Profile >", {"press OK", "close Get a Member's Profile"}},
    };
    PointerKept pointer;
    for (const Case& c : cases) {
        StandinHost host(WithSettings({{"profile.answer", c.answer}}));
        pointer.Place();
        EXPECT_EQ(Narrow(host::GetMemberProfile(c.name)), c.expected) << c.answer;
        EXPECT_TRUE(pointer.Back());
        ASSERT_TRUE(host.WaitForHostLog(c.closed.back())) << c.answer;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_TRUE(Has(log, "profile " + Narrow(c.name))) << "the name was typed and the request pressed";
        for (const std::string& line : c.closed) EXPECT_TRUE(Has(log, line)) << c.answer << ": " << line;
    }
}

TEST(MemberProfile, AProfileThatNeverComesGivesTheEmptyTextWithinTheWaitLimit) {
    StandinHost host(WithSettings({{"profile.answer", "never"}}));
    util::ScopedWaitLimit limit(2000ms);
    std::wstring profile = L"(not run)";
    EXPECT_LT(Timed([&] { profile = host::GetMemberProfile(L"Bob"); }).count(), 8000);
    EXPECT_EQ(profile, L"");
    EXPECT_TRUE(host.WaitForHostLog("close Get a Member's Profile"));
}

TEST(MailPreferences, SetsTheFirstAndSixthOffAndTheSecondOnLeavingTheRest) {
    struct Case {
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"111111", "011110"}, Case{"000000", "010000"}, Case{"101010", "011010"}}) {
        StandinHost host(WithSettings({{"mailprefs.checks", c.before}}));
        host::SetMailPreferences();
        ASSERT_TRUE(host.WaitForHostLog("close Preferences")) << c.before;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_TRUE(Has(log, std::string("mail preferences ") + c.after)) << c.before;
        EXPECT_EQ(std::count(log.begin(), log.end(), "toolbar 6"), 1);
    }
}

// Against a host that stops answering for good, or ends, in the middle of a
// routine: each comes back within its limits and reports nothing.
constexpr milliseconds kSendLimit = 500ms;
constexpr milliseconds kWaitLimit = 2000ms;

struct HostileRoutine {
    const char* name;
    std::function<std::string()> run;
};

const HostileRoutine kHostileRoutines[] = {
    {"RunHostMenuItem", [] { return host::RunHostMenuItem(0, 0), std::string(); }},
    {"RunHostMenuItemByText", [] { return host::RunHostMenuItemByText(L"new"), std::string(); }},
    {"ToolbarMenuDown2", [] { return host::ToolbarMenuDown2(), std::string(); }},
    {"CanSetParentalControls", [] { return std::string(host::CanSetParentalControls() ? "true" : "false"); }},
    {"GetMemberProfile", [] { return Narrow(host::GetMemberProfile(L"Bob")); }},
    {"SetMailPreferences", [] { return host::SetMailPreferences(), std::string(); }},
};
const char* const kNothingReported[] = {"", "", "", "false", "", ""};

void CheckBounded(const HostileRoutine& routine, const char* nothing, milliseconds bound) {
    std::string got = "(not run)";
    const milliseconds lasted = Timed([&] { got = routine.run(); });
    EXPECT_LT(lasted.count(), bound.count()) << routine.name << ", in ms";
    EXPECT_EQ(got, nothing) << routine.name;
}

// Room for the popup wait, the routine's own waits and a send limit for
// each step that meets the host first; a routine that waited on the host
// would last the hang, for ever.
constexpr milliseconds kBound = 3 * kWaitLimit + 4 * kSendLimit;

// SendMessageTimeout of our own, which leaves the library's record of
// hosts that do not answer alone.
bool Answers(HWND hwnd) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 100, &ignored) != 0;
}

TEST(HostileHost, HungForGoodEveryRoutineGivesUpWithinItsLimits) {
    platform::ScopedSendLimit send(kSendLimit);
    util::ScopedWaitLimit wait(kWaitLimit);
    for (size_t i = 0; i < std::size(kHostileRoutines); ++i) {
        StandinScenario s;
        s.hangs = {{After(200), -1}};
        StandinHost host(s);
        ASSERT_TRUE(testsupport::PollUntil(10000, [&] { return !Answers(host.frame()); })) << "the hang began";
        CheckBounded(kHostileRoutines[i], kNothingReported[i], kBound);
    }
}

TEST(HostileHost, VanishingMidRoutineEveryRoutineGivesUpWithinItsLimits) {
    platform::ScopedSendLimit send(kSendLimit);
    util::ScopedWaitLimit wait(kWaitLimit);
    struct Row {
        size_t routine;
        testsupport::StandinWhen when;
    };
    const Row rows[] = {
        {0, After(300)},
        {2, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#3", "WM_LBUTTONUP")},
        {3, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit", "WM_CHAR", 2)},
        {4, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#10", "WM_LBUTTONUP")},
        {5, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#6", "WM_LBUTTONUP")},
    };
    for (const Row& row : rows) {
        StandinScenario s;
        s.vanishes = {{true, row.when}};
        StandinHost host(s);
        if (row.routine == 0) host.WaitForExit(5000);
        CheckBounded(kHostileRoutines[row.routine], kNothingReported[row.routine], kBound);
        EXPECT_TRUE(host.WaitForExit(5000)) << kHostileRoutines[row.routine].name;
    }
}

TEST(HostileHost, SlowTheRoutinesStillWork) {
    StandinScenario s;
    s.slow = {{">", 150}, {">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit", 150}};
    s.settings = {{"profile.answer", "none"}};
    StandinHost host(s);
    EXPECT_TRUE(host::CanSetParentalControls());
    EXPECT_EQ(host::GetMemberProfile(L"Bob"), L"< No Profile >");
}

}  // namespace
