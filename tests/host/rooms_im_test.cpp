// Entering rooms, the owner notice and instant messages, against the
// stand-in host: what reaches the host (its log and its windows) and what
// the routines report.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/chat.h"
#include "host_fixture.h"
#include "platform/host/message.h"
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
constexpr auto kQuick = 15s;

bool Logged(const StandinHost& host, const std::string& line) {
    const Strings log = host.HostLog();
    return std::find(log.begin(), log.end(), line) != log.end();
}

int CountLogged(const StandinHost& host, const std::string& line) {
    const Strings log = host.HostLog();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// The log lines that begin with `prefix`, in order.
Strings LoggedStarting(const StandinHost& host, const std::string& prefix) {
    Strings found;
    for (const std::string& line : host.HostLog()) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

std::chrono::milliseconds Lasted(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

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
        std::wstring name = L" TOWN  hall";
        std::wstring returned;
        EXPECT_LT(Lasted([&] { returned = host::WaitForRoom(name); }), kQuick);
        EXPECT_EQ(name, L"townhall") << "normalised in place";
        EXPECT_EQ(returned, L"townhall");
        EXPECT_EQ(util::GetWindowCaption(host::FindChatRoom()), L"Town Hall");
        EXPECT_TRUE(Logged(host, std::string("keyword ") + row.link + "Town Hall"));
        host::EnterRoomA(L"Room 1");  // back to the first room for the next row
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

// A box with an OK button ends the wait, whoever opened it, and is pressed
// until it has gone; a box without one does not, and stays.
TEST(RoomEntry, TheHostsMessageBoxEndsTheWaitAndIsDismissed) {
    struct Row {
        const char* what;
        std::function<void()> before;
        bool dismissed;
    };
    const Row rows[] = {
        {"a box already open", [] { host::OpenKeyword(L"test://notice/Something happened"); }, true},
        {"a full room", [] { host::EnterRoomB(L"Crowded"); }, true},
        {"a question has no OK", [] { host::OpenKeyword(L"test://question/Are you sure?"); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinHost host(WithSettings({{"room.full", "Crowded"}, {"room.delay", "200"}}));
        row.before();
        std::wstring name = L"Crowded";
        const auto lasted = Lasted([&] {
            util::ScopedWaitLimit limit(row.dismissed ? kLongLimit : 1000ms);
            host::WaitForRoom(name);
        });
        EXPECT_EQ(name, L"crowded");
        if (row.dismissed) {
            EXPECT_LT(lasted, kQuick);
            EXPECT_EQ(host::FindMessageBox(), 0u);
            EXPECT_EQ(CountLogged(host, "press OK"), 1);
        } else {
            EXPECT_GE(lasted, 900ms) << "it waited for its limit";
            EXPECT_NE(host::FindMessageBox(), 0u);
        }
        EXPECT_EQ(util::GetWindowCaption(host::FindChatRoom()), L"Room 1") << "no room came";
    }
}

TEST(RoomEntry, ARoomThatNeverComesEndsAtTheLimit) {
    StandinHost host;
    std::wstring name = L"No Such Room";
    const auto lasted = Lasted([&] {
        util::ScopedWaitLimit limit(1000ms);
        host::WaitForRoom(name);
    });
    EXPECT_GE(lasted, 900ms);
    EXPECT_LT(lasted, kQuick);
    EXPECT_EQ(name, L"nosuchroom");
}

TEST(RoomOwnerNotice, GoesIntoTheReadOnlyViewOfTheFrontWindowOnly) {
    struct Row {
        const char* what;
        std::vector<testsupport::StandinWindow> windows;
        Strings views;  // the host's "view" events
    };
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
        s.trace = true;
        StandinHost host(s);
        bool online = !row.online;
        EXPECT_LT(Lasted([&] { online = host::IsMemberOnline(L"Ann"); }), kQuick);
        EXPECT_EQ(online, row.online);
        EXPECT_TRUE(Logged(host, "keyword host:im/send/Ann"));
        EXPECT_EQ(CountLogged(host, "press OK"), 1);
        EXPECT_TRUE(host.WaitForHostLog("close Send Instant Message"));
        EXPECT_TRUE(testsupport::WaitFor([] { return host::FindSendImWindow() == 0 && host::FindMessageBox() == 0; },
                                         10000));
        // Only the tenth icon is ever clicked, never one of the first three
        // that a search for the tenth finds while the window has fewer.
        Strings clicks;
        for (const auto& m : host.Trace()) {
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
        std::vector<std::pair<std::string, std::string>> settings = {};
    };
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
        settings.emplace_back("im.online", "Ann");
        StandinHost host(WithSettings(settings));
        EXPECT_LT(Lasted(row.run), kQuick);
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
    util::ScopedWaitLimit limit(500ms);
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
    EXPECT_EQ(name, L"townhall");
    EXPECT_LT(lasted, kQuick);
}

TEST(InstantMessageWindow, ReadsTheConversationAndRepliesInIt) {
    StandinScenario s = WithSettings({{"im.conversation", "Ann:\\t hi there\\rAnn:\\t how are you?\\r"}});
    s.windows = {Window("im", "Instant Message From: Ann")};
    StandinHost host(s);
    EXPECT_EQ(host::GetImText(), L"Ann:\t hi there\rAnn:\t how are you?\r");
    EXPECT_EQ(host::GetImSender(), L"Ann");
    EXPECT_EQ(host::GetLastImMessage(), L"how are you?");
    host::SendImReply(L"fine, thanks");
    EXPECT_EQ(host::GetImText(), L"Ann:\t hi there\rAnn:\t how are you?\rTester:\t fine, thanks\r");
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
    testsupport::PumpMessagesFor(200);
    EXPECT_TRUE(host.Trace().empty());
}

}  // namespace
