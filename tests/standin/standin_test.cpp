// The stand-in host driven from this process, as zandor drives the host:
// by class names and window messages across processes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "standin_driver.h"

namespace {

using testsupport::ChildProcess;
using testsupport::DefaultStandinExe;
using testsupport::StandinHost;
using testsupport::StandinScenario;

const char* const kRoomClasses[] = {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};

HWND MdiClient(const StandinHost& host) { return FindWindowExA(host.frame(), nullptr, "MDIClient", nullptr); }

// The MDI children of class "AOL Child", in the order a search finds them.
std::vector<HWND> Rooms(const StandinHost& host) {
    std::vector<HWND> rooms;
    HWND room = nullptr;
    while ((room = FindWindowExA(MdiClient(host), room, "AOL Child", nullptr)) != nullptr) rooms.push_back(room);
    return rooms;
}

std::string Caption(HWND hwnd) {
    char buffer[256] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

// Read with WM_GETTEXT, as zandor reads a window of another program.
std::string Text(HWND hwnd) {
    const auto length = SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const auto got = SendMessageA(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data(), static_cast<size_t>(got));
}

HWND View(HWND room) { return FindWindowExA(room, nullptr, "RICHCNTL", nullptr); }
HWND Input(HWND room) { return FindWindowExA(room, View(room), "RICHCNTL", nullptr); }

void SetText(HWND hwnd, const std::string& text) {
    SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// What zandor does to post a line: the text into the input box, then Enter.
void SendChatLine(HWND room, const std::string& text) {
    SetText(Input(room), text);
    SendMessageA(Input(room), WM_CHAR, 13, 0);
}

TEST(StandinChatRoom, RecordsEachSentLineByteForByte) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') everyByte += static_cast<char>(b);
    }
    const std::vector<std::string> lines = {
        "< font . face=\"tahoma\">< font . color=#000099>\x95< font . color=#000001> <b>z\xE5Ndor</b> r\xE5nd\xF8m:",
        "a\\b \\n not a break",
        "two\nlines",
        "  blanks kept  ",
        everyByte,
    };
    StandinHost host({"Tester", {}, false});
    ASSERT_EQ(GetACP(), 1252u) << "the ANSI page decides every byte here";
    const std::vector<HWND> rooms = Rooms(host);
    ASSERT_EQ(rooms.size(), 1u);

    for (const std::string& line : lines) SendChatLine(rooms[0], line);

    ASSERT_TRUE(host.WaitForLines(1, lines.size()));
    EXPECT_EQ(host.ReceivedLines(1), lines);
    EXPECT_EQ(Text(Input(rooms[0])), "") << "the box is emptied for the next line";
    EXPECT_NE(Text(View(rooms[0])).find("Tester: " + lines[0]), std::string::npos) << "the view shows the line";
}

TEST(StandinChatRoom, RecordEscapesBreaksAndBackslashes) {
    StandinHost host;
    SendChatLine(Rooms(host).at(0), "a\\b\nc");
    ASSERT_TRUE(host.WaitForLines(1, 1));
    EXPECT_EQ(host.RecordBytes(1), "a\\\\b\\nc\n");
}

TEST(StandinChatRoom, SetTextReplacesWhatTheBoxHeld) {
    StandinHost host;
    HWND room = Rooms(host).at(0);
    for (char c : std::string("typed")) SendMessageA(Input(room), WM_CHAR, static_cast<WPARAM>(c), 0);
    SetText(Input(room), "first");
    SendChatLine(room, "second");
    // A person typing and pressing Enter sends what they typed.
    for (char c : std::string("hi all\r")) SendMessageA(Input(room), WM_CHAR, static_cast<WPARAM>(c), 0);

    ASSERT_TRUE(host.WaitForLines(1, 2));
    EXPECT_EQ(host.ReceivedLines(1), (std::vector<std::string>{"second", "hi all"}));
}

TEST(StandinChatRoom, ViewIsTheFirstRichTextAndReadOnly) {
    StandinHost host;
    HWND room = Rooms(host).at(0);
    ASSERT_NE(View(room), nullptr);
    ASSERT_NE(Input(room), nullptr);
    EXPECT_TRUE(GetWindowLongA(View(room), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(GetWindowLongA(Input(room), GWL_STYLE) & ES_READONLY);
    EXPECT_EQ(FindWindowExA(room, Input(room), "RICHCNTL", nullptr), nullptr);

    HWND members = FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
    ASSERT_NE(members, nullptr);
    EXPECT_GE(SendMessageA(members, LB_GETCOUNT, 0, 0), 2);
}

TEST(StandinRooms, FirstListedIsFirstInZOrderAndEachKeepsItsOwnRecord) {
    StandinHost host({"", {{"Room A", {}}, {"Room B", {}}, {"Room C", {}}}, false});
    const std::vector<HWND> rooms = Rooms(host);
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(Caption(rooms[0]), "Room A");
    EXPECT_EQ(Caption(rooms[1]), "Room B");
    EXPECT_EQ(Caption(rooms[2]), "Room C");

    SendChatLine(rooms[1], "to B");
    SendChatLine(rooms[0], "to A");
    ASSERT_TRUE(host.WaitForLines(1, 1));
    ASSERT_TRUE(host.WaitForLines(2, 1));
    EXPECT_EQ(host.ReceivedLines(1), std::vector<std::string>{"to A"});
    EXPECT_EQ(host.ReceivedLines(2), std::vector<std::string>{"to B"});
    EXPECT_EQ(host.ReceivedLines(3), std::vector<std::string>{});
}

TEST(StandinRooms, OmitLeavesOutExactlyThatClass) {
    StandinScenario scenario;
    for (const char* cls : kRoomClasses) scenario.rooms.push_back({std::string("No ") + cls, {cls}});
    scenario.rooms.push_back({"Full", {}});
    StandinHost host(scenario);
    const std::vector<HWND> rooms = Rooms(host);
    ASSERT_EQ(rooms.size(), scenario.rooms.size());

    for (size_t i = 0; i < rooms.size(); ++i) {
        for (const char* cls : kRoomClasses) {
            const bool omitted = !scenario.rooms[i].omit.empty() && scenario.rooms[i].omit[0] == cls;
            EXPECT_EQ(FindWindowExA(rooms[i], nullptr, cls, nullptr) == nullptr, omitted)
                << Caption(rooms[i]) << ", class " << cls;
        }
    }
}

TEST(StandinFrame, NoRoomLeavesAnEmptyMdiClient) {
    StandinHost host({"", {}, true});
    ASSERT_NE(MdiClient(host), nullptr);
    EXPECT_EQ(FindWindowExA(MdiClient(host), nullptr, "AOL Child", nullptr), nullptr);
}

TEST(StandinFrame, HasMenuBarToolbarIconsAndKeywordBox) {
    StandinHost host;
    EXPECT_NE(GetMenu(host.frame()), nullptr);
    HWND toolbar = FindWindowExA(FindWindowExA(host.frame(), nullptr, "AOL Toolbar", nullptr), nullptr,
                                 "_AOL_Toolbar", nullptr);
    ASSERT_NE(toolbar, nullptr);
    int icons = 0;
    for (HWND icon = nullptr; (icon = FindWindowExA(toolbar, icon, "_AOL_Icon", nullptr)) != nullptr;) ++icons;
    EXPECT_GE(icons, 2);
    HWND keyword = FindWindowExA(FindWindowExA(toolbar, nullptr, "_AOL_Combobox", nullptr), nullptr, "Edit", nullptr);
    ASSERT_NE(keyword, nullptr);
    SetText(keyword, "keyword");
    EXPECT_EQ(Text(keyword), "keyword");
}

TEST(StandinFrame, ClosingTheFrameEndsTheProgramCleanly) {
    StandinHost host;
    EXPECT_EQ(host.Stop(), std::optional<DWORD>(0));
}

TEST(StandinCommandLine, BadArgumentsExitWithCode2) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--room"},
        {"--screen-name", ""},
        {"--room", "Room A:omit=_AOL_Nothing"},
        {"--no-room", "--room", "Room A"},
        {"--record", "Z:\\no\\such\\folder\\here"},
    };
    for (const auto& args : cases) {
        ChildProcess child = ChildProcess::Start(DefaultStandinExe(), args);
        ASSERT_TRUE(child.WaitForExit(testsupport::kStandinStartTimeoutMs)) << args[0];
        EXPECT_EQ(child.ExitCode(), std::optional<DWORD>(2)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

}  // namespace
