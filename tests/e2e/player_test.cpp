// The song list, the player, the play modes, the idler, the handle and the
// advertisement, end to end: the real zandor.exe plays generated MP3s through
// MCI, and the stand-in host's chat room records every announcement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win/test_hooks.h"
#include "child_process.h"
#include "platform/ui/zandor_ids.h"
#include "standin_driver.h"
#include "zandor_driver.h"

namespace {

using testsupport::StandinHost;

const std::string kMedia = testsupport::ToWindowsPath(ZANDOR_TEST_MEDIA_DIR);

// The length is checked first because the subtraction would wrap around when the tail is longer
// than the string.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The end of a song's line, byte for byte. The label brings its own colon where it has one:
// "play'n:" does, "repeat'n" does not.
std::string FileTail(const char* label, const std::string& file) {
    return std::string("< font . color=#000001> <b>< font . color=#000099>") + label + "</b>< font . color=#000001> " + file;
}
const std::string kRandomLabel = "rand\xF8m:";

// Each test starts with no settings file and a folder of two short songs, and writes the settings
// it needs before it starts the program. The host is declared before the program, so it is there
// for the first line and, as locals are destroyed in reverse, still there for the last.
struct Player : ::testing::Test {
    std::string dir;  // a directory with exactly a.mp3 and b.mp3 (1 s each)

    void SetUp() override {
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        // GetTempPath ends its result with a backslash, so the name is appended directly.
        dir = std::string(tmp) + "zandor-two-songs";
        // The result is not checked because a folder left by a broken-off run will do; the copies
        // below overwrite what is in it.
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA((kMedia + "\\one.mp3").c_str(), (dir + "\\a.mp3").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA((kMedia + "\\two.mp3").c_str(), (dir + "\\b.mp3").c_str(), FALSE));
        e2e::RemoveSettings();
    }
    void TearDown() override {
        DeleteFileA((dir + "\\a.mp3").c_str());
        DeleteFileA((dir + "\\b.mp3").c_str());
        // Works only on an empty folder, so both songs have to be deleted first.
        RemoveDirectoryA(dir.c_str());
        e2e::RemoveSettings();
    }
    // Lines after the engaged one.
    static std::vector<std::string> After(const StandinHost& host) {
        // Index 0 here is index 1 of what the host received, and the size is one less than the
        // counts given to WaitForLines.
        auto lines = host.ReceivedLines(1);
        if (!lines.empty()) lines.erase(lines.begin());
        return lines;
    }
};

TEST_F(Player, ListShowsOnlyMp3FilesInAnyCase) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", kMedia}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    HWND list = app.control(platform::kIdMp3List);
    std::vector<std::wstring> names;
    for (LRESULT i = 0, n = SendMessageW(list, LB_GETCOUNT, 0, 0); i < n; ++i) {
        wchar_t name[MAX_PATH] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
        names.emplace_back(name);
    }
    // Not note.txt, not the directory sub.mp3.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"LOUD.MP3", L"one.mp3", L"three.mp3", L"two.mp3", L"with space.mp3"}));
    // The engaged line carries the number of songs, which has to agree with the five names in the
    // list.
    EXPECT_TRUE(EndsWith(host.ReceivedLines(1).at(0), "<b>5</b>< font . color=#000001>]"));
}

TEST_F(Player, PlayThenEndWithNoModeThenStop) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    app.ClickLabel(platform::kIdPlayButton);  // nothing current: nothing happens
    app.SelectEntry(0);
    app.ClickLabel(platform::kIdPlayButton);
    ASSERT_TRUE(host.WaitForLines(1, 2));
    // Well past the one-second song, so a line posted at its end would arrive before STOP's and
    // upset the checks below.
    e2e::PumpFor(2500);  // the file ends; with no mode nothing follows
    // STOP still names the file although it has already played to its end.
    app.ClickLabel(platform::kIdStopButton);
    ASSERT_TRUE(host.WaitForLines(1, 3));
    const auto lines = After(host);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(EndsWith(lines[0], FileTail("play'n:", "a.mp3"))) << lines[0];
    EXPECT_TRUE(EndsWith(lines[1], FileTail("stop'd:", "a.mp3"))) << lines[1];
}

TEST_F(Player, RepeatModeReplaysUntilStopAndStopNeverTriggersTheEnd) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}, {"Repeat Mode", "on"}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    app.ActivateEntry(1);
    // Four lines are the engaged one, the play line and two repeats.
    ASSERT_TRUE(host.WaitForLines(1, 4, 20000));  // playing, then two repeats
    // Taken before the click, so a repeat can still slip in and fill this place: with 4 lines the
    // wait is for a fifth, which may be a repeat, and STOP's line is then the sixth. That is why
    // the size check below is "at least", and why the wait after it matters.
    const size_t stopped_at = host.ReceivedLines(1).size() + 1;
    app.ClickLabel(platform::kIdStopButton);
    ASSERT_TRUE(host.WaitForLines(1, stopped_at));
    // Longer than the song, so an end-of-file event wrongly raised by the stop has time to show up
    // as a line after it.
    e2e::PumpFor(2500);
    const auto lines = After(host);
    ASSERT_GE(lines.size() + 1, stopped_at);
    ASSERT_TRUE(EndsWith(lines.back(), FileTail("stop'd:", "b.mp3")))
        << "a line after STOP means the stop raised the end-of-file event: " << lines.back();
    EXPECT_TRUE(EndsWith(lines[0], FileTail("play'n:", "b.mp3"))) << lines[0];
    // Everything between the play line and the stop line must be a repeat. Adding to i, rather
    // than subtracting from the size, avoids wrapping below zero.
    for (size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(EndsWith(lines[i], FileTail("repeat'n", "b.mp3"))) << i << ": " << lines[i];
    EXPECT_TRUE(EndsWith(lines.back(), FileTail("stop'd:", "b.mp3"))) << lines.back();
}

TEST_F(Player, RandomModeAndRandomLabelPickTheSecondOfTwo) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}, {"Random Mode", "on"}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    app.ClickLabel(platform::kIdRandom);  // nothing plays: announce, then open
    ASSERT_TRUE(host.WaitForLines(1, 2));
    app.ClickLabel(platform::kIdRandom);  // plays: stop, open, announce
    // The fourth line comes from no click: it is the random mode choosing again when the song
    // ends.
    ASSERT_TRUE(host.WaitForLines(1, 4, 20000));  // and the random rule at the end
    const size_t stopped_at = host.ReceivedLines(1).size() + 1;
    app.ClickLabel(platform::kIdStopButton);
    ASSERT_TRUE(host.WaitForLines(1, stopped_at));
    const auto lines = After(host);
    // All lines but the last carry the random label, so this also shows that the stop inside the
    // second RANDOM click is not announced.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(EndsWith(lines[i], FileTail(kRandomLabel.c_str(), "b.mp3"))) << i << ": " << lines[i];
    EXPECT_TRUE(EndsWith(lines.back(), FileTail("stop'd:", "b.mp3"))) << lines.back();
    // The list's selection follows the pick; row 1 is b.mp3.
    EXPECT_EQ(SendMessageW(app.control(platform::kIdMp3List), LB_GETCURSEL, 0, 0), 1);
}

TEST_F(Player, TogglesWriteTheirSettingsInOrder) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    struct Step {
        int item;
        const char* repeat;
        const char* random;
        bool repeat_checked, random_checked;
    };
    // The steps run on one program, each from the state the one before left, so their order
    // matters.
    const Step steps[] = {
        {platform::kIdRandomMp3s, "off", "on", false, true},   // random on: repeat's off first
        {platform::kIdRepeatMp3s, "on", "off", true, false},   // repeat on turns random off
        {platform::kIdRepeatMp3s, "off", "off", false, false}, // repeat off
    };
    for (const auto& s : steps) {
        // SendMessage returns only when the window has handled the command, so the stored settings
        // and check marks can be read at once, without polling.
        SendMessageW(app.window(), WM_COMMAND, MAKEWPARAM(s.item, 0), 0);
        EXPECT_EQ(e2e::StoredSetting("Repeat Mode"), s.repeat) << s.item;
        EXPECT_EQ(e2e::StoredSetting("Random Mode"), s.random) << s.item;
        EXPECT_EQ(app.IsChecked(platform::kIdRepeatMp3s), s.repeat_checked);
        EXPECT_EQ(app.IsChecked(platform::kIdRandomMp3s), s.random_checked);
    }
    EXPECT_EQ(host.ReceivedLines(1).size(), 1u) << "toggles post nothing";
}

TEST_F(Player, EditDirectoryCancelEmptyUnreadableAndGood) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    // The whole file is compared later, so a rewrite of any setting by the three refused answers
    // would be noticed, not just a changed directory.
    const std::string before = e2e::ReadSettingsFileBytes();
    HWND list = app.control(platform::kIdMp3List);

    app.Choose(platform::kIdEditDir);
    e2e::AnswerInputBox(L"Input Directory", L"ignored", false);  // Cancel
    app.Choose(platform::kIdEditDir);
    e2e::AnswerInputBox(L"Input Directory", L"", true);  // empty OK
    app.Choose(platform::kIdEditDir);
    e2e::AnswerInputBox(L"Input Directory", L"C:\\no\\such\\folder", true);
    HWND notice = e2e::WaitForDialog(L"z\u00E5Ndor [mif] v1");
    ASSERT_NE(notice, nullptr) << "an unreadable directory is reported";
    // Posted, so the test does not wait inside the notice's own handling.
    PostMessageW(notice, WM_COMMAND, IDOK, 0);
    e2e::PumpFor(300);
    EXPECT_EQ(e2e::ReadSettingsFileBytes(), before);
    // Still the two songs of the old folder: the list is not emptied by a directory that cannot be
    // read.
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);

    app.Choose(platform::kIdEditDir);
    // Typed with a backslash at the end, which the stored setting must not have.
    e2e::AnswerInputBox(L"Input Directory", std::wstring(kMedia.begin(), kMedia.end()) + L"\\", true);
    // A good directory posts no line, so there is nothing to wait for but time.
    e2e::PumpFor(500);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(e2e::StoredSetting("Directory"), kMedia) << "stored as the list reports it";
    EXPECT_EQ(host.ReceivedLines(1).size(), 1u) << "nothing is announced";
}

TEST_F(Player, EditHandleCancelPostsNothingAndBlanksAreKept) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}, {"Handle", "old"}});
    {
        e2e::ZandorApp app;
        ASSERT_TRUE(host.WaitForLines(1, 1));
        app.Choose(platform::kIdEditHandle);
        e2e::AnswerInputBox(L"Edit Handle", L"ignored", false);
        e2e::PumpFor(300);
        EXPECT_EQ(host.ReceivedLines(1).size(), 1u);
        EXPECT_EQ(e2e::StoredSetting("Handle"), "old");

        app.Choose(platform::kIdEditHandle);
        // The two leading blanks are the point here, and the letter outside ASCII must reach the
        // chat as the single byte E5.
        e2e::AnswerInputBox(L"Edit Handle", L"  Sp\u00E5ced", true);
        ASSERT_TRUE(host.WaitForLines(1, 2));
        // Three blanks: one belongs to the line's format and two to the handle. The literal is
        // split after \xE5 because the c, e and d that follow are hex digits and would be read as
        // part of the escape.
        EXPECT_TRUE(EndsWith(host.ReceivedLines(1).at(1),
                             "<b>handle changed to:</b>< font . color=#000099>   Sp\xE5" "ced"));
        EXPECT_EQ(app.ControlText(platform::kIdHandleLabel), L"  Sp\u00E5ced");
        // The advertisement has to use the new handle at once, blanks included, and the count of
        // the two listed songs.
        app.Choose(platform::kIdAdv);
        ASSERT_TRUE(host.WaitForLines(1, 3));
        EXPECT_NE(host.ReceivedLines(1).at(2).find("#000099>  Sp\xE5" "ced< font"), std::string::npos);
        EXPECT_NE(host.ReceivedLines(1).at(2).find("<b>mp3s</b>[<b>< font . color=#000099>2< font"), std::string::npos);
    }
    // The next start reads the handle back with its blanks.
    e2e::ZandorApp again;
    // The fifth line is the second start's engaged line; before it come the first start's engaged
    // line, the handle change, the advertisement and the disengaged line sent as the inner block
    // closed the first program.
    ASSERT_TRUE(host.WaitForLines(1, 5));
    EXPECT_NE(host.ReceivedLines(1).at(4).find("<b>  Sp\xE5" "ced</b>"), std::string::npos);
}

TEST_F(Player, IdlerGoesIdleTicksAndComesBack) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", dir}, {"Handle", "Zed"}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    // Sets the time between ticks to 1500 ms before the idler is turned on, so two ticks fit
    // easily into the wait below.
    SendMessageW(app.window(), app::kMsgTestIdlerInterval, 1500, 0);
    app.Choose(platform::kIdIdlerOn);
    ASSERT_TRUE(host.WaitForLines(1, 4, 15000));  // going idle, then two ticks
    // Must take effect within 1500 ms of the second tick, or a third one makes the exact count
    // below fail.
    app.Choose(platform::kIdIdlerOff);
    ASSERT_TRUE(host.WaitForLines(1, 5));
    // Longer than one interval, so a timer still running would add a line.
    e2e::PumpFor(2500);  // no tick after it is off
    const auto lines = After(host);
    // Going idle, two ticks and back. This is an assertion that stops the test, because the lines
    // are indexed next.
    ASSERT_EQ(lines.size(), 4u);
    const std::string who = "< font . color=#000001>[<b>< font . color=#000099>Zed< font . color=#000001></b>] is ";
    EXPECT_TRUE(EndsWith(lines[0], who + "going <b>idle...</b>")) << lines[0];
    EXPECT_TRUE(EndsWith(lines[1], who + "<b>idle...</b>")) << lines[1];
    EXPECT_TRUE(EndsWith(lines[2], who + "<b>idle...</b>")) << lines[2];
    EXPECT_TRUE(EndsWith(lines[3], who + "<b>back...</b>")) << lines[3];
    EXPECT_TRUE(app.IsChecked(platform::kIdIdlerOff));
}

}  // namespace
