// Sounds under Wine: MP3s through MCI into the tests' private audio server,
// seen in MCI's list of open devices and their mode; waves through the
// background sound, seen through SND_NOSTOP, which is refused while a sound
// of this process plays.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/util/scratch_dir.h"
#include "util/sounds.h"

namespace {

using testing_util::ScratchDir;

// Wine maps drive Z: to the root of the Unix file system, so the Unix directory needs only the
// drive letter and backslashes. It is widened byte by byte, which keeps ASCII paths intact.
// Slashes inside `name` are turned too.
std::wstring MediaPath(const std::wstring& name) {
    const std::string unix_dir = ZANDOR_TEST_MEDIA_DIR;
    std::wstring path = L"Z:" + std::wstring(unix_dir.begin(), unix_dir.end()) + L"/" + name;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// A failed command gives "<error>", which atoi reads as 0 and which does not contain "playing", so
// the helpers below take a failure as nothing open or nothing playing.
std::string Mci(const std::string& command) {
    char reply[512] = {};
    if (mciSendStringA(command.c_str(), reply, sizeof reply, nullptr) != 0) return "<error>";
    return reply;
}

int OpenDevices() { return std::atoi(Mci("sysinfo all quantity open").c_str()); }

// The mode of every open MCI device, joined.
std::string Modes() {
    std::string modes;
    for (int i = 1, n = OpenDevices(); i <= n; ++i) {
        const std::string name = Mci("sysinfo all name " + std::to_string(i) + " open");
        // The quotes keep a device name with spaces in one piece. Two devices may give
        // "playing;stopped;".
        modes += Mci("status \"" + name + "\" mode") + ";";
    }
    return modes;
}

template <typename Done>
bool PumpUntil(Done done, DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        // Asked before the deadline is looked at, so done() runs at least once even for 0 ms, and
        // once more after the last sleep.
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(20);
    }
}

// True while a background sound of this process plays: a NULL sound with
// SND_NOSTOP is refused then, and does nothing otherwise.
bool WavePlaying() { return !sndPlaySoundA(nullptr, SND_NOSTOP); }

// A 16-bit mono PCM wave of `seconds` of a 500 Hz square tone.
std::string Wave(int seconds) {
    const DWORD rate = 11025, data_bytes = rate * 2 * static_cast<DWORD>(seconds);
    std::string wav;
    auto put32 = [&wav](DWORD v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&wav](WORD v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 8 + 16 of the format chunk
    // and 8 of the data header make 36. One second of sound gives 36 + 22050 = 22086.
    put32(36 + data_bytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(data_bytes);
    // The sign flips every 11 samples, so a period takes 22 and the tone is 11025 / 22, about 501
    // Hz.
    for (DWORD i = 0; i < data_bytes / 2; ++i) put16(static_cast<WORD>((i / 11) % 2 ? 8000 : -8000));
    return wav;
}

class Sounds : public ::testing::Test {
protected:
    // Sounds and devices belong to the process, not to the fixture, so a test that ends early
    // would leak them into the next. This runs before `dir` is destroyed, while the files still
    // exist.
    void TearDown() override {
        sndPlaySoundA(nullptr, 0);
        Mci("close all");
    }
    ScratchDir dir;
};

TEST_F(Sounds, MediaPlaysAndStopsAlsoWithSpacesOrCommandWordsInTheName) {
    const std::string mp3 = ScratchDir::Read(MediaPath(L"one.mp3"));
    ASSERT_NE(mp3, "<missing>");
    // "wait" and "notify" are flags of MCI's own command strings, so the third name works only if
    // the path is passed as one quoted word.
    for (const std::wstring& path :
         {MediaPath(L"one.mp3"), MediaPath(L"with space.mp3"), dir.Write(L"song wait notify.mp3", mp3)}) {
        const std::string what(path.begin(), path.end());
        util::PlayMedia(path);
        EXPECT_TRUE(PumpUntil([] { return Modes().find("playing") != std::string::npos; }, 15000))
            << what << ": " << Modes();
        util::StopMedia(path);
        // Checked without pumping, so the stop must have taken effect by the time StopMedia
        // returns.
        EXPECT_EQ(Modes().find("playing"), std::string::npos) << what << ": " << Modes();
        // Leaves no device over, so "playing" in the next round can only come from the next file.
        Mci("close all");
    }
}

TEST_F(Sounds, AWavePlaysInTheBackground) {
    const std::wstring wav = dir.Write(L"tone.wav", Wave(2));
    ASSERT_FALSE(WavePlaying());
    util::PlayWave(wav);
    EXPECT_TRUE(WavePlaying()) << "returns while the sound plays";
    Sleep(1000);
    EXPECT_TRUE(WavePlaying()) << "still playing after a second: the sound reached the device";
    EXPECT_TRUE(PumpUntil([] { return !WavePlaying(); }, 20000));
}

TEST_F(Sounds, PathsThatFindNoFileOrCannotBeQuotedMakeNoSound) {
    const std::string mp3 = ScratchDir::Read(MediaPath(L"one.mp3"));
    const std::wstring refused[] = {
        L"",
        dir / L"missing.mp3",
        dir.Write(L"hidden.mp3", mp3, FILE_ATTRIBUTE_HIDDEN),
        dir.Write(L"hidden.wav", Wave(1), FILE_ATTRIBUTE_HIDDEN),
        dir.MakeDir(L"folder.mp3"),
        dir / L"*.ogg",
        MediaPath(L"one.mp3\" alias evil"),
        MediaPath(L"one.mp3 wait"),
        MediaPath(L"one.mp3\r\nclose all"),
    };
    // Each path goes through all three calls.
    for (const std::wstring& path : refused) {
        const std::string what(path.begin(), path.end());
        util::PlayMedia(path);
        util::StopMedia(path);
        util::PlayWave(path);
        EXPECT_EQ(OpenDevices(), 0) << what;
        EXPECT_FALSE(WavePlaying()) << what;
    }
}

}  // namespace
