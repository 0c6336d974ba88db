// zandor against bad files and bad input, end to end: settings files it never
// wrote, songs that are not songs, a song folder that goes away, ten thousand
// files and ten thousand typed characters. Nothing crashes or hangs, and
// what is posted and stored follows the same rules as always.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/zandor_ids.h"
#include "standin_driver.h"
#include "wait_for.h"
#include "zandor_driver.h"

namespace {

using testsupport::StandinHost;

const std::string kMedia = testsupport::ToWindowsPath(ZANDOR_TEST_MEDIA_DIR);

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string HandleOf(const std::string& engaged) {
    const std::string open = "[< font . color=#000099><b>", close = "</b>";
    const auto at = engaged.find(open);
    if (at == std::string::npos) return "?";
    const auto from = at + open.size();
    return engaged.substr(from, engaged.find(close, from) - from);
}

std::wstring ListText(HWND list, int i) {
    wchar_t name[MAX_PATH] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
    return name;
}

int IndexOf(HWND list, const std::wstring& name) {
    for (int i = 0, n = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); i < n; ++i)
        if (ListText(list, i) == name) return i;
    return -1;
}

struct BadInput : ::testing::Test {
    void SetUp() override { e2e::RemoveSettings(); }
    void TearDown() override {
        SetFileAttributesA(e2e::SettingsPath().c_str(), FILE_ATTRIBUTE_NORMAL);
        RemoveDirectoryA(e2e::SettingsPath().c_str());
        e2e::RemoveSettings();
    }
};

TEST_F(BadInput, StartUpCompletesWithAnySettingsFile) {
    std::string junk(100000, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131 + 7) % 256);
    std::string big;
    while (big.size() < 10'000'000) big += "not an entry, only a line of filler for the file\r\n";
    struct Row {
        const char* name;
        std::string bytes;  // "" with directory: a directory of that name
        bool directory;
        std::string handle;
    };
    const Row rows[] = {
        {"empty", "", false, "new user"},
        {"binary junk", junk, false, "new user"},
        {"10 MB with the handle last", big + "[Handle]\r\nset:=Last\r\n", false, "Last"},
        {"a 10,000-character handle", "[Handle]\r\nset:=" + std::string(10000, 'h') + "\r\n", false, std::string(749, 'h')},
        {"a directory", "", true, "new user"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        e2e::RemoveSettings();
        RemoveDirectoryA(e2e::SettingsPath().c_str());
        if (r.directory)
            ASSERT_TRUE(CreateDirectoryA(e2e::SettingsPath().c_str(), nullptr));
        else
            std::ofstream(e2e::SettingsPath(), std::ios::binary) << r.bytes;
        StandinHost host;
        {
            e2e::ZandorApp app;
            ASSERT_TRUE(host.WaitForLines(1, 1, 30000));
            EXPECT_EQ(HandleOf(host.ReceivedLines(1).at(0)), r.handle);
        }
        ASSERT_TRUE(host.WaitForLines(1, 2)) << "no disengaged line";
        if (!r.directory) {
            std::ifstream in(e2e::SettingsPath(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), r.bytes) << "the file was changed";
        }
    }
}

// Songs that are not songs are listed and announced like any other, but
// they play nothing, so no end of file follows, not even in repeat mode. A
// name with letters outside the chat's code page plays, and is announced as
// the platform converts it: a near letter where the code page has one
// (capital omega as "O"), "?" where it has none.
TEST_F(BadInput, SongsThatAreNotSongs) {
    testsupport::TempDir songs;
    std::ofstream(songs.path() + "\\empty.mp3", std::ios::binary);
    std::ofstream(songs.path() + "\\text.mp3", std::ios::binary) << "this is not music\r\n";
    const std::wstring odd = L"\u03A9 snow \u2603.mp3";
    const std::wstring wide_dir(songs.path().begin(), songs.path().end());
    const std::wstring one = std::wstring(kMedia.begin(), kMedia.end()) + L"\\one.mp3";
    ASSERT_TRUE(CopyFileW(one.c_str(), (wide_dir + L"\\" + odd).c_str(), FALSE));
    e2e::WriteSettingsFile({{"Directory", songs.path()}, {"Repeat Mode", "on"}});
    StandinHost host;
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    HWND list = app.control(platform::kIdMp3List);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);

    size_t n = 1;
    for (const wchar_t* bad : {L"empty.mp3", L"text.mp3"}) {
        app.SelectEntry(IndexOf(list, bad));
        app.ClickLabel(platform::kIdPlayButton);
        ASSERT_TRUE(host.WaitForLines(1, ++n));
        e2e::PumpFor(3000);
        EXPECT_EQ(host.ReceivedLines(1).size(), n) << "a file that did not play ended";
    }
    app.SelectEntry(IndexOf(list, odd));
    app.ClickLabel(platform::kIdPlayButton);
    ASSERT_TRUE(host.WaitForLines(1, n + 2, 20000)) << "the file did not play to its end";
    const auto lines = host.ReceivedLines(1);
    EXPECT_TRUE(EndsWith(lines[n], "play'n:</b>< font . color=#000001> O snow ?.mp3")) << lines[n];
    EXPECT_TRUE(EndsWith(lines[n + 1], "repeat'n</b>< font . color=#000001> O snow ?.mp3")) << lines[n + 1];
    app.ClickLabel(platform::kIdStopButton);
}

// The folder goes away while a song plays in repeat mode: at most the end
// that was under way is announced, the next open finds nothing and ends the
// run, and zandor still answers.
TEST_F(BadInput, SongFolderThatDisappearsWhileListedAndPlaying) {
    char tmp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, tmp);
    const std::string dir = std::string(tmp) + "zandor-vanishing-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(dir.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((kMedia + "\\one.mp3").c_str(), (dir + "\\a.mp3").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((kMedia + "\\two.mp3").c_str(), (dir + "\\b.mp3").c_str(), FALSE));
    e2e::WriteSettingsFile({{"Directory", dir}, {"Repeat Mode", "on"}});
    StandinHost host;
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    app.SelectEntry(0);
    app.ClickLabel(platform::kIdPlayButton);
    ASSERT_TRUE(host.WaitForLines(1, 2));
    DeleteFileA((dir + "\\a.mp3").c_str());
    DeleteFileA((dir + "\\b.mp3").c_str());
    ASSERT_TRUE(RemoveDirectoryA(dir.c_str()));
    e2e::PumpFor(5000);
    const size_t after = host.ReceivedLines(1).size();
    EXPECT_LE(after, 3u) << "the repeats went on without the file";
    e2e::PumpFor(2000);
    EXPECT_EQ(host.ReceivedLines(1).size(), after);
    // Still listed: the entries answer, and play nothing.
    app.SelectEntry(1);
    app.ClickLabel(platform::kIdPlayButton);
    ASSERT_TRUE(host.WaitForLines(1, after + 1));
    app.ClickLabel(platform::kIdRandom);
    ASSERT_TRUE(host.WaitForLines(1, after + 2));
    app.ClickLabel(platform::kIdStopButton);
    ASSERT_TRUE(host.WaitForLines(1, after + 3));
    PostMessageW(app.window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(app.WaitForExit());
    EXPECT_NE(host.ReceivedLines(1).back().find("disengaged ["), std::string::npos);
}

TEST_F(BadInput, TenThousandFilesAreListed) {
    testsupport::TempDir songs;
    for (int i = 0; i < 10000; ++i) {
        const std::string name = songs.path() + "\\song" + std::to_string(i) + (i % 2 ? ".txt" : ".mp3");
        HANDLE f = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(f, INVALID_HANDLE_VALUE) << name;
        CloseHandle(f);
    }
    e2e::WriteSettingsFile({{"Directory", songs.path()}});
    StandinHost host;
    {
        e2e::ZandorApp app;
        ASSERT_TRUE(host.WaitForLines(1, 1, 30000));
        EXPECT_TRUE(EndsWith(host.ReceivedLines(1).at(0), "<b>5000</b>< font . color=#000001>]"));
    }
    for (int i = 0; i < 10000; ++i)
        DeleteFileA((songs.path() + "\\song" + std::to_string(i) + (i % 2 ? ".txt" : ".mp3")).c_str());
}

// Ten thousand typed characters: a handle is taken whole, announced whole and
// stored whole (the next start reads its first 749); a directory that long
// names nothing that can be read, so nothing changes.
TEST_F(BadInput, TenThousandTypedCharacters) {
    testsupport::TempDir songs;
    e2e::WriteSettingsFile({{"Directory", songs.path()}});
    StandinHost host;
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    const std::string handle(10000, 'h');
    app.Choose(platform::kIdEditHandle);
    e2e::AnswerInputBox(L"Edit Handle", std::wstring(handle.begin(), handle.end()));
    ASSERT_TRUE(host.WaitForLines(1, 2));
    EXPECT_TRUE(EndsWith(host.ReceivedLines(1).at(1), "<b>handle changed to:</b>< font . color=#000099> " + handle));
    // The handle is stored after its line is posted.
    const std::string stored = "SET:=" + handle + "\r\n";
    testsupport::WaitFor([&] { return e2e::ReadSettingsFileBytes().find(stored) != std::string::npos; }, 10000, 50);
    const std::string before = e2e::ReadSettingsFileBytes();
    EXPECT_TRUE(before.find(stored) != std::string::npos) << "the handle is not stored whole";

    app.Choose(platform::kIdEditDir);
    e2e::AnswerInputBox(L"Input Directory", L"C:\\" + std::wstring(10000, L'd'));
    HWND notice = e2e::WaitForDialog(L"z\u00E5Ndor [mif] v1");
    ASSERT_NE(notice, nullptr) << "the unreadable directory is reported";
    PostMessageW(notice, WM_COMMAND, IDOK, 0);
    e2e::PumpFor(500);
    EXPECT_TRUE(e2e::ReadSettingsFileBytes() == before) << "the settings file changed";
    EXPECT_EQ(host.ReceivedLines(1).size(), 2u);
}

}  // namespace
