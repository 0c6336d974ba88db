// How the stand-in answers what zandor's host routines do: keyword links,
// toolbar clicks, its message box and its top-level windows, driven from
// this process by class, caption and window messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "standin_driver.h"
#include "standin_windows.h"

namespace {

using testsupport::On;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using testsupport::StandinVanish;
using Strings = std::vector<std::string>;
using namespace standintest;

// Compared in full with the host's log, so it has to match the host's wording character for
// character.
constexpr const char* kHelpText = "This host is a stand-in for tests and demos: it has no help of its own.";

// #32770 is the system's dialog class. The search covers the whole desktop and not one process,
// which is why a test below also checks whose box it is.
HWND FindMessageBox() { return FindWindowA("#32770", "America Online"); }

// The n-th child of that class, 1 first, as the host routines count them.
HWND NthChild(HWND parent, const char* className, int n) {
    HWND child = FindWindowExA(parent, nullptr, className, nullptr);
    // The loop has to stop at null: FindWindowExA given a null child starts again at the first
    // one, so asking for the fourth of two would return a real but wrong window.
    for (int i = 1; i < n && child; ++i) child = FindWindowExA(parent, child, className, nullptr);
    return child;
}

// A press and a release, the left button or the space key, sent or posted.
void Press(HWND button, bool space, bool post) {
    // For the space key wp carries the key code; for the mouse the zero lParam passed below means
    // the point 0, 0 of the button's client area.
    const UINT down = space ? WM_KEYDOWN : WM_LBUTTONDOWN, up = space ? WM_KEYUP : WM_LBUTTONUP;
    const WPARAM wp = space ? VK_SPACE : 0;
    // A sent message returns after the host has handled it, while posted ones wait in the queue in
    // this order. Callers may check at once after a sent press but must wait after a posted one.
    for (const UINT msg : {down, up}) {
        if (post) {
            PostMessageA(button, msg, wp, 0);
        } else {
            SendMessageA(button, msg, wp, 0);
        }
    }
}

DWORD ProcessOf(HWND hwnd) {
    // Starting from 0 leaves a defined answer, one that matches no host, when the window is
    // already gone.
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    return process;
}

// The handler runs inside the sent Enter, so its window is there, or not,
// once the send returns. A link opened again brings its window back on top.
TEST(StandinKeyword, ALinkOpensItsWindowOnTopAndOtherTextOpensNothing) {
    StandinHost host;
    OpenKeyword(host, "test://room/Town Hall");
    std::vector<HWND> documents = Documents(host);
    // The list runs from the top window down, so the room just opened comes first.
    ASSERT_EQ(Captions(documents), (Strings{"Town Hall", "Room 1", "Welcome, Guest!"}));
    EXPECT_EQ(ChildClasses(documents[0]), ChildClasses(documents[1])) << "a room like any other";
    EXPECT_EQ(SendMessageA(MdiClient(host), WM_MDIGETACTIVE, 0, 0), reinterpret_cast<LRESULT>(documents[0]));

    SendChatLine(documents[0], "in the hall");
    ASSERT_TRUE(host.WaitForLines(2, 1)) << "a room opened later keeps the next record";
    EXPECT_EQ(host.ReceivedLines(2), Strings{"in the hall"});

    OpenKeyword(host, "nowhere at all");
    // A room link with no name opens nothing, so the count stays at three.
    OpenKeyword(host, "test://room/");
    EXPECT_EQ(Documents(host).size(), 3u);
    // Room 1 is brought to the front first; otherwise Town Hall would already be on top and the
    // check below could not tell whether the link raised it. The link then restores the order
    // saved in documents, and its capitals show that the scheme is matched in any case.
    SendMessageA(MdiClient(host), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(documents[1]), 0);
    OpenKeyword(host, "TEST://ROOM/Town Hall");
    EXPECT_EQ(Documents(host), documents) << "the open room comes back on top, no second one";

    // Each keyword is logged as typed, including the two that open nothing.
    EXPECT_EQ(host.HostLog(), (Strings{"keyword test://room/Town Hall", "keyword nowhere at all", "keyword test://room/",
                                       "keyword TEST://ROOM/Town Hall"}));
}

TEST(StandinToolbar, TenIconsAndAClickRunsItsIconsAction) {
    StandinScenario scenario;
    scenario.trace = true;
    StandinHost host(scenario);
    // Asking for the tenth icon proves there are at least ten, since NthChild gives null when it
    // runs out.
    ASSERT_NE(NthChild(Toolbar(host), "_AOL_Icon", 10), nullptr);

    // Sent and not posted, so a box opened by this icon would be up by the time of the next check.
    Press(NthChild(Toolbar(host), "_AOL_Icon", 4), false, false);
    EXPECT_EQ(FindMessageBox(), nullptr) << "icon 4 does nothing more";
    Press(NthChild(Toolbar(host), "_AOL_Icon", 9), false, true);
    // The click was posted, so nothing is certain until the host has logged the box.
    ASSERT_TRUE(host.WaitForHostLog(std::string("message box ") + kHelpText));
    EXPECT_EQ(host.HostLog(), (Strings{"toolbar 4", "toolbar 9", std::string("message box ") + kHelpText}));
    EXPECT_TRUE(testsupport::TraceMatches(
        {
            ">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#4 sent WM_LBUTTONDOWN 0 0",
            ">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#4 sent WM_LBUTTONUP 0 0",
            ">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#9 posted WM_LBUTTONDOWN 0 0",
            ">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#9 posted WM_LBUTTONUP 0 0",
        },
        host.Trace()));
}

TEST(StandinMessageBox, IsOursOwnedByTheFrameWithItsTextInTheSecondStatic) {
    // A byte outside ASCII, quotes, an ampersand and a line break all have to reach the control
    // unchanged. Static controls can treat an ampersand as a shortcut mark when drawing.
    const std::string text = "Room \"Caf\xE9\" is full & closed;\nplease try again later.";
    StandinHost host;
    OpenKeyword(host, "test://notice/" + text);
    HWND box = FindMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ProcessOf(box), host.processId());
    // An owned window is no child of the frame, but the system keeps it above its owner and
    // destroys it along with it.
    EXPECT_EQ(GetWindow(box, GW_OWNER), host.frame());
    EXPECT_TRUE(IsWindowVisible(box));
    // The order matters as well as the classes, since the text is looked up as the second Static.
    EXPECT_EQ(ChildClasses(box), (Strings{"Static", "Static", "Button"}));
    EXPECT_EQ(Text(NthChild(box, "Static", 2)), text);
    EXPECT_EQ(FindWindowExA(box, nullptr, "Button", "OK"), NthChild(box, "Button", 1));

    // The host keeps answering its other windows while the box is up.
    SendChatLine(Documents(host).at(0), "still here");
    ASSERT_TRUE(host.WaitForLines(1, 1));
}

// A setting makes the box answer in two steps: its text changes a while
// after it opens.
TEST(StandinMessageBox, AnAnswerInTwoStepsChangesTheTextLater) {
    StandinScenario scenario;
    scenario.settings = {{"notice.then", "Bob is online and able to receive messages."}};
    StandinHost host(scenario);
    OpenKeyword(host, "test://notice/Wait");
    // The inner search finds the first Static and the outer one goes on after it, which gives the
    // second, where the text is.
    HWND text = FindWindowExA(FindMessageBox(), FindWindowExA(FindMessageBox(), nullptr, "Static", nullptr), "Static",
                              nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Text(text), "Wait");
    // Polls for up to ten seconds instead of sleeping for a fixed time, because the moment of the
    // change is the host's to choose.
    EXPECT_TRUE(PollUntil(10000, [&] { return Text(text) != "Wait"; }));
    EXPECT_EQ(Text(text), scenario.settings[0].second);
    // Both texts are logged as a message box, though only one window was opened.
    EXPECT_EQ(host.HostLog(), (Strings{"keyword test://notice/Wait", "message box Wait",
                                       "message box " + scenario.settings[0].second}));
}

// Each way of pressing a button closes the box at once (a sent press) or
// soon (a posted one), and logs the button; a second press finds nothing.
TEST(StandinMessageBox, APressOnAButtonClosesTheBoxAndIsLogged) {
    struct Case {
        // What follows the last slash becomes the text of the box, and is cut out again below to
        // build the expected log.
        const char* link;
        // The ampersand of a shortcut is part of the caption, so it is needed both to find the
        // button and in the logged line.
        const char* button;
        bool space;
        bool post;
    };
    const Case cases[] = {
        {"test://notice/Sent space", "OK", true, false},
        {"test://notice/Posted space", "OK", true, true},
        {"test://question/Posted click", "&No", false, true},
        {"test://question/Sent click", "&Yes", false, false},
    };
    StandinScenario scenario;
    scenario.trace = true;
    // One host serves all the cases, so each box must be gone before the next opens; the log and
    // the trace are compared once at the end.
    StandinHost host(scenario);
    Strings log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        OpenKeyword(host, c.link);
        HWND box = FindMessageBox();
        ASSERT_NE(box, nullptr);
        HWND button = FindWindowExA(box, nullptr, "Button", c.button);
        ASSERT_NE(button, nullptr);
        Press(button, c.space, c.post);
        // Only a sent press can be checked here. After a posted one the box may still be open, and
        // the wait below covers both.
        if (!c.post) {
            EXPECT_FALSE(IsWindow(box)) << "gone once the sent press returns";
        }
        EXPECT_TRUE(WaitUntilGone(box));
        // The handle is dead by now, so this press reaches no window. The log and the trace below
        // hold a single press for each case, which is what proves it.
        Press(button, c.space, false);
        const std::string text = std::string(c.link).substr(std::string(c.link).rfind('/') + 1);
        log.insert(log.end(), {std::string("keyword ") + c.link, "message box " + text, std::string("press ") + c.button});
    }
    EXPECT_EQ(host.HostLog(), log);
    std::vector<testsupport::TracedMessage> boxTrace;
    for (const testsupport::TracedMessage& m : host.Trace()) {
        // The trace covers the whole host. The paths of the toolbar's controls start with ">", so
        // keeping those that start with the box's caption leaves the box's messages alone.
        if (m.window.rfind("America Online", 0) == 0) boxTrace.push_back(m);
    }
    // 32 is the code of the space key. Button#2 is "&No", the second button of the question; the
    // first of a class, such as "&Yes", carries no number.
    EXPECT_TRUE(testsupport::TraceMatches(
        {
            "America Online>Button sent WM_KEYDOWN 32",
            "America Online>Button sent WM_KEYUP 32",
            "America Online>Button posted WM_KEYDOWN 32",
            "America Online>Button posted WM_KEYUP 32",
            "America Online>Button#2 posted WM_LBUTTONDOWN 0 0",
            "America Online>Button#2 posted WM_LBUTTONUP 0 0",
            "America Online>Button sent WM_LBUTTONDOWN 0 0",
            "America Online>Button sent WM_LBUTTONUP 0 0",
        },
        boxTrace));
}

TEST(StandinMessageBox, ClosedWithoutAnAnswerItLogsTheClose) {
    StandinHost host;
    OpenKeyword(host, "test://question/Leave?");
    HWND box = FindMessageBox();
    ASSERT_NE(box, nullptr);
    PostMessageA(box, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntilGone(box));
    // The last line names the window closed, by its caption, where an answered box would have a
    // line for the button pressed.
    EXPECT_EQ(host.HostLog(), (Strings{"keyword test://question/Leave?", "message box Leave?", "close America Online"}));
}

// A kind that opens top-level is found by class and caption outside the MDI
// client; it is traced, misbehaves and closes as a document window does.
TEST(StandinTopLevel, AKindOpensAsItsOwnClassFoundByClassAndCaption) {
    StandinScenario scenario;
    scenario.trace = true;
    scenario.windows = {{"Notice", {}, "modal"}, {"Other", {}, "modal"}};
    // The same key is given twice on purpose: the later value has to win, as the check of the
    // static's text shows.
    scenario.settings = {{"modal.text", "first"}, {"modal.text", "Hello there"}};
    // A BM_GETCHECK sent to the icon of "Other" makes that window go away; "Notice" has no such
    // rule and stays open for the click.
    scenario.vanishes = {StandinVanish{false, On("Other>_AOL_Icon", "BM_GETCHECK")}};
    StandinHost host(scenario);
    HWND notice = FindWindowA("_AOL_Modal", "Notice");
    HWND other = FindWindowA("_AOL_Modal", "Other");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(ProcessOf(notice), host.processId());
    EXPECT_EQ(GetWindow(notice, GW_OWNER), host.frame());
    EXPECT_TRUE(IsWindowVisible(notice));
    // The same caption must not turn up among the MDI children, or the window would have been
    // opened as a document too.
    EXPECT_EQ(FindWindowExA(MdiClient(host), nullptr, "AOL Child", "Notice"), nullptr);
    EXPECT_EQ(Captions(Documents(host)), (Strings{"Room 1", "Welcome, Guest!"}));
    EXPECT_EQ(ChildClasses(notice), (Strings{"_AOL_Static", "_AOL_Icon"}));
    EXPECT_EQ(Text(FindWindowExA(notice, nullptr, "_AOL_Static", nullptr)), "Hello there") << "the last value given";

    // This message only asks for a state and would not close a window by itself, so the window
    // going away is the work of the vanish rule.
    SendMessageA(FindWindowExA(other, nullptr, "_AOL_Icon", nullptr), BM_GETCHECK, 0, 0);
    EXPECT_TRUE(WaitUntilGone(other)) << "closed on its message";
    Press(FindWindowExA(notice, nullptr, "_AOL_Icon", "OK"), false, true);
    EXPECT_TRUE(WaitUntilGone(notice));
    // Both ways of going are logged as a close. Unlike the message box, this kind logs no line for
    // the button that was pressed.
    EXPECT_EQ(host.HostLog(), (Strings{"close Other", "close Notice"}));
    // The 12 is the buffer size asked for: the 11 characters of "Hello there" and the ending null.
    EXPECT_TRUE(testsupport::TraceMatches(
        {
            "Notice>_AOL_Static sent WM_GETTEXTLENGTH",
            "Notice>_AOL_Static sent WM_GETTEXT 12 +",
            "Other>_AOL_Icon sent BM_GETCHECK",
            "Notice>_AOL_Icon posted WM_LBUTTONDOWN 0 0",
            "Notice>_AOL_Icon posted WM_LBUTTONUP 0 0",
        },
        host.Trace()));
}

// Windows the frame owns go with it at exit, without a close in the log.
TEST(StandinTopLevel, ClosingTheFrameWithTopLevelWindowsOpenEndsCleanly) {
    StandinScenario scenario;
    scenario.windows = {{"Notice", {}, "modal"}};
    StandinHost host(scenario);
    OpenKeyword(host, "test://notice/Bye");
    ASSERT_NE(FindMessageBox(), nullptr);
    // Stop gives an optional exit code, so an empty answer fails here just as a code other than 0
    // does.
    EXPECT_EQ(host.Stop(), std::optional<DWORD>(0));
    // Read after the host has ended, so the log can no longer grow and a late close line could not
    // be missed.
    EXPECT_EQ(host.HostLog(), (Strings{"keyword test://notice/Bye", "message box Bye"}));
}

}  // namespace
