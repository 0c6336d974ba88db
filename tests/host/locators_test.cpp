// The locators of the host's windows, against the stand-in host.
#include <gtest/gtest.h>

#include <chrono>

#include "host/chat.h"
#include "host_fixture.h"
#include "util/wait.h"
#include "util/window_text.h"

namespace {

using hosttest::Window;
using testsupport::StandinHost;
using testsupport::StandinScenario;

std::wstring CaptionOf(platform::HostWindow w) { return util::GetWindowCaption(w); }

TEST(Locators, EachFinderTakesTheFirstOfItsKindInZOrder) {
    StandinScenario s;
    // Each kind is listed twice, the A windows before the B ones, so a finder that took the last
    // match would give a B caption.
    for (const char* which : {"A", "B"}) {
        s.windows.push_back(Window("welcome", std::string("Welcome, Name") + which + "!"));
        s.windows.push_back(Window("im", std::string("Instant Message From: ") + which));
        s.windows.push_back(Window("compose", std::string("Write Mail ") + which));
        s.windows.push_back(Window("mail", std::string("Mail ") + which));
        s.windows.push_back(Window("member", std::string("Member") + which));
    }
    StandinHost host(s);
    EXPECT_EQ(host::GetScreenName(), L"NameA");
    EXPECT_EQ(CaptionOf(host::FindImWindow()), L"Instant Message From: A");
    EXPECT_EQ(CaptionOf(host::FindSendNowWindow()), L"Write Mail A");
    EXPECT_EQ(CaptionOf(host::FindReadMailWindow()), L"Mail A");
    EXPECT_EQ(CaptionOf(host::FindMemberWindow()), L"MemberA");
    EXPECT_NE(host::FindChatRoom(), 0u) << "the default room is there too";
}

TEST(Locators, NothingOpenOrNoHostFindsNothing) {
    {
        StandinScenario s;
        s.noRoom = true;
        s.noWelcome = true;
        StandinHost host(s);
        EXPECT_EQ(host::GetScreenName(), L"");
        EXPECT_EQ(host::FindImWindow(), 0u);
        EXPECT_EQ(host::FindSendNowWindow(), 0u);
        EXPECT_EQ(host::FindReadMailWindow(), 0u);
        EXPECT_EQ(host::FindMemberWindow(), 0u);
    }
    EXPECT_EQ(host::GetScreenName(), L"") << "no host at all";
    EXPECT_EQ(host::FindImWindow(), 0u);
    // No check follows: the test passes as long as the call returns with no host there.
    host::OpenKeyword(L"nowhere");  // goes to window 0
}

TEST(Locators, AnUnrecognisedWelcomeIsPassedOver) {
    StandinScenario s;
    s.screenName = "Real";
    // The blank in front moves the greeting off the first position, so this caption does not count
    // and the search goes on to Real.
    s.windows = {Window("welcome", " Welcome, Fake!")};  // the default welcome is left out once one is given
    s.windows.push_back(Window("welcome", "Welcome, Real!"));
    StandinHost host(s);
    EXPECT_EQ(host::GetScreenName(), L"Real");
}

// The caption tests alone are tables in the native criteria tests.
TEST(Locators, InstantMessageMustStandAtPositionOneToThree) {
    StandinScenario s;
    // Counting from 1, the phrase stands at 4 after "abc" and at 3 after two blanks, so the
    // captions lie on either side of the limit.
    s.windows = {Window("im", "abcInstant Message From: Four"), Window("im", "  Instant Message From: Three")};
    StandinHost host(s);
    EXPECT_EQ(CaptionOf(host::FindImWindow()), L"  Instant Message From: Three");
}

TEST(Locators, AReadMailWindowHasOneRichTextAndNoComboBox) {
    StandinScenario s;
    // Plain comes last, behind windows with a combo box, a font combo or a second rich text and
    // two windows of other kinds, so it is found only if all of those are refused.
    s.windows = {Window("mail", "With combo", {"_AOL_Combobox"}), Window("mail", "With font combo", {"_AOL_FontCombo"}),
                 Window("mail", "Two texts", {"RICHCNTL"}), Window("im", "Instant Message From: X"),
                 Window("compose", "Write Mail"), Window("mail", "Plain")};
    StandinHost host(s);
    EXPECT_EQ(CaptionOf(host::FindReadMailWindow()), L"Plain");
}

TEST(Locators, AChatRoomNeedsEachOfItsFourControlClasses) {
    for (const char* missing : {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
        StandinScenario s;
        s.windows = {Window("room", std::string("Without ") + missing), Window("room", "Complete")};
        // Only the first room loses the class; the complete one behind it shows that the search
        // goes on after a refusal.
        s.windows[0].omit = {missing};
        StandinHost host(s);
        EXPECT_EQ(CaptionOf(host::FindChatRoom()), L"Complete") << "a room without " << missing << " is passed over";
    }
}

TEST(Locators, AMemberWindowNeedsTwoIcons) {
    StandinScenario s;
    s.windows = {Window("member", "No icons"), Window("member", "Complete")};
    s.windows[0].omit = {"_AOL_Icon"};
    StandinHost host(s);
    EXPECT_EQ(CaptionOf(host::FindMemberWindow()), L"Complete");
}

TEST(Locators, CloseMailWindowsClosesComposeAndReadMailOnly) {
    StandinScenario s;
    // Two mail windows with an instant message between them show that closing goes on past the
    // first match and steps over other kinds.
    s.windows = {Window("compose", "Write Mail"), Window("mail", "Mail 1"), Window("im", "Instant Message From: X"),
                 Window("mail", "Mail 2")};
    StandinHost host(s);
    host::CloseMailWindows();
    EXPECT_EQ(host::FindSendNowWindow(), 0u);
    EXPECT_EQ(host::FindReadMailWindow(), 0u);
    EXPECT_NE(host::FindImWindow(), 0u);
    EXPECT_NE(host::FindChatRoom(), 0u);
    for (const char* closed : {"close Write Mail", "close Mail 1", "close Mail 2"}) {
        EXPECT_TRUE(host.WaitForHostLog(closed)) << closed;
    }
}

TEST(Locators, CloseMailWindowsWithNothingOpenReturnsAfterOnePass) {
    StandinHost host;
    const auto start = std::chrono::steady_clock::now();
    {
        // The limit is far above the 10 seconds allowed below, so a wait that ran to its limit
        // could not pass for a quick return.
        util::ScopedWaitLimit limit(std::chrono::seconds(60));
        host::CloseMailWindows();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "it did not wait for its limit";
    EXPECT_NE(host::FindChatRoom(), 0u);
}

TEST(Locators, OpenKeywordFillsTheKeywordBox) {
    StandinHost host;
    host::OpenKeyword(L"Caf\u00E9 Lobby");
    // The innermost call runs first, so the path goes from the frame through both toolbars and the
    // combo box to its Edit.
    const HWND box = FindWindowExA(
        FindWindowExA(FindWindowExA(FindWindowExA(host.frame(), nullptr, "AOL Toolbar", nullptr), nullptr,
                                    "_AOL_Toolbar", nullptr),
                      nullptr, "_AOL_Combobox", nullptr),
        nullptr, "Edit", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(util::GetControlText(hosttest::H(box)).find(L"Caf\u00E9 Lobby"), std::wstring::npos);
}

}  // namespace
