// The stand-in misbehaving on request: each misbehaviour does what it says,
// seen from another process as zandor would see it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "standin_driver.h"
#include "standin_windows.h"

namespace {

using testsupport::After;
using testsupport::On;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using namespace standintest;

HWND Room(const StandinHost& host) { return FindWindowExA(MdiClient(host), nullptr, "AOL Child", "Room 1"); }

// A send that gives up after the time: true when the host answered. Under
// Wine the time bounds the send only for a message that needs no ANSI
// conversion (WM_GETTEXTLENGTH and LB_GETTEXTLEN do: they wait out a hang),
// so these tests ask with WM_NULL, WM_GETTEXT and list messages.
bool Answers(HWND hwnd, DWORD timeoutMs, UINT msg = WM_NULL, WPARAM wp = 0) {
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(hwnd, msg, wp, 0, SMTO_BLOCK, timeoutMs, &answer) != 0;
}

StandinScenario WithHang(testsupport::StandinWhen when, int forMs) {
    StandinScenario scenario;
    scenario.hangs = {{std::move(when), forMs}};
    return scenario;
}

TEST(StandinHang, AtATimeStopsAnsweringForItsSpanWithItsWindowsStillThere) {
    StandinHost host(WithHang(After(1500), 5000));
    HWND input = Input(Room(host));
    ASSERT_TRUE(PollUntil(15000, [&] { return !Answers(input, 300); })) << "the hang began";
    EXPECT_FALSE(Answers(input, 1000));
    EXPECT_FALSE(Answers(host.frame(), 300)) << "the whole host hangs";
    EXPECT_TRUE(IsWindow(input));
    EXPECT_TRUE(PollUntil(15000, [&] { return Answers(input, 1000); })) << "and answers again";
}

TEST(StandinHang, ForGoodUntilStopped) {
    StandinHost host(WithHang(After(500), -1));
    HWND input = Input(Room(host));
    ASSERT_TRUE(PollUntil(15000, [&] { return !Answers(input, 300); }));
    Sleep(2000);
    EXPECT_FALSE(Answers(input, 500));
    const DWORD start = GetTickCount();
    EXPECT_EQ(host.Stop(), std::nullopt) << "killed";
    EXPECT_LT(GetTickCount() - start, 8000u) << "without waiting out the close";
}

TEST(StandinHang, OnTheNthMessageAnswersItThenNoMore) {
    StandinHost host(WithHang(On("Room 1>_AOL_Listbox", "LB_GETITEMDATA", 2), -1));
    HWND list = MemberList(Room(host));
    EXPECT_TRUE(Answers(list, 5000, LB_GETCOUNT));
    EXPECT_TRUE(Answers(list, 5000, LB_GETITEMDATA, 0));
    EXPECT_TRUE(Answers(list, 5000, LB_GETITEMDATA, 1)) << "the trigger's own message is answered";
    EXPECT_FALSE(Answers(list, 1000, LB_GETCOUNT));
}

TEST(StandinSlow, AChosenControlAnswersEachMessageAfterItsDelayTheOthersAtOnce) {
    constexpr DWORD kDelayMs = 1500;
    StandinScenario scenario;
    scenario.slow = {{"Room 1>RICHCNTL#2", static_cast<int>(kDelayMs)}};
    StandinHost host(scenario);
    HWND room = Room(host);

    const DWORD start = GetTickCount();
    ASSERT_TRUE(Answers(Input(room), 20000, WM_GETTEXT));
    ASSERT_TRUE(Answers(Input(room), 20000, WM_GETTEXT));
    EXPECT_GE(GetTickCount() - start, 2 * kDelayMs - 100);
    EXPECT_TRUE(Answers(View(room), kDelayMs - 500, WM_GETTEXT)) << "the view is not slow";
}

TEST(StandinVanish, ExitsOnTheNthMessageOnceItIsAnswered) {
    StandinScenario scenario;
    scenario.vanishes = {{true, On("Room 1>_AOL_Listbox", "LB_GETITEMDATA", 3)}};
    StandinHost host(scenario);
    HWND list = MemberList(Room(host));
    for (WPARAM i = 0; i < 3; ++i) EXPECT_TRUE(Answers(list, 5000, LB_GETITEMDATA, i)) << i;
    ASSERT_TRUE(host.WaitForExit(10000));
    EXPECT_EQ(host.ExitCode(), std::optional<DWORD>(3));
    EXPECT_FALSE(IsWindow(list));
}

TEST(StandinVanish, ClosesAWindowAtATimeOrOnAMessageAndGoesOn) {
    StandinScenario scenario;
    scenario.windows = {{"Upper", {}}, {"Lower", {}}};
    scenario.vanishes = {{false, After(1000)}, {false, On("Lower>RICHCNTL#2", "WM_CHAR")}};
    scenario.vanishes[0].when.window = "Upper";
    StandinHost host(scenario);
    HWND upper = FindWindowExA(MdiClient(host), nullptr, "AOL Child", "Upper");
    HWND lower = FindWindowExA(MdiClient(host), nullptr, "AOL Child", "Lower");

    EXPECT_TRUE(WaitUntilGone(upper, 15000));
    SendChatLine(lower, "last words");
    EXPECT_TRUE(WaitUntilGone(lower));
    EXPECT_EQ(host.ReceivedLines(2), std::vector<std::string>{"last words"}) << "the line was taken first";
    EXPECT_EQ(host.HostLog(), (std::vector<std::string>{"close Upper", "close Lower"}));
    EXPECT_TRUE(Answers(host.frame(), 5000)) << "the host goes on";
}

TEST(StandinLie, LengthsAreWhatTheLieSaysAndTextsNeverLonger) {
    StandinScenario scenario;
    scenario.lies = {
        {"Room 1>_AOL_Listbox", "length", 100000},
        {"Room 1>RICHCNTL#2", "length", 2147483647},
        {"Room 1>RICHCNTL", "length", -1},
    };
    StandinHost host(scenario);
    HWND room = Room(host);
    HWND list = MemberList(room);
    SetText(Input(room), "typed");

    // Asked in UTF-16 the lie comes through as it is; an ANSI caller under
    // Wine gets a length worked out from the text instead (and must not ask
    // a length of 2^31 - 1: Wine's conversion never comes back).
    EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 0, 0), 100000);
    EXPECT_EQ(SendMessageW(Input(room), WM_GETTEXTLENGTH, 0, 0), 2147483647);
    EXPECT_EQ(SendMessageW(View(room), WM_GETTEXTLENGTH, 0, 0), -1);
    std::wstring text(64, L'?');
    EXPECT_EQ(SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&text[0])), 5);
    EXPECT_EQ(text.substr(0, 6), std::wstring(L"Guest\0", 6)) << "the true text";
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 4) << "other messages are answered truly";
    EXPECT_TRUE(Answers(host.frame(), 5000));
}

// Asked as zandor asks, in ANSI: the text read after the length is longer
// than the length said. The host writes no more than the buffer sized by its
// last answer, so it lives on.
TEST(StandinLie, OverlongItemsOutgrowTheLengthJustSaid) {
    StandinScenario scenario;
    scenario.windows = {{"Write Mail", {}, "compose"}};
    scenario.lies = {
        {"Room 1>_AOL_Listbox", "overlong", 50000},
        {"Write Mail>_AOL_Combobox>ComboBox", "overlong", 50000},
    };
    StandinHost host(scenario);
    HWND compose = FindWindowExA(MdiClient(host), nullptr, "AOL Child", "Write Mail");
    HWND combo = FindWindowExA(FindWindowExA(compose, nullptr, "_AOL_Combobox", nullptr), nullptr, "ComboBox", nullptr);
    struct Case {
        HWND box;
        UINT length, text;
    };
    const Case cases[] = {{MemberList(Room(host)), LB_GETTEXTLEN, LB_GETTEXT}, {combo, CB_GETLBTEXTLEN, CB_GETLBTEXT}};
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {
            const LRESULT said = SendMessageA(c.box, c.length, 0, 0);
            ASSERT_GT(said, 0);
            std::vector<char> buffer(4u << 20, 'X');
            const LRESULT got = SendMessageA(c.box, c.text, 0, reinterpret_cast<LPARAM>(buffer.data()));
            const size_t written = buffer.size() - static_cast<size_t>(std::find_if(buffer.rbegin(), buffer.rend(),
                                                                                     [](char b) { return b != 'X'; }) -
                                                                        buffer.rbegin());
            EXPECT_GT(got, said) << "round " << round;
            // Under Wine the text comes in UTF-16, two bytes a character.
            EXPECT_GT(written, 2 * static_cast<size_t>(said) + 2) << "round " << round;
        }
    }
    EXPECT_TRUE(Answers(host.frame(), 5000));
}

TEST(StandinLie, MemberEntriesWithGarbageItemDataOrRecordPointers) {
    StandinScenario scenario;
    scenario.members = std::vector<std::string>{"!data=0xDEADBEEF", "!pointer=4096"};
    StandinHost host(scenario);
    HWND list = MemberList(Room(host));
    EXPECT_EQ(static_cast<std::uint32_t>(SendMessageA(list, LB_GETITEMDATA, 0, 0)), 0xDEADBEEFu);
    const auto record = static_cast<std::uintptr_t>(SendMessageA(list, LB_GETITEMDATA, 1, 0));
    HANDLE process = OpenProcess(PROCESS_VM_READ, FALSE, host.processId());
    ASSERT_NE(process, nullptr);
    std::uint32_t pointer = 0;
    SIZE_T got = 0;
    EXPECT_TRUE(ReadProcessMemory(process, reinterpret_cast<LPCVOID>(record + 24), &pointer, sizeof pointer, &got));
    CloseHandle(process);
    EXPECT_EQ(pointer, 4096u);
}

}  // namespace
