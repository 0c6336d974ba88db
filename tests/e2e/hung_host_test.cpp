// zandor with a host that stops answering: PLAY, STOP and RANDOM still work
// the player within about the send limit, closing ends the program as
// promptly, the settings are written as usual, and once the host answers
// again its lines arrive again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win/test_hooks.h"
#include "child_process.h"
#include "platform/host/message.h"
#include "platform/ui/zandor_ids.h"
#include "standin_driver.h"
#include "zandor_driver.h"

namespace {

using testsupport::On;
using testsupport::StandinHost;
using testsupport::StandinScenario;

const std::string kMedia = testsupport::ToWindowsPath(ZANDOR_TEST_MEDIA_DIR);
const std::string kInput = "Room 1>RICHCNTL#2";

// zandor's own send limit, and "about" it: one send that waits the limit
// out, and the player's open of a file under Wine, with room to spare.
constexpr DWORD kSendLimitMs = static_cast<DWORD>(platform::kDefaultSendLimit.count());
constexpr DWORD kAboutTheSendLimitMs = kSendLimitMs + 4000;

enum class Player { stopped = 0, paused = 1, playing = 2, no_answer = -1 };

Player StateOf(const e2e::ZandorApp& app) {
    DWORD_PTR state = 0;
    if (!SendMessageTimeoutW(app.window(), app::kMsgTestQueryPlayer, 0, 0, SMTO_NORMAL, 1000, &state))
        return Player::no_answer;
    return static_cast<Player>(state);
}

// Milliseconds until the player is in `wanted`, or the time ran out.
DWORD MsUntil(const e2e::ZandorApp& app, Player wanted, DWORD timeout_ms = 3 * kAboutTheSendLimitMs) {
    const DWORD start = GetTickCount();
    testsupport::PollUntil(timeout_ms, [&] { return StateOf(app) == wanted; });
    return GetTickCount() - start;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The host stops answering once it has taken the `n`-th line's text, and
// stays so for `for_ms` (-1: for good).
StandinScenario HangsAtLine(int n, int for_ms) {
    StandinScenario s;
    s.hangs = {{On(kInput, "WM_SETTEXT", n), for_ms}};
    return s;
}

struct HungHost : ::testing::Test {
    std::string dir;  // a.mp3 and b.mp3, 1 s each

    void SetUp() override {
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        dir = std::string(tmp) + "zandor-hung-host";
        CreateDirectoryA(dir.c_str(), nullptr);
        ASSERT_TRUE(CopyFileA((kMedia + "\\one.mp3").c_str(), (dir + "\\a.mp3").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA((kMedia + "\\two.mp3").c_str(), (dir + "\\b.mp3").c_str(), FALSE));
        // Repeat keeps a song playing past its end, so a check never finds
        // it over.
        e2e::WriteSettingsFile({{"Directory", dir}, {"Repeat Mode", "on"}});
    }
    void TearDown() override {
        DeleteFileA((dir + "\\a.mp3").c_str());
        DeleteFileA((dir + "\\b.mp3").c_str());
        RemoveDirectoryA(dir.c_str());
        e2e::RemoveSettings();
    }
};

TEST_F(HungHost, ForGoodThePlayerStillFollowsPlayStopAndRandom) {
    StandinHost host(HangsAtLine(2, -1));  // the engaged line gets through
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));

    // PLAY's line finds the host hung and waits out one send limit; then the
    // host is known not to answer, and STOP's and RANDOM's give up at once.
    app.SelectEntry(0);
    app.ClickLabel(platform::kIdPlayButton);
    EXPECT_LT(MsUntil(app, Player::playing), kAboutTheSendLimitMs) << "PLAY";
    app.ClickLabel(platform::kIdStopButton);
    EXPECT_LT(MsUntil(app, Player::stopped), kAboutTheSendLimitMs) << "STOP";
    app.ClickLabel(platform::kIdRandom);
    EXPECT_LT(MsUntil(app, Player::playing), kAboutTheSendLimitMs) << "RANDOM";
    EXPECT_EQ(SendMessageW(app.control(platform::kIdMp3List), LB_GETCURSEL, 0, 0), 1) << "the random pick";
    app.ClickLabel(platform::kIdRandom);  // while it plays: stop, open, then the line
    e2e::PumpFor(500);
    EXPECT_LT(MsUntil(app, Player::playing), kAboutTheSendLimitMs) << "RANDOM while playing";

    // A setting is written the moment it changes; a new handle after its line.
    app.Choose(platform::kIdRepeatMp3s);
    EXPECT_TRUE(testsupport::PollUntil(kAboutTheSendLimitMs, [] { return e2e::StoredSetting("Repeat Mode") == "off"; }));
    app.Choose(platform::kIdEditHandle);
    e2e::AnswerInputBox(L"Edit Handle", L"Stuck", true);
    EXPECT_TRUE(testsupport::PollUntil(kAboutTheSendLimitMs, [] { return e2e::StoredSetting("Handle") == "Stuck"; }));

    const DWORD start = GetTickCount();
    PostMessageW(app.window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(app.WaitForExit(kAboutTheSendLimitMs)) << "closing";
    EXPECT_LT(GetTickCount() - start, kAboutTheSendLimitMs);
    EXPECT_EQ(host.ReceivedLines(1).size(), 1u) << "only the engaged line reached the room";
}

// The host hangs right after the engaged line: the disengaged line is the
// first to find it so, and closing waits out that one send limit.
TEST_F(HungHost, ClosingMeetsTheHangFirstAndEndsWithinAboutTheSendLimit) {
    StandinScenario s;
    s.hangs = {{On(kInput, "WM_CHAR"), -1}};  // the engaged line is sent, then no more
    StandinHost host(s);
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    const DWORD start = GetTickCount();
    PostMessageW(app.window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(app.WaitForExit(kAboutTheSendLimitMs));
    EXPECT_GE(GetTickCount() - start + 100, kSendLimitMs) << "it did try the disengaged line";
    EXPECT_LT(GetTickCount() - start, kAboutTheSendLimitMs);
    EXPECT_EQ(e2e::StoredSetting("Repeat Mode"), "on") << "nothing is written at shut-down";
}

// A host that hangs for a while: what zandor says meanwhile is lost, and
// once the host answers again the lines arrive again (the repeats of the
// song among them).
TEST_F(HungHost, ForAWhileLinesArriveAgainOnceItAnswers) {
    constexpr int kHangMs = 5000;
    StandinHost host(HangsAtLine(2, kHangMs));
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    app.SelectEntry(1);
    app.ClickLabel(platform::kIdPlayButton);
    EXPECT_LT(MsUntil(app, Player::playing), kAboutTheSendLimitMs);
    Sleep(kHangMs);  // the host answers again meanwhile
    app.ClickLabel(platform::kIdStopButton);
    EXPECT_LT(MsUntil(app, Player::stopped), kAboutTheSendLimitMs);
    ASSERT_TRUE(host.WaitForLines(1, 2, 2 * kAboutTheSendLimitMs)) << "lines arrive again";
    // A repeat that the host took as it woke may land just before the stop.
    testsupport::PollUntil(2 * kAboutTheSendLimitMs, [&] {
        return EndsWith(host.ReceivedLines(1).back(), "stop'd:</b>< font . color=#000001> b.mp3");
    });
    const auto lines = host.ReceivedLines(1);
    EXPECT_TRUE(EndsWith(lines.back(), "stop'd:</b>< font . color=#000001> b.mp3")) << lines.back();
    // Its text was taken as the host hung; its Enter gave up and was dropped.
    for (const std::string& line : lines) EXPECT_EQ(line.find("play'n"), std::string::npos) << line;
}

}  // namespace
