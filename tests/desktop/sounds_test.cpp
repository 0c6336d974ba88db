// Sounds under Wine: MP3s through MCI into the tests' private audio server,
// seen in MCI's list of open devices and their mode; waves through the
// background sound, seen through SND_NOSTOP, which is refused while a sound
// of this process plays.
#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop/sounds.h"
#include "tests/desktop/scratch_dir.h"

namespace {

using testing_util::ScratchDir;

// Wine shows the Unix root as drive Z:, so a media directory /srv/media gives
// Z:\srv\media\one.mp3. Each byte is widened on its own, which is right for ASCII paths.
std::wstring MediaPath(const std::wstring& name) {
    const std::string unix_dir = ZANDOR_TEST_MEDIA_DIR;
    std::wstring path = L"Z:" + std::wstring(unix_dir.begin(), unix_dir.end()) + L"/" + name;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// Sends one MCI command string and gives its reply. A failed command gives "<error>", which
// matches no mode and which OpenDevices turns into 0.
std::string Mci(const std::string& command) {
    char reply[512] = {};
    if (mciSendStringA(command.c_str(), reply, sizeof reply, nullptr) != 0) return "<error>";
    return reply;
}

int OpenDevices() { return std::atoi(Mci("sysinfo all quantity open").c_str()); }

// The mode of every open MCI device, joined.
std::string Modes() {
    std::string modes;
    // MCI numbers its open devices from 1. Two devices give, for example, "playing;stopped;", and
    // none gives "".
    for (int i = 1, n = OpenDevices(); i <= n; ++i) {
        const std::string name = Mci("sysinfo all name " + std::to_string(i) + " open");
        modes += Mci("status \"" + name + "\" mode") + ";";
    }
    return modes;
}

// Runs this thread's messages until done() holds or the time is up. The condition is tested before
// the clock, so it is checked at least once, and again after the last sleep.
template <typename Done>
bool PumpUntil(Done done, DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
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
    // Two bytes a sample: one second is 22050 bytes.
    const DWORD rate = 11025, data_bytes = rate * 2 * static_cast<DWORD>(seconds);
    std::string wav;
    auto put32 = [&wav](DWORD v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&wav](WORD v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, 36 in all, plus the samples.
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
    // The sign flips every 11 samples, so a period is 22 samples, and 11025 / 22 is about 501 Hz.
    for (DWORD i = 0; i < data_bytes / 2; ++i) put16(static_cast<WORD>((i / 11) % 2 ? 8000 : -8000));
    return wav;
}

class Sounds : public ::testing::Test {
protected:
    // Silences both kinds of sound, so that the next test starts quiet. This runs before dir is
    // destroyed, so the files are no longer in use when they are deleted.
    void TearDown() override {
        sndPlaySoundA(nullptr, 0);
        Mci("close all");
    }
    ScratchDir dir;
};

TEST_F(Sounds, MediaPlaysAndStopsAlsoWithSpacesOrCommandWordsInTheName) {
    const std::string mp3 = ScratchDir::Read(MediaPath(L"one.mp3"));
    ASSERT_NE(mp3, "<missing>");
    // "wait" and "notify" are flags of MCI commands, so an unquoted path holding them would be
    // read as part of the command.
    for (const std::wstring& path :
         {MediaPath(L"one.mp3"), MediaPath(L"with space.mp3"), dir.Write(L"song wait notify.mp3", mp3)}) {
        const std::string what(path.begin(), path.end());
        desktop::PlayMedia(path);
        EXPECT_TRUE(PumpUntil([] { return Modes().find("playing") != std::string::npos; }, 15000))
            << what << ": " << Modes();
        desktop::StopMedia(path);
        // Checked without running messages first: the stop must have taken effect when StopMedia
        // returns.
        EXPECT_EQ(Modes().find("playing"), std::string::npos) << what << ": " << Modes();
        // Otherwise a device left open here would show up in the modes read for the next file.
        Mci("close all");
    }
}

TEST_F(Sounds, AWavePlaysInTheBackground) {
    const std::wstring wav = dir.Write(L"tone.wav", Wave(2));
    // WavePlaying sees any background sound of the process, so the checks below mean something
    // only if it is silent here.
    ASSERT_FALSE(WavePlaying());
    desktop::PlayWave(wav);
    EXPECT_TRUE(WavePlaying()) << "returns while the sound plays";
    Sleep(1000);
    EXPECT_TRUE(WavePlaying()) << "still playing after a second: the sound reached the device";
    EXPECT_TRUE(PumpUntil([] { return !WavePlaying(); }, 20000));
}

TEST_F(Sounds, ASecondWaveReplacesTheFirstAndAFileThatIsNoWaveMakesNoSound) {
    const std::wstring long_wave = dir.Write(L"long.wav", Wave(6));
    const std::wstring short_wave = dir.Write(L"short.wav", Wave(1));
    desktop::PlayWave(long_wave);
    ASSERT_TRUE(WavePlaying());
    const ULONGLONG start = GetTickCount64();
    desktop::PlayWave(short_wave);
    EXPECT_TRUE(WavePlaying()) << "the second plays";
    // The first wave lasts 6 seconds and the second 1. Silence within 4 seconds means the first
    // was cut off; played one after the other they would take 7.
    EXPECT_TRUE(PumpUntil([] { return !WavePlaying(); }, 4000)) << "silent once the second has ended";
    EXPECT_LT(GetTickCount64() - start, 4000u) << "the first did not play on";

    // The system's default sound is a long wave for this test; a file that
    // is no wave plays neither itself nor that.
    const std::wstring key = L"AppEvents\\Schemes\\Apps\\.Default\\.Default\\.Current";
    HKEY current = nullptr;
    DWORD created = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &current, &created),
              ERROR_SUCCESS);
    // Keeps the user's own setting for the end of the test. The query sets before_bytes to the
    // size it read, and the same count is written back.
    std::wstring before(1024, L'\0');
    DWORD before_bytes = static_cast<DWORD>(before.size() * sizeof(wchar_t));
    const bool had_default = RegQueryValueExW(current, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(before.data()),
                                              &before_bytes) == ERROR_SUCCESS;
    RegSetValueExW(current, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(long_wave.c_str()),
                   static_cast<DWORD>((long_wave.size() + 1) * sizeof(wchar_t)));
    // The explicit length of 16 is needed because the text holds zero bytes. It keeps the RIFF and
    // WAVE marks and four bytes more, with no format or data chunk.
    for (const std::string& bytes : {std::string("not a wave at all"), std::string("RIFF\x10\0\0\0WAVEjunkjunk", 16)}) {
        desktop::PlayWave(dir.Write(L"noise.wav", bytes));
        // The default sound is the 6-second wave now, so had it started it would still be playing
        // when this second is up.
        EXPECT_TRUE(PumpUntil([] { return !WavePlaying(); }, 1000)) << "nothing plays: " << bytes;
        sndPlaySoundA(nullptr, 0);
    }
    // Puts the registry back as it was, deleting the value if there was none. The checks in the
    // loop are EXPECT, not ASSERT, so a failed one still gets here.
    if (had_default) RegSetValueExW(current, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(before.data()), before_bytes);
    else RegDeleteValueW(current, nullptr);
    RegCloseKey(current);
}

TEST_F(Sounds, StoppingAFileThatIsNotPlayingLeavesAnotherAsItIs) {
    const std::string mp3 = ScratchDir::Read(MediaPath(L"one.mp3"));
    ASSERT_NE(mp3, "<missing>");
    const std::wstring idle = dir.Write(L"idle.mp3", mp3);
    desktop::StopMedia(idle);
    // Stopping must not open the file first, or a device would be left in the count.
    EXPECT_EQ(OpenDevices(), 0) << "nothing opened, nothing plays";
    desktop::PlayMedia(MediaPath(L"one.mp3"));
    ASSERT_TRUE(PumpUntil([] { return Modes().find("playing") != std::string::npos; }, 15000)) << Modes();
    // Paused, the other file holds its state however short it is: a stop
    // that reached it would leave it stopped.
    const std::string other = Mci("sysinfo all name 1 open");
    Mci("pause \"" + other + "\"");
    ASSERT_EQ(Modes(), "paused;");
    desktop::StopMedia(idle);
    EXPECT_EQ(Modes(), "paused;") << "the other file is as it was";
}

TEST_F(Sounds, PathsThatFindNoFileOrCannotBeQuotedMakeNoSound) {
    const std::string mp3 = ScratchDir::Read(MediaPath(L"one.mp3"));
    // Some of these exist but are hidden or are a folder, some match nothing, and some carry a
    // quote or a line break that could end the quoted name in an MCI command and start further
    // words.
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
    // Every path goes through all three calls, whatever its extension, and must leave no device
    // open and no wave playing.
    for (const std::wstring& path : refused) {
        const std::string what(path.begin(), path.end());
        desktop::PlayMedia(path);
        desktop::StopMedia(path);
        desktop::PlayWave(path);
        EXPECT_EQ(OpenDevices(), 0) << what;
        EXPECT_FALSE(WavePlaying()) << what;
    }
}

}  // namespace
