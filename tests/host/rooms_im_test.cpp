// Entering rooms, the owner notice and instant messages, against the
// stand-in host: what reaches the host (its log and its windows) and what
// the routines report.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/chat.h"
#include "host_fixture.h"
#include "platform/host/message.h"
#include "platform/host/window.h"
#include "util/wait.h"
#include "util/window_text.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;
using hosttest::Window;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using Clock = std::chrono::steady_clock;
using Strings = std::vector<std::string>;

// A limit no routine here may reach unless it waits for nothing.
constexpr auto kLongLimit = 60s;
// Used with the limit above: a wait that missed its event would last 60 s, so a run under 15 s was
// ended by the event, even on a slow machine.
constexpr auto kQuick = 15s;

bool Logged(const StandinHost& host, const std::string& line) {
    // The log is taken once, as both iterators must belong to the same vector.
    const Strings log = host.HostLog();
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Counts whole lines that are equal to `line`. The log only grows while a host runs, so a test
// that shares one host between steps compares the count before and after a step.
int CountLogged(const StandinHost& host, const std::string& line) {
    const Strings log = host.HostLog();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// The log lines that begin with `prefix`, in order.
Strings LoggedStarting(const StandinHost& host, const std::string& prefix) {
    Strings found;
    for (const std::string& line : host.HostLog()) {
        // Searching backwards from position 0 can match only at the start of the line, so a prefix
        // further inside does not count.
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

// Anything `run` finds out leaves it through its captures. A wait limit set inside `run` ends with
// it, so it does not reach the checks that follow.
std::chrono::milliseconds Lasted(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// The screen name is fixed because the host writes it before the user's own lines in a
// conversation, which the reply test compares.
StandinScenario WithSettings(std::vector<std::pair<std::string, std::string>> settings) {
    StandinScenario s;
    s.screenName = "Tester";
    s.settings = std::move(settings);
    return s;
}

TEST(RoomEntry, EachRoomLinkOpensItsRoomWhichEndsTheWait) {
    struct Row {
        void (*enter)(const std::wstring&);
        const char* link;
    };
    const Row rows[] = {
        {host::EnterRoomA, "host:rooms/public/"},
        {host::EnterRoomB, "host:rooms/member/"},
        {host::EnterRoomC, "host:rooms/private/"},
    };
    util::ScopedWaitLimit limit(kLongLimit);
    // The host takes a while, so the wait is a real one.
    StandinHost host(WithSettings({{"room.delay", "300"}}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link);
        row.enter(L"Town Hall");
        // Differs from the room's caption in case and blanks. Both must be compared as "townhall",
        // or the wait would run to its limit.
        std::wstring name = L" TOWN  hall";
        std::wstring returned;
        EXPECT_LT(Lasted([&] { returned = host::WaitForRoom(name); }), kQuick);
        EXPECT_EQ(name, L"townhall") << "normalised in place";
        EXPECT_EQ(returned, L"townhall");
        // The caption keeps its case and its blank: only the caller's string is normalised, not
        // what went to the host.
        EXPECT_EQ(util::GetWindowCaption(host::FindChatRoom()), L"Town Hall");
        EXPECT_TRUE(Logged(host, std::string("keyword ") + row.link + "Town Hall"));
        // Without this the next row would start in Town Hall already, and its wait would end at
        // once without the row's own link having opened anything.
        host::EnterRoomA(L"Room 1");  // back to the first room for the next row
        // WaitForRoom rewrites its argument, so it needs a variable and cannot take the literal.
        std::wstring first = L"Room 1";
        host::WaitForRoom(first);
    }
}

TEST(RoomEntry, WaitForRoomInTheRoomAlreadyReturnsAfterOnePass) {
    util::ScopedWaitLimit limit(kLongLimit);
    StandinScenario s;
    s.windows = {Window("room", "Caf\xE9 Lobby")};
    StandinHost host(s);
    std::wstring name = L"cAF\u00C9lobby ";
    EXPECT_LT(Lasted([&] { host::WaitForRoom(name); }), kQuick);
    EXPECT_EQ(name, L"caf\u00E9lobby");
    EXPECT_TRUE(LoggedStarting(host, "press").empty());
}

// The host's box with an OK button that came after the entry ends the wait,
// also when it came before the wait began, and is pressed until it has
// gone; a box without one does not, and stays.
TEST(RoomEntry, TheHostsAnswerToTheEntryEndsTheWaitAndIsDismissed) {
    // `dismissed` picks the wait limit as well as the checks: a box that should end the wait gets
    // the long limit, one that should not gets a second.
    struct Row {
        const char* what;
        std::string delay;
        std::function<void()> enter;
        bool dismissed;
    };
    const Row rows[] = {
        {"a full room, the box inside the entry", "0", [] { host::EnterRoomB(L"Crowded"); }, true},
        {"a full room, the box during the wait", "200", [] { host::EnterRoomB(L"Crowded"); }, true},
        {"a question has no OK", "200",
         [] {
             // The entry comes first so that the question is newer than it, as the box of a full
             // room would be; only the missing OK button sets it apart. The wait below is for
             // "Crowded", so reaching "Elsewhere" does not end it either.
             host::EnterRoomA(L"Elsewhere");
             host::OpenKeyword(L"test://question/Are you sure?");
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinHost host(WithSettings({{"room.full", "Crowded"}, {"room.delay", row.delay}}));
        row.enter();
        std::wstring name = L"Crowded";
        const auto lasted = Lasted([&] {
            // With the long limit, a box that was overlooked shows up as a run of 60 s. With 1000
            // ms, the row that has to wait to the end stays short.
            util::ScopedWaitLimit limit(row.dismissed ? kLongLimit : 1000ms);
            host::WaitForRoom(name);
        });
        EXPECT_EQ(name, L"crowded");
        if (row.dismissed) {
            EXPECT_LT(lasted, kQuick);
            EXPECT_EQ(host::FindMessageBox(), 0u);
            // The routine goes on pressing until the box has gone, yet the host takes just one
            // press, as the first closes the box.
            EXPECT_EQ(CountLogged(host, "press OK"), 1);
        } else {
            EXPECT_GE(lasted, 900ms) << "it waited for its limit";
            EXPECT_NE(host::FindMessageBox(), 0u);
        }
        // Holds for every row: dismissing the box ends the wait but does not put the user into the
        // room.
        EXPECT_NE(util::GetWindowCaption(host::FindChatRoom()), L"Crowded") << "no such room came";
    }
}

TEST(RoomEntry, ARoomThatNeverComesEndsAtTheLimit) {
    StandinHost host;
    std::wstring name = L"No Such Room";
    const auto lasted = Lasted([&] {
        util::ScopedWaitLimit limit(1000ms);
        host::WaitForRoom(name);
    });
    // 100 ms of slack below the limit, for the grain of the timers.
    EXPECT_GE(lasted, 900ms);
    EXPECT_LT(lasted, kQuick);
    // The name is normalised in place also when the wait fails, so a caller cannot tell success
    // from the string.
    EXPECT_EQ(name, L"nosuchroom");
}

TEST(RoomOwnerNotice, GoesIntoTheReadOnlyViewOfTheFrontWindowOnly) {
    struct Row {
        const char* what;
        std::vector<testsupport::StandinWindow> windows;
        Strings views;  // the host's "view" events
    };
    // The first window listed is the one in front. The notice takes two writes, an empty text and
    // then the words, so each view that gets it logs two events. In the second row the front
    // window has no such view, and the room behind it is left alone. The third row shows that the
    // front window need not be a room.
    const Row rows[] = {
        {"a room in front", {Window("room", "Lobby")}, {"view Lobby: ", "view Lobby: Pelk owns this room now"}},
        {"an instant message in front", {Window("im", "Instant Message From: Ann"), Window("room", "Lobby")}, {}},
        {"an instant message with a view in front",
         {Window("im", "Instant Message From: Ann", {"richcntlreadonly"}), Window("room", "Lobby")},
         {"view Instant Message From: Ann: ", "view Instant Message From: Ann: Pelk owns this room now"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinScenario s;
        s.windows = row.windows;
        StandinHost host(s);
        host::ShowRoomOwnerNotice();
        EXPECT_EQ(LoggedStarting(host, "view "), row.views);
        EXPECT_TRUE(host.ReceivedLines(1).empty()) << "nothing goes to the room";
    }
}

// Who is online, how the host answers the question, and whether the
// window shows all its icons at once.
TEST(IsMemberOnline, ReadsTheHostsAnswerThenPressesOkAndClosesTheWindow) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> settings;
        bool online;
    };
    // In the two rows with a first text, "One moment" stands in the box for 600 ms before the real
    // answer. A routine that judged the first text it saw would call Ann offline in both, and the
    // online row would fail.
    const Row rows[] = {
        {"online", {{"im.online", "Bo, Ann"}}, true},
        {"offline", {{"im.online", "Bo"}}, false},
        {"a short text first, then online",
         {{"im.online", "Ann"}, {"sendim.answer.first", "One moment"}, {"sendim.answer.ms", "600"}}, true},
        {"a short text first, then offline",
         {{"sendim.answer.first", "One moment"}, {"sendim.answer.ms", "600"}}, false},
        {"the answer comes late", {{"im.online", "Ann"}, {"sendim.answer.ms", "500"}}, true},
        {"the icons come late", {{"im.online", "Ann"}, {"sendim.icons.ms", "600"}}, true},
    };
    util::ScopedWaitLimit limit(kLongLimit);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinScenario s = WithSettings(row.settings);
        // The trace is what tells which icon was clicked; the host's log does not show it.
        s.trace = true;
        StandinHost host(s);
        // Starts as the opposite of what the row expects, so the check can pass only on the value
        // the call returned.
        bool online = !row.online;
        EXPECT_LT(Lasted([&] { online = host::IsMemberOnline(L"Ann"); }), kQuick);
        EXPECT_EQ(online, row.online);
        EXPECT_TRUE(Logged(host, "keyword host:im/send/Ann"));
        // The answer's box is pressed exactly once: it is not left open, and no second box is
        // answered.
        EXPECT_EQ(CountLogged(host, "press OK"), 1);
        EXPECT_TRUE(host.WaitForHostLog("close Send Instant Message"));
        EXPECT_TRUE(testsupport::WaitFor([] { return host::FindSendImWindow() == 0 && host::FindMessageBox() == 0; },
                                         10000));
        // Only the tenth icon is ever clicked, never one of the first three
        // that a search for the tenth finds while the window has fewer.
        Strings clicks;
        for (const auto& m : host.Trace()) {
            // Only the press of a click is taken, not its release, so each click counts once. The
            // OK button is pressed by key messages and does not appear here.
            if (m.message == "WM_LBUTTONDOWN") clicks.push_back(m.window);
        }
        EXPECT_EQ(clicks, Strings{"Send Instant Message>_AOL_Icon#10"});
    }
}

TEST(SendIm, SendsToTheAddressAndAnswersTheHostsBox) {
    struct Row {
        const char* what;
        std::function<void()> run;
        Strings events;  // the host's log from the keyword on, less "message box" lines
        // Empty by default, so that only the row with late icons needs to give any.
        std::vector<std::pair<std::string, std::string>> settings = {};
    };
    // The events are compared as a whole and in order, so an extra press, a second message or a
    // window left open fails the row. The "press OK" appears only for the unknown name. The rows
    // that turn messages on or off address the message to a command word instead of a member, with
    // the member's name after a comma where there is one.
    const Row rows[] = {
        // Nothing is clicked until the window holds its ninth icon.
        {"the icons come late", [] { host::SendIm(L"Ann", L"hi"); },
         {"keyword host:im/send/Ann", "im Ann: hi", "close Send Instant Message"},
         {{"sendim.icons.ms", "600"}}},
        {"to a member online", [] { host::SendIm(L"Ann", L"hello there"); },
         {"keyword host:im/send/Ann", "im Ann: hello there", "close Send Instant Message"}},
        {"to an unknown name", [] { host::SendIm(L"Nobody", L"hello"); },
         {"keyword host:im/send/Nobody", "im Nobody: hello", "press OK", "close Send Instant Message"}},
        {"ImsOn", host::ImsOn, {"keyword host:im/send/$IM_ON", "im $IM_ON: =)", "ims on", "close Send Instant Message"}},
        {"ImsOff", host::ImsOff,
         {"keyword host:im/send/$IM_OFF", "im $IM_OFF: =)", "ims off", "close Send Instant Message"}},
        {"ImsOnFor", [] { host::ImsOnFor(L"Ann Lee"); },
         {"keyword host:im/send/$IM_ON, Ann Lee", "im $IM_ON, Ann Lee: =)", "ims on Ann Lee",
          "close Send Instant Message"}},
        {"ImsOffFor", [] { host::ImsOffFor(L"Ann Lee"); },
         {"keyword host:im/send/$IM_OFF, Ann Lee", "im $IM_OFF, Ann Lee: =)", "ims off Ann Lee",
          "close Send Instant Message"}},
    };
    util::ScopedWaitLimit limit(kLongLimit);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto settings = row.settings;
        // Ann is signed on in every row and Nobody in none, which is what makes the host answer
        // the one message with a box and take the other silently.
        settings.emplace_back("im.online", "Ann");
        StandinHost host(WithSettings(settings));
        EXPECT_LT(Lasted(row.run), kQuick);
        // The close is posted, so the routine may return before the host has logged it. Once this
        // last event is there, the log can be compared.
        ASSERT_TRUE(host.WaitForHostLog(row.events.back()));
        Strings events;
        for (const std::string& line : host.HostLog()) {
            if (line.rfind("message box ", 0) != 0) events.push_back(line);
        }
        EXPECT_EQ(events, row.events);
        // Logged as they go, the windows may still be going.
        EXPECT_TRUE(testsupport::WaitFor([] { return host::FindSendImWindow() == 0 && host::FindMessageBox() == 0; },
                                         10000));
    }
}

// With no host nothing comes: each wait ends at the limit, as if nothing
// had come.
TEST(NoHost, TheRoutinesReturnAtTheLimit) {
    // The limit holds for each wait and not for the test as a whole: the routines below may each
    // use it up, and their sum must still stay under kQuick.
    util::ScopedWaitLimit limit(500ms);
    // Starts as true, so the false checked below comes from the routine.
    bool online = true;
    std::wstring name = L"Town Hall";
    const auto lasted = Lasted([&] {
        host::SendIm(L"Ann", L"hello");
        online = host::IsMemberOnline(L"Ann");
        host::WaitForRoom(name);
        host::ShowRoomOwnerNotice();
        host::SendImReply(L"hello");
    });
    EXPECT_FALSE(online);
    // The name is normalised although there is no host to compare it with.
    EXPECT_EQ(name, L"townhall");
    EXPECT_LT(lasted, kQuick);
}

TEST(InstantMessageWindow, ReadsTheConversationAndRepliesInIt) {
    // The backslashes are doubled, so the setting carries the two characters \t and \r, and the
    // host turns them into a tab and a carriage return. Each line of a conversation is the sender,
    // a colon, a tab, a blank, the text and a carriage return.
    StandinScenario s = WithSettings({{"im.conversation", "Ann:\\t hi there\\rAnn:\\t how are you?\\r"}});
    s.windows = {Window("im", "Instant Message From: Ann")};
    StandinHost host(s);
    EXPECT_EQ(host::GetImText(), L"Ann:\t hi there\rAnn:\t how are you?\r");
    EXPECT_EQ(host::GetImSender(), L"Ann");
    // Only the text of the last line: the sender, the tab and blank after it, and the closing
    // carriage return are cut off.
    EXPECT_EQ(host::GetLastImMessage(), L"how are you?");
    host::SendImReply(L"fine, thanks");
    EXPECT_EQ(host::GetImText(), L"Ann:\t hi there\rAnn:\t how are you?\rTester:\t fine, thanks\r");
    // The last message is the last line whoever wrote it, so after a reply it is the user's own.
    EXPECT_EQ(host::GetLastImMessage(), L"fine, thanks");
}

TEST(InstantMessageWindow, WithoutOneNothingIsReadOrSent) {
    StandinScenario s;
    s.trace = true;
    StandinHost host(s);
    EXPECT_EQ(host::GetImText(), L"");
    EXPECT_EQ(host::GetImSender(), L"");
    EXPECT_EQ(host::GetLastImMessage(), L"");
    host::SendImReply(L"anyone?");
    // A posted message is traced only once the host has taken it. Without this time, a stray one
    // could arrive after the check.
    testsupport::PumpMessagesFor(200);
    // The trace is empty for the reads as well: with no window found, none of the routines sends
    // anything.
    EXPECT_TRUE(host.Trace().empty());
}

// When no answer comes, or the window never gets its icons, IsMemberOnline
// answers false, presses nothing and still closes the window it opened.
TEST(IsMemberOnline, ClosesItsWindowAlsoWhenItGivesUp) {
    struct Row {
        const char* what;
        std::pair<std::string, std::string> setting;
    };
    // Both delays are 100 s against a limit of 500 ms, so neither can end in time. In the first
    // row the routine gives up before it can ask, in the second after it has asked.
    const Row rows[] = {
        {"the window never gets ready", {"sendim.icons.ms", "100000"}},
        {"no answer comes", {"sendim.answer.ms", "100000"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Ann is signed on, so a false answer means the routine gave up and not that the host
        // called her offline.
        StandinHost host(WithSettings({{"im.online", "Ann"}, row.setting}));
        bool online = true;
        const auto lasted = Lasted([&] {
            util::ScopedWaitLimit limit(500ms);
            online = host::IsMemberOnline(L"Ann");
        });
        EXPECT_FALSE(online);
        EXPECT_LT(lasted, kQuick);
        EXPECT_TRUE(host.WaitForHostLog("close Send Instant Message"));
        EXPECT_TRUE(testsupport::WaitFor([] { return host::FindSendImWindow() == 0; }, 10000));
        EXPECT_TRUE(LoggedStarting(host, "press").empty());
    }
}

// Once the host logs one "press OK" more than `before`, and no more.
testing::AssertionResult PressedOnce(const StandinHost& host, int before) {
    // The result is not looked at: if no press comes in time, the count below is 0 and the failure
    // prints the log.
    testsupport::WaitFor([&] { return CountLogged(host, "press OK") > before; }, 10000);
    // Time for a second press to reach the log, or a routine that pressed twice could pass as one
    // that pressed once.
    testsupport::PumpMessagesFor(100);
    const int presses = CountLogged(host, "press OK") - before;
    if (presses == 1) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure() << presses << " presses; the host's log:";
    for (const std::string& line : host.HostLog()) failure << "\n  " << line;
    return failure;
}

// A dialog of this test's process captioned as the host's box, with an
// "OK" button: another program's box. It counts each press or close.
class ForeignBox {
public:
    // The window has the class and caption of the host's box, and differs from it in the process
    // that owns it. A routine that searched by name alone would find it.
    ForeignBox() {
        const HINSTANCE self = GetModuleHandleA(nullptr);
        box_ = CreateWindowExA(0, "#32770", "America Online", WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 240, 120,
                               nullptr, nullptr, self, nullptr);
        ok_ = CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 40, 75, 23, box_, nullptr,
                              self, nullptr);
        // The count is shared by all objects of the class, so each new box starts it again. Only
        // one may be in use at a time.
        touches_ = 0;
        box_proc_ = Subclass(box_, BoxProc);
        ok_proc_ = Subclass(ok_, OkProc);
    }
    ForeignBox(const ForeignBox&) = delete;
    ForeignBox& operator=(const ForeignBox&) = delete;
    // Destroying the box also destroys its button, which is its child.
    ~ForeignBox() { DestroyWindow(box_); }
    HWND box() const { return box_; }
    static int touches() { return touches_; }

private:
    static WNDPROC Subclass(HWND window, WNDPROC proc) {
        // The call returns the procedure that was in place before, which the new one must pass its
        // messages on to.
        return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
    }
    static LRESULT CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        // A button tells its parent of a click by WM_COMMAND, so a press counts here even if it
        // reached the button by a way OkProc does not watch.
        if (msg == WM_CLOSE || msg == WM_COMMAND) ++touches_;
        return CallWindowProcA(box_proc_, hwnd, msg, wp, lp);
    }
    static LRESULT CALLBACK OkProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        // Both ways of pressing are watched, by key and by mouse. One press can count several
        // times, which does no harm as the test asks only whether the count is 0.
        if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) ++touches_;
        return CallWindowProcA(ok_proc_, hwnd, msg, wp, lp);
    }
    HWND box_ = nullptr, ok_ = nullptr;
    // A window procedure is a plain function without an object, so what it needs is static.
    static inline WNDPROC box_proc_ = nullptr, ok_proc_ = nullptr;
    static inline int touches_ = 0;
};

// The user's own window of each kind these routines open or wait for, open
// before they run; every routine must leave it as it was: its text, its
// state, open. One kind at a time: a routine that took the first box it
// found would find only the newest. (The host opens each new Send Instant
// Message window behind the window in front, so a routine that took the
// first one it found would fill the user's.)
TEST(UsersOwnWindows, ComeOutOfEachRoutineUntouched) {
    struct Opened {
        // Runs after each routine, so it must only look and leave the window as it is for the next
        // one.
        std::function<void(const StandinHost&)> untouched;
        std::function<void()> close;  // as the user closes it in the end
    };
    struct Kind {
        const char* what;
        std::function<Opened()> open;
    };
    // A host box of the user's, open before: still there means unpressed.
    auto host_box = [](const wchar_t* keyword, const std::string& text) {
        // Everything is captured by copy, as the returned function is called after host_box has
        // returned.
        return [=]() -> Opened {
            host::OpenKeyword(keyword);
            HWND box = nullptr;
            // The search goes by class and caption alone. It finds the right box because the kind
            // before has waited until its own was gone.
            EXPECT_TRUE(testsupport::WaitFor([&] { return (box = FindWindowA("#32770", "America Online")) != nullptr; },
                                             10000));
            return {[box, text](const StandinHost& h) {
                        EXPECT_TRUE(IsWindow(box)) << "the user's box is open";
                        EXPECT_EQ(util::GetControlText(platform::FindNthChildWindow(hosttest::H(box), "Static", 2)),
                                  std::wstring(text.begin(), text.end()));
                        // Looks for presses of buttons whose text begins with an ampersand, such
                        // as the question's "&No". "press OK" is not ruled out here, as the
                        // routines press OK in boxes of their own.
                        EXPECT_TRUE(LoggedStarting(h, "press &").empty());
                    },
                    [box] {
                        PostMessageA(box, WM_CLOSE, 0, 0);
                        EXPECT_TRUE(testsupport::WaitForWindowGone(box, 10000));
                    }};
        };
    };
    const Kind kinds[] = {
        {"a Send Instant Message window with a draft",
         []() -> Opened {
             host::OpenKeyword(L"host:im/send/Bo");
             platform::HostWindow window = 0;
             EXPECT_TRUE(testsupport::WaitFor([&] { return (window = host::FindSendImWindow()) != 0; }, 10000));
             // The user works in it: in front.
             const HWND hwnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
             // The window is an MDI child, so its parent is asked to activate it. With
             // "sendim.behind" set below, new windows then open behind this one.
             SendMessageA(GetParent(hwnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd), 0);
             const platform::HostWindow draft = platform::FindNthChildWindow(window, "RICHCNTL", 1);
             // The draft is the mark to look for: a routine that filled the first message window
             // it found would overwrite it, and the address "Bo" with it.
             EXPECT_TRUE(platform::SendSetText(draft, L"a draft for Bo"));
             return {[window, draft](const StandinHost& h) {
                         EXPECT_TRUE(platform::WindowExists(window)) << "the user's window is open";
                         EXPECT_EQ(util::GetControlText(draft), L"a draft for Bo");
                         EXPECT_EQ(util::GetControlText(platform::FindNthChildWindow(window, "_AOL_Edit", 1)), L"Bo");
                         EXPECT_TRUE(LoggedStarting(h, "im Bo").empty()) << "nothing sent from it";
                     },
                     [hwnd] {
                         PostMessageA(hwnd, WM_CLOSE, 0, 0);
                         EXPECT_TRUE(testsupport::WaitForWindowGone(hwnd, 10000));
                     }};
         }},
        {"an old box of the host's, saying someone is online",
         host_box(L"test://notice/Zed is online and able to receive instant messages.",
                  "Zed is online and able to receive instant messages.")},
        {"the host's save question", host_box(L"test://question/Save your changes?", "Save your changes?")},
        {"a box of another program captioned as the host's",
         []() -> Opened {
             // Both functions below hold the box, so it lives as long as the Opened that carries
             // them.
             auto box = std::make_shared<ForeignBox>();
             return {[box](const StandinHost&) {
                         testsupport::PumpMessagesFor(100);  // what was posted to it arrives
                         EXPECT_TRUE(IsWindow(box->box()));
                         EXPECT_EQ(ForeignBox::touches(), 0) << "never pressed or closed";
                     },
                     [box] { DestroyWindow(box->box()); }};
         }},
    };
    struct Routine {
        const char* what;
        std::function<void(const std::wstring& room)> run;
        std::function<void(const StandinHost&, const std::wstring& room, int presses_before)> expect;
    };
    // Each routine must also do its own work, since one that did nothing would leave the user's
    // windows untouched too. Cy is not signed on, so a routine that read the old box about Zed
    // being online would answer true and fail.
    const Routine routines[] = {
        {"SendIm to a member online", [](const std::wstring&) { host::SendIm(L"Ann", L"hello"); },
         [](const StandinHost& h, const std::wstring&, int) { EXPECT_TRUE(Logged(h, "im Ann: hello")); }},
        {"SendIm to a name not signed on", [](const std::wstring&) { host::SendIm(L"Nobody", L"hi"); },
         [](const StandinHost& h, const std::wstring&, int presses) {
             EXPECT_TRUE(Logged(h, "im Nobody: hi"));
             EXPECT_TRUE(PressedOnce(h, presses)) << "its own box, its press posted";
         }},
        {"IsMemberOnline",
         [](const std::wstring&) { EXPECT_FALSE(host::IsMemberOnline(L"Cy")) << "from the host's new answer"; },
         [](const StandinHost& h, const std::wstring&, int presses) { EXPECT_TRUE(PressedOnce(h, presses)); }},
        {"a room that comes",
         [](const std::wstring& room) {
             host::EnterRoomA(room);
             std::wstring name = room;
             host::WaitForRoom(name);
         },
         [](const StandinHost&, const std::wstring& room, int) {
             EXPECT_EQ(util::GetWindowCaption(host::FindChatRoom()), room);
         }},
        {"a full room",
         [](const std::wstring&) {
             host::EnterRoomB(L"Crowded");
             std::wstring name = L"Crowded";
             host::WaitForRoom(name);
         },
         [](const StandinHost& h, const std::wstring&, int presses) { EXPECT_TRUE(PressedOnce(h, presses)); }},
    };
    util::ScopedWaitLimit limit(kLongLimit);
    // One host serves every kind and routine, so its log keeps growing, and presses are counted
    // from the number before each routine.
    StandinHost host(
        WithSettings({{"im.online", "Ann"}, {"room.full", "Crowded"}, {"room.delay", "300"}, {"sendim.behind", "1"}}));
    int n = 0;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // The room must be a new one for each kind, "Town Hall 1", then "Town Hall 2" and so on.
        // With one name for all, the user would be in it already from the kind before, and the
        // wait would end without a room having come.
        const std::wstring room = L"Town Hall " + std::to_wstring(++n);
        const Opened opened = kind.open();
        for (const Routine& routine : routines) {
            SCOPED_TRACE(routine.what);
            const int presses = CountLogged(host, "press OK");
            EXPECT_LT(Lasted([&] { routine.run(room); }), kQuick) << "it found its own window or box";
            routine.expect(host, room, presses);
            // Checked after each routine and not once at the end, so that a failure carries the
            // name of the routine that caused it.
            opened.untouched(host);
        }
        // Each way of closing leaves the window gone before the next kind opens its own, which
        // keeps it to one kind at a time.
        opened.close();
    }
}

// Captions and button texts are found as the search by window name finds
// them, in any letter case; only the host's own process has the host's box.
TEST(WindowNames, MatchWithoutRegardToLetterCase) {
    const HINSTANCE self = GetModuleHandleA(nullptr);
    const auto make = [&](const char* cls, const char* text, HWND parent) {
        // Without a parent the window is a top-level popup, otherwise a child. Neither is made
        // visible, so the searches must find hidden windows as well.
        return CreateWindowExA(0, cls, text, parent ? WS_CHILD : WS_POPUP, 0, 0, 80, 30, parent, nullptr, self,
                               nullptr);
    };
    HWND box = make("#32770", "AMERICA online", nullptr);
    HWND ok = make("Button", "ok", box);
    HWND no = make("Button", "&NO", box);
    const platform::HostWindow b = hosttest::H(box);
    struct Row {
        const char* what;
        platform::HostWindow found, expected;
    };
    // The box itself serves as the list of windows that were open before, which the search has to
    // pass over even though all else matches.
    const std::vector<platform::HostWindow> none, skip_box = {b};
    const std::uint32_t self_id = GetCurrentProcessId();
    // The searches run while this array is built, so all three windows must exist by now. The row
    // with "America Online!" shows that the whole caption must match and not just its beginning.
    const Row rows[] = {
        {"the box by its caption", platform::FindTopWindowWithText("#32770", L"America Online"), b},
        {"... of this process", platform::FindTopWindowOfProcess("#32770", L"America Online", self_id, none), b},
        {"... not of another", platform::FindTopWindowOfProcess("#32770", L"America Online", self_id + 4, none), 0},
        {"... not when open before", platform::FindTopWindowOfProcess("#32770", L"America Online", self_id, skip_box),
         0},
        {"another caption", platform::FindTopWindowWithText("#32770", L"America Online!"), 0},
        {"its OK", host::FindMessageBoxOk(b), hosttest::H(ok)},
        {"its &No", platform::FindChildWindowWithText(b, 0, "Button", "&No"), hosttest::H(no)},
    };
    for (const Row& row : rows) EXPECT_EQ(row.found, row.expected) << row.what;
    DestroyWindow(box);
}

}  // namespace
