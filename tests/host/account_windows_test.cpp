// The toolbar popups and the account windows, worked from outside as the
// library works the host: the popups are real popup menus of the stand-in,
// steered by the keys posted to them, and the pointer really moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "host/account_windows.h"
#include "host/keyword.h"
#include "host/menus.h"
#include "host_fixture.h"
#include "platform/host/pointer.h"
#include "util/wait.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using Clock = std::chrono::steady_clock;

constexpr unsigned kUp = VK_UP, kDown = VK_DOWN, kReturn = VK_RETURN;

// Takes the pairs by value so a braced list can be written at the call and moved in without a
// copy. The other fields of the scenario keep their defaults.
StandinScenario WithSettings(std::vector<std::pair<std::string, std::string>> settings) {
    StandinScenario s;
    s.settings = std::move(settings);
    return s;
}

// A match is the whole line, so "toolbar 1" does not match "toolbar 10".
bool Has(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Whether `lines` stand in the log in this order (others may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    auto at = log.begin();
    for (const std::string& line : lines) {
        // The search starts where the last match left off, not at the beginning, which is what
        // makes the order count. With the log {B, A}, asking for {A, B} finds A at the end and
        // then has nothing left in which to find B.
        at = std::find(at, log.end(), line);
        if (at == log.end()) {
            ::testing::AssertionResult failure = ::testing::AssertionFailure();
            failure << "\"" << line << "\" is missing, or not after the lines before it; the log:";
            for (const std::string& l : log) failure << "\n  " << l;
            return failure;
        }
        // Stepping past the match means a line asked for twice must stand in the log twice;
        // without it, one entry would satisfy both.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

std::ptrdiff_t Count(const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
}

// Keeps the log's order and repeats, so comparing the result with a one-element vector proves both
// which command arrived and that it arrived once.
std::vector<std::string> Commands(const std::vector<std::string>& log) {
    std::vector<std::string> commands;
    for (const std::string& line : log) {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test; a line that has "command " further in is left out.
        if (line.rfind("command ", 0) == 0) commands.push_back(line);
    }
    return commands;
}

// Each wide character is cut down to one char with no code page conversion, so this holds for
// ASCII text only, such as the names and profile texts used here.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Uses the steady clock, which a change of the system time cannot disturb. The cast drops the
// fraction, so 450.9 ms counts as 450.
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
        // The position must be read before Place() moves the pointer, or the destructor would
        // restore the test's point instead of the user's.
        GetCursorPos(&found_);
        Place();
    }
    // Puts the pointer at the known point and waits until it has stayed
    // there a while: under Wine a position read within 100 ms of a move is
    // the point asked for, landed or not, and each case must start from
    // where the check expects the pointer back.
    void Place() const {
        const Clock::time_point end = Clock::now() + 3s;
        Clock::time_point since = Clock::now();
        SetCursorPos(kAt.x, kAt.y);
        // Leaves once the pointer has been seen at the point for 150 ms on end, or after 3 s in
        // all, so a pointer that never settles cannot hang the test. Each stray reading moves it
        // again and restarts the 150 ms: one seen at 140 ms puts the earliest exit at about 290
        // ms.
        while (Clock::now() < end && Clock::now() - since < 150ms) {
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
    // Runs on an early return from a failed ASSERT too, so the user's pointer position is restored
    // however the test ends.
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
    // The command number shows which item the keys reached: three DOWNs on icon 6 end on its third
    // item, 603. In a popup just opened, UP wraps round to the last item, so two UPs on icon 10
    // end on the last but one, 1003.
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
        // One host serves all the cases and its log keeps growing, so the length before the pick
        // marks where this case's own lines begin.
        const size_t before = host.HostLog().size();
        c.pick();
        // Checked before the wait for the log, so it judges the pointer as the pick left it.
        EXPECT_TRUE(pointer.Back()) << c.what;
        // Waiting for the command alone is enough here because the cases all have different
        // commands, so a line from an earlier case cannot end the wait. A new case with a repeated
        // command would need to look at the added lines only.
        ASSERT_TRUE(host.WaitForHostLog(c.command)) << c.what;
        const std::vector<std::string> log = host.HostLog();
        const std::vector<std::string> added(log.begin() + static_cast<long>(before), log.end());
        EXPECT_EQ(added.front(), c.toolbar) << c.what;
        // Comparing the whole list also catches a second command sent by the same pick.
        EXPECT_EQ(Commands(added), std::vector<std::string>{c.command}) << c.what;
    }
}

TEST(ToolbarPopups, WithoutAPopupThePickEndsWithinItsLimitAndThePointerIsBack) {
    StandinHost host(WithSettings({{"popups", "off"}}));
    util::ScopedWaitLimit limit(500ms);
    PointerKept pointer;
    const milliseconds lasted = Timed(host::ToolbarMenuDown4);
    EXPECT_TRUE(pointer.Back());
    // The lower bound lies 50 ms under the 500 ms limit: a pick that gave up at once would fail
    // here, while small timer differences pass. The upper bound catches a pick that waits on
    // regardless of the limit.
    EXPECT_GE(lasted.count(), 450);
    EXPECT_LT(lasted.count(), 3000);
    ASSERT_TRUE(host.WaitForHostLog("toolbar 3"));
    EXPECT_TRUE(Commands(host.HostLog()).empty());
}

TEST(ToolbarPopups, AnIconThatDoesNotExistIsNotClicked) {
    StandinHost host;
    util::ScopedWaitLimit limit(300ms);  // icon 2 opens no popup
    PointerKept pointer;
    for (const int icon : {0, 11, -1}) {
        // These picks must come back in under a second, and the pointer check that follows shows
        // that a refused icon leaves the pointer alone or returns it.
        EXPECT_LT(Timed([icon] { host::PickToolbarMenu(icon, {kDown, kReturn}); }).count(), 1000) << icon;
        EXPECT_TRUE(pointer.Back()) << icon;
    }
    // A click on an icon that is there shows the log was not merely late.
    host::PickToolbarMenu(2, {});
    ASSERT_TRUE(host.WaitForHostLog("toolbar 2"));
    // The whole log is compared, not searched, so a click caused by any of the three icons before
    // would show up as an extra line and fail.
    EXPECT_EQ(host.HostLog(), std::vector<std::string>{"toolbar 2"});
}

// The pointer rule, with a pointer of the test's own in place of the
// system's: it records each move and plays the display (one that takes
// every move, or one that refuses the first move back, as Wine's does while
// the host holds the pointer) and the user's hand. The real popups open and
// take the keys; the real pointer waits out of their way.
class FakePointer final : public platform::PointerSystem {
public:
    // When the user's hand moves the pointer: never; while it is aside
    // (after the look that tells the pick where it came to rest); or after
    // the pick's move back.
    enum class User { Still, MovesWhileAside, MovesAfterThePointerIsBack };
    // The count in `refused` applies to moves after the first; the move aside itself is always
    // taken.
    FakePointer(User user, int refused) : user_(user), refused_(refused) {}

    platform::ScreenPoint CursorPosition() override {
        // The number of moves tells the phase: exactly one means the pointer is aside. The size
        // test comes first so that reads made before the move aside are not counted. The first
        // read aside returns the resting place, and the second already finds the user's point.
        if (moves_.size() == 1 && ++reads_aside_ > 1 && user_ == User::MovesWhileAside) at_ = kUser;
        // The user's hand shows only when the pointer is read after the second move, whether that
        // move landed or was refused. A final position of 300,200 therefore also proves that the
        // pick looked again after moving back.
        if (moves_.size() >= 2 && user_ == User::MovesAfterThePointerIsBack) at_ = kUser;
        return at_;
    }
    void MoveCursor(platform::ScreenPoint point) override {
        // Recorded before the refusal is decided, so refused attempts appear in Moves() as well
        // and a retry can be counted.
        moves_.push_back(point);
        if (moves_.size() > 1 && refused_ > 0) {
            --refused_;
            return;
        }
        // Keeps the pointer on the screen as a real display does: a move to 9600,7200 comes to
        // rest at 639,479. Code that compared the position with the point it asked for would
        // wrongly conclude that the user had moved it.
        at_ = {std::clamp(point.x, 0, kScreen.x - 1), std::clamp(point.y, 0, kScreen.y - 1)};
    }
    platform::ScreenPoint ScreenSize() override { return kScreen; }

    // The moves as "x,y" in order, and where the pointer is.
    std::vector<std::string> Moves() const {
        std::vector<std::string> moves;
        for (const platform::ScreenPoint& p : moves_) moves.push_back(Point(p));
        return moves;
    }
    // Reads the field directly instead of calling CursorPosition(), which would count as a look by
    // the pick and could bring on the user's move.
    std::string At() const { return Point(at_); }

    // The three points differ from each other and from the resting corner 639,479, so a position
    // read as text tells without doubt who moved the pointer last.
    static constexpr platform::ScreenPoint kStart{123, 77}, kUser{300, 200}, kScreen{640, 480};
    static std::string Point(platform::ScreenPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

private:
    User user_;
    int refused_;
    int reads_aside_ = 0;
    platform::ScreenPoint at_ = kStart;
    // Besides being the record the test compares, its length drives the fake: 0 is untouched, 1 is
    // aside, 2 or more is moved back.
    std::vector<platform::ScreenPoint> moves_;
};

TEST(ToolbarPopups, ThePointerIsPutBackOnceMovedAgainOnlyWhenTheMoveDidNotLandAndNeverAfterTheUser) {
    using User = FakePointer::User;
    // The point aside is fifteen times the fake screen's size each way (15 x 640 and 15 x 480),
    // far outside it, so the clamp always comes into play.
    const std::string aside = "9600,7200", start = "123,77", user = "300,200";
    struct Case {
        const char* what;
        User hand;
        int refused;
        std::vector<std::string> moves;
        std::string at;
    };
    // In the refused case the pointer still reads 639,479 after the move back, so the pick moves
    // it again and `start` appears twice. When the user has moved it, the reading is 300,200,
    // neither the resting place nor the start, and no further move may follow.
    const Case cases[] = {
        {"a display that takes the move", User::Still, 0, {aside, start}, start},
        {"the first move back refused", User::Still, 1, {aside, start, start}, start},
        {"the user moves it while it is aside", User::MovesWhileAside, 0, {aside}, user},
        {"the user moves it once it is back", User::MovesAfterThePointerIsBack, 0, {aside, start}, user},
        {"the user moves it after a refused move", User::MovesAfterThePointerIsBack, 1, {aside, start}, user},
    };
    StandinHost host;
    SetCursorPos(10000, 10000);  // the real pointer, away from the popups
    for (const Case& c : cases) {
        // A new fake for each case starts the phase and the counts afresh. It is declared before
        // the scope object that installs it, so it is destroyed after that object and is never
        // left installed once gone.
        FakePointer fake(c.hand, c.refused);
        platform::ScopedPointerSystem in_place(fake);
        const size_t before = host.HostLog().size();
        host::ToolbarMenuDown2();
        EXPECT_EQ(fake.Moves(), c.moves) << c.what;
        EXPECT_EQ(fake.At(), c.at) << c.what;
        // Each case ends in the same command 302, so a wait on the whole log would be met by an
        // earlier case's line. This looks only at lines added since `before`, reading the log anew
        // on each call; the min keeps the start iterator within the log.
        const auto picked = [&] {
            const std::vector<std::string> log = host.HostLog();
            return Commands({log.begin() + static_cast<long>(std::min(before, log.size())), log.end()});
        };
        EXPECT_TRUE(testsupport::PollUntil(5000, [&] { return !picked().empty(); })) << c.what;
        EXPECT_EQ(picked(), std::vector<std::string>{"command 302"}) << c.what << ": the keys still picked";
    }
}

TEST(ParentalControls, TrueOnlyForTheExactAnswerWhateverItsLineBreaks) {
    struct Case {
        const char* answer;  // as the stand-in's setting writes it
        bool allowed;
    };
    // Line breaks are dropped, not replaced by blanks. "Set Parental \r\nControls" becomes the
    // exact text because it has its own blank, while "Set Parental\r\nControls" becomes "Set
    // ParentalControls" and does not match. Case counts too.
    const Case cases[] = {
        {"Set Parental Controls", true},
        {"Set Parental \\r\\nControls", true},
        {"Set \\nParental\\r Controls", true},
        {"Set Parental\\r\\nControls", false},  // the break stood for the blank
        {"set parental controls", false},
        {"Parental Controls cannot be set", false},
    };
    for (const Case& c : cases) {
        // A new host for each case gives an empty log, so the first line checked below belongs to
        // this case's call.
        StandinHost host(WithSettings({{"parental.answer", c.answer}}));
        EXPECT_EQ(host::CanSetParentalControls(), c.allowed) << c.answer;
        // This window is the last to close, so once its line is there the log holds the earlier
        // ones too and can be read a single time.
        ASSERT_TRUE(host.WaitForHostLog("close Parental Controls")) << c.answer;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_EQ(log.front(), "keyword Parental Controls");
        EXPECT_TRUE(InOrder(log, {"close Parental Controls Status", "close Parental Controls"})) << c.answer;
    }
}

TEST(ParentalControls, TheIconIsPressedAgainUntilTheAnswerComesAndOneThatNeverComesIsNo) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> settings;
        std::ptrdiff_t clicks_at_least;
    };
    const Case cases[] = {
        {"the host answers the second click only", {{"parental.clicks", "2"}}, 2},
        {"the answer comes late", {{"parental.delay", "1700"}}, 2},
    };
    for (const Case& c : cases) {
        StandinHost host(WithSettings(c.settings));
        EXPECT_TRUE(host::CanSetParentalControls()) << c.what;
        ASSERT_TRUE(host.WaitForHostLog("close Parental Controls")) << c.what;
        const std::vector<std::string> log = host.HostLog();
        // A lower bound only, as the number of presses made while waiting depends on timing. The
        // answer windows closed are counted exactly, since repeated presses must not leave a
        // second one behind.
        EXPECT_GE(Count(log, "parental click 1"), c.clicks_at_least) << c.what;
        EXPECT_EQ(Count(log, "close Parental Controls Status"), 1) << c.what << ": one answer, closed";
    }
    StandinHost host(WithSettings({{"parental.answer", ""}}));
    util::ScopedWaitLimit limit(1000ms);
    // Starts as true so that the check for false can pass only if the call really returned it.
    bool allowed = true;
    EXPECT_LT(Timed([&] { allowed = host::CanSetParentalControls(); }).count(), 6000);
    EXPECT_FALSE(allowed);
    ASSERT_TRUE(host.WaitForHostLog("close Parental Controls"));
    EXPECT_TRUE(InOrder(host.HostLog(), {"close Parental Controls Status", "close Parental Controls"}));
}

TEST(MemberProfile, GivesTheProfileOrTheNoProfileTextAndClosesWhatItOpened) {
    struct Case {
        const char* answer;
        std::wstring name;
        std::string expected;
        std::vector<std::string> closed;
    };
    // The last two rows share one result: when the host gives both a profile and the message box,
    // the box decides. It has to be dismissed with OK before the request window is closed, hence
    // the order in `closed`.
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
        // The last entry of `closed` is the final step, so waiting for it makes sure the lines
        // before it have been logged.
        ASSERT_TRUE(host.WaitForHostLog(c.closed.back())) << c.answer;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_TRUE(Has(log, "profile " + Narrow(c.name))) << "the name was typed and the request pressed";
        EXPECT_TRUE(InOrder(log, c.closed)) << c.answer;
    }
}

TEST(MemberProfile, AProfileThatNeverComesGivesTheEmptyTextWithinTheWaitLimit) {
    StandinHost host(WithSettings({{"profile.answer", "never"}}));
    util::ScopedWaitLimit limit(1000ms);
    // Filled with a text other than the expected one, so the check below cannot pass on a string
    // that was never assigned.
    std::wstring profile = L"(not run)";
    EXPECT_LT(Timed([&] { profile = host::GetMemberProfile(L"Bob"); }).count(), 5000);
    EXPECT_EQ(profile, L"");
    // The request window must be closed even though no profile came.
    EXPECT_TRUE(host.WaitForHostLog("close Get a Member's Profile"));
}

TEST(MailPreferences, SetsTheFirstAndSixthOffAndTheSecondOnLeavingTheRest) {
    struct Case {
        const char* before;
        const char* after;
    };
    // One digit stands for each box, in order. 101010 becomes 011010: the first goes off, the
    // second on, the middle three keep 1, 0, 1, and the sixth stays off. The rows of all ones and
    // all zeros show that boxes are set to a state, not toggled.
    for (const Case& c : {Case{"111111", "011110"}, Case{"000000", "010000"}, Case{"101010", "011010"}}) {
        StandinHost host(WithSettings({{"mailprefs.checks", c.before}}));
        host::SetMailPreferences();
        ASSERT_TRUE(host.WaitForHostLog("close Preferences")) << c.before;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_TRUE(InOrder(log, {std::string("mail preferences ") + c.after, "close Mail Preferences",
                                   "close Preferences"}))
            << c.before;
        EXPECT_EQ(Count(log, "toolbar 6"), 1);
    }
}

// The user's own windows of each kind, open before the routine acts, must
// come out as they were: open, their texts and boxes unchanged, never
// clicked. The host's answers come late (accounts.delay), so a routine that
// took the first window of the kind it found would take the user's.
using hosttest::Window;

// Returns the first window with this caption, so the tests call it before the routine opens one of
// its own with the same title; afterwards it could return either. The handles taken then stay tied
// to the user's windows.
HWND DocumentWindow(HWND frame, const char* caption) {
    return FindWindowExA(FindWindowExA(frame, nullptr, "MDIClient", nullptr), nullptr, "AOL Child", caption);
}

std::string TextOf(HWND window) {
    char text[512] = {};
    // WM_GETTEXT is sent because GetWindowText cannot read a control of another process. The 2 s
    // timeout keeps a host that is stuck from blocking the test; the zeroed buffer then yields an
    // empty text. Texts longer than 511 characters are cut.
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 2000, nullptr);
    return text;
}

std::string ChecksOf(HWND window) {
    std::string states;
    // Passing the last box found as the starting point makes each call return the next sibling,
    // and null ends the walk. A window without such boxes gives an empty string.
    for (HWND box = FindWindowExA(window, nullptr, "_AOL_Checkbox", nullptr); box;
         box = FindWindowExA(window, box, "_AOL_Checkbox", nullptr)) {
        states += SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
    }
    return states;
}

TEST(UsersOwnWindows, ParentalControlsLeavesTheUsersWindowAndAnswerAlone) {
    StandinScenario s;
    s.windows = {Window("modal", "Parental Controls Status"), Window("parental", "Parental Controls")};
    // The user's open answer says yes while the routine's own window will say no, so a result of
    // true would show that the wrong one was read. The answer's delay leaves ample time to fall
    // for the user's.
    s.settings = {{"accounts.delay", "400"},
                  {"parental.delay", "1600"},
                  {"modal.text", "Set Parental Controls"},
                  {"parental.answer", "Parental Controls cannot be set"}};
    StandinHost host(s);
    const HWND window = DocumentWindow(host.frame(), "Parental Controls");
    const HWND answer = FindWindowA("_AOL_Modal", "Parental Controls Status");
    ASSERT_TRUE(window && answer);

    EXPECT_FALSE(host::CanSetParentalControls()) << "the answer of its own window";
    ASSERT_TRUE(host.WaitForHostLog("close Parental Controls"));
    const std::vector<std::string> log = host.HostLog();
    // The number in the line tells the windows apart: 1 is the user's, opened with the scenario,
    // and 2 is the one the routine opened.
    EXPECT_FALSE(Has(log, "parental click 1")) << "the user's window was clicked";
    EXPECT_TRUE(Has(log, "parental click 2"));
    // Both windows bear the same title, so one close line, together with the IsWindow checks
    // below, shows that the routine closed its own and nothing else.
    EXPECT_EQ(Count(log, "close Parental Controls"), 1);
    EXPECT_EQ(Count(log, "close Parental Controls Status"), 1);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindow(answer));
    EXPECT_EQ(TextOf(FindWindowExA(answer, nullptr, "_AOL_Static", nullptr)), "Set Parental Controls");
}

TEST(UsersOwnWindows, MemberProfileLeavesTheUsersRequestProfileAndMessageBoxAlone) {
    PointerKept pointer;
    for (const char* answer : {"view", "none"}) {
        StandinScenario s;
        s.windows = {Window("member-profile", "Member Profile"), Window("profile-request", "Get a Member's Profile")};
        s.settings = {{"accounts.delay", "400"}, {"profile.answer", answer}};
        StandinHost host(s);
        // Puts up a message box of the user's before the routine runs. It must be showing when
        // this call returns, as the next line looks for it just once.
        host::OpenKeyword(L"test://notice/Saved your settings.");
        const HWND box = FindWindowA("#32770", "America Online");
        const HWND request = DocumentWindow(host.frame(), "Get a Member's Profile");
        const HWND profile = DocumentWindow(host.frame(), "Member Profile");
        ASSERT_TRUE(box && request && profile) << answer;
        const HWND name = FindWindowExA(request, nullptr, "_AOL_Edit", nullptr);
        // A name already typed in the user's request window reveals a routine that types into the
        // wrong one: the field would then read "Bob".
        SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Alice"));
        const HWND view = FindWindowExA(profile, nullptr, "_AOL_View", nullptr);
        const std::string profile_text = TextOf(view);

        pointer.Place();
        const std::string got = Narrow(host::GetMemberProfile(L"Bob"));
        // `answer` is a plain char pointer, so the std::string is needed to compare the text and
        // not the addresses.
        const bool profiled = answer == std::string("view");
        EXPECT_EQ(got, profiled ? "Profile of Bob" : "< No Profile >") << answer;
        ASSERT_TRUE(host.WaitForHostLog("close Get a Member's Profile")) << answer;
        const std::vector<std::string> log = host.HostLog();
        EXPECT_EQ(Count(log, "close Get a Member's Profile"), 1) << answer;
        // With no profile the routine opens no profile window, so any close logged here would be
        // the user's; likewise, with a profile, any OK pressed would be on the user's box.
        EXPECT_EQ(Count(log, "close Member Profile"), profiled ? 1 : 0) << answer;
        EXPECT_EQ(Count(log, "press OK"), profiled ? 0 : 1) << answer;
        EXPECT_TRUE(IsWindow(box)) << answer;
        EXPECT_TRUE(IsWindow(request)) << answer;
        EXPECT_TRUE(IsWindow(profile)) << answer;
        EXPECT_EQ(TextOf(name), "Alice") << answer;
        EXPECT_EQ(TextOf(view), profile_text) << answer;
    }
}

TEST(UsersOwnWindows, MailPreferencesLeavesTheUsersWindowsAndTheirBoxesAlone) {
    StandinScenario s;
    s.windows = {Window("mail-preferences", "Mail Preferences"), Window("preferences", "Preferences")};
    s.settings = {{"accounts.delay", "400"}, {"mailprefs.checks", "101011"}};
    StandinHost host(s);
    const HWND preferences = DocumentWindow(host.frame(), "Preferences");
    const HWND mail = FindWindowA("_AOL_Modal", "Mail Preferences");
    ASSERT_TRUE(preferences && mail);
    PointerKept pointer;

    host::SetMailPreferences();
    ASSERT_TRUE(host.WaitForHostLog("close Preferences"));
    const std::vector<std::string> log = host.HostLog();
    // From 101011 the first and sixth go off and the second on, which gives 011010 in the
    // routine's own dialog, while the user's dialog must still show 101011 at the end.
    EXPECT_TRUE(InOrder(log, {"mail preferences 011010", "close Mail Preferences", "close Preferences"}));
    EXPECT_EQ(Count(log, "close Preferences"), 1);
    EXPECT_EQ(Count(log, "close Mail Preferences"), 1);
    EXPECT_TRUE(IsWindow(preferences));
    EXPECT_TRUE(IsWindow(mail));
    EXPECT_EQ(ChecksOf(mail), "101011");
}

}  // namespace
