#include "platform/ui/mci_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "wait_for.h"

namespace {

// The test MP3s are 1-second tones; every wait allows far more than that,
// since Wine's first MCI open in a process can take seconds.
constexpr DWORD kStartDeadlineMs = 15000;
constexpr DWORD kEndDeadlineMs = 20000;
constexpr DWORD kPastTheEndMs = 3000;

std::wstring MediaPath(const std::wstring& name) {
    const std::string unix_dir = ZANDOR_TEST_MEDIA_DIR;
    std::wstring path = L"Z:" + std::wstring(unix_dir.begin(), unix_dir.end()) + L"/" + name;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// This thread's messages, where MCI's notices arrive, run while a test waits.
using testsupport::PumpMessagesFor;
template <typename Done>
bool PumpUntil(Done done, DWORD ms) {
    return testsupport::WaitFor(done, ms, 50);
}
void PumpFor(DWORD ms) { PumpMessagesFor(ms); }

class MciPlayerTest : public ::testing::Test {
protected:
    int ends_ = 0;
    platform::MciPlayer player_{[this] { ++ends_; }};

    bool WaitPlaying() {
        return PumpUntil([this] { return player_.State() == platform::PlayState::playing; }, kStartDeadlineMs);
    }
};

TEST_F(MciPlayerTest, PlaysAtOnceAndRaisesEndOfFileOnceWhenTheFileEnds) {
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(WaitPlaying());
    EXPECT_EQ(ends_, 0);
    ASSERT_TRUE(PumpUntil([this] { return ends_ > 0; }, kEndDeadlineMs));
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends_, 1);
    EXPECT_NE(player_.State(), platform::PlayState::playing);
}

TEST_F(MciPlayerTest, NamesWithSpacesAndCapitalsPlay) {
    for (const wchar_t* name : {L"with space.mp3", L"LOUD.MP3"}) {
        ASSERT_TRUE(player_.Open(MediaPath(name))) << name;
        EXPECT_TRUE(WaitPlaying()) << name;
    }
}

TEST_F(MciPlayerTest, StopRaisesNoEndOfFile) {
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(WaitPlaying());
    player_.Stop();
    EXPECT_NE(player_.State(), platform::PlayState::playing);
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends_, 0);
}

TEST_F(MciPlayerTest, OpeningAnotherFileReplacesTheFirstAndOnlyItsEndCounts) {
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(WaitPlaying());
    ASSERT_TRUE(player_.Open(MediaPath(L"two.mp3")));
    ASSERT_TRUE(WaitPlaying());
    ASSERT_TRUE(PumpUntil([this] { return ends_ > 0; }, kEndDeadlineMs));
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends_, 1);
}

TEST_F(MciPlayerTest, AReplacedThenStoppedFileRaisesNothing) {
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(WaitPlaying());
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));  // PLAY again: the same file from its start
    ASSERT_TRUE(WaitPlaying());
    player_.Stop();
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends_, 0);
}

TEST(MciPlayer, TheEndOfFileHandlerMayOpenAgain) {
    int ends = 0;
    platform::MciPlayer* self = nullptr;
    platform::MciPlayer player([&] {
        // Repeat mode: the file starts over from inside the notice.
        if (++ends == 1) self->Open(MediaPath(L"two.mp3"));
    });
    self = &player;
    ASSERT_TRUE(player.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(PumpUntil([&] { return ends == 2; }, 2 * kEndDeadlineMs));
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends, 2);
}

TEST_F(MciPlayerTest, RefusedPathsPlayNothingAndLeavePlaybackAlone) {
    const std::wstring refused[] = {
        L"",
        MediaPath(L"one.mp3\" alias evil"),
        MediaPath(L"one.mp3\r\nclose all"),
    };
    for (const auto& path : refused) {
        EXPECT_FALSE(player_.Open(path));
        EXPECT_EQ(player_.State(), platform::PlayState::stopped);
    }
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(WaitPlaying());
    for (const auto& path : refused) EXPECT_FALSE(player_.Open(path));
    EXPECT_EQ(player_.State(), platform::PlayState::playing);
    ASSERT_TRUE(PumpUntil([this] { return ends_ > 0; }, kEndDeadlineMs));
    EXPECT_EQ(ends_, 1);
}

TEST_F(MciPlayerTest, AMissingFileFailsQuietly) {
    EXPECT_FALSE(player_.Open(MediaPath(L"missing.mp3")));
    EXPECT_EQ(player_.State(), platform::PlayState::stopped);
    player_.Stop();  // with nothing open
    PumpFor(500);
    EXPECT_EQ(ends_, 0);
}

TEST(MciPlayer, DestroyingAPlayingPlayerRaisesNothing) {
    int ends = 0;
    {
        platform::MciPlayer player([&] { ++ends; });
        ASSERT_TRUE(player.Open(MediaPath(L"one.mp3")));
        ASSERT_TRUE(PumpUntil([&] { return player.State() == platform::PlayState::playing; }, kStartDeadlineMs));
    }
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends, 0);
}

}  // namespace

namespace {

// The end notice of a file that finished while nothing ran this thread's
// messages waits in the queue; closing the player (as the window's unload
// does) must drop it.
TEST_F(MciPlayerTest, CloseDropsAnEndAlreadyQueued) {
    ASSERT_TRUE(player_.Open(MediaPath(L"one.mp3")));
    ASSERT_TRUE(WaitPlaying());
    Sleep(3000);  // the file ends; its notice is queued, not handled
    player_.Close();
    EXPECT_EQ(player_.State(), platform::PlayState::stopped);
    PumpFor(kPastTheEndMs);
    EXPECT_EQ(ends_, 0);
    EXPECT_FALSE(player_.Open(L"")) << "a refused path after a close";
    ASSERT_TRUE(player_.Open(MediaPath(L"two.mp3"))) << "the player opens again after a close";
}

std::string WindowsMediaPath(const wchar_t* name) {
    const std::wstring w = MediaPath(name);
    return std::string(w.begin(), w.end());
}

// Files that are not good MP3s: one that holds no sound is refused and
// raises no end, so repeat mode cannot turn it into an endless run of lines;
// a cut-off MP3 plays what it has and then ends once.
TEST_F(MciPlayerTest, BrokenFilesRaiseNoEndWithoutPlaying) {
    char tmp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, tmp);
    const std::string dir = std::string(tmp) + "zandor-bad-songs-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string good;
    {
        std::ifstream in(WindowsMediaPath(L"one.mp3"), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(good.size(), 1000u);
    struct Bad {
        const char* name;
        std::string bytes;
        bool plays;
    };
    const Bad files[] = {
        {"empty.mp3", "", false},
        {"text.mp3", "this is not music\r\n", false},
        {"junk.mp3", std::string(4096, '\xA5'), false},
        {"half.mp3", good.substr(0, good.size() / 2), true},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = dir + "\\" + f.name;
        std::ofstream(path, std::ios::binary) << f.bytes;
        ends_ = 0;
        bool seen_playing = false;
        const bool opened = player_.Open(std::wstring(path.begin(), path.end()));
        PumpUntil(
            [&] {
                seen_playing = seen_playing || player_.State() == platform::PlayState::playing;
                return false;
            },
            kPastTheEndMs);
        EXPECT_EQ(opened, f.plays);
        EXPECT_EQ(seen_playing, f.plays);
        EXPECT_EQ(ends_, f.plays ? 1 : 0);
        player_.Close();
        DeleteFileA(path.c_str());
    }
    RemoveDirectoryA(dir.c_str());
}

}  // namespace
