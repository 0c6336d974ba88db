// The settings routines against the platform's own INI handling, in a file
// of their own beside zandor.file.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>

#include "app/win/settings.h"
#include "platform/system/ansi.h"

namespace {

const wchar_t kFile[] = L"zandor-settings-test.file";

std::string FilePath() {
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\zandor-settings-test.file";
}

struct Settings : ::testing::Test {
    void SetUp() override { DeleteFileA(FilePath().c_str()); }
    void TearDown() override { DeleteFileA(FilePath().c_str()); }
    void WriteRaw(const std::string& bytes) { std::ofstream(FilePath(), std::ios::binary) << bytes; }
    std::string ReadRaw() {
        std::ifstream in(FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST(Platform, AnsiCodePageIs1252) { EXPECT_EQ(platform::AnsiCodePage(), 1252u); }

TEST_F(Settings, MissingFileReadsEmptyAndFirstWriteCreatesOneSection) {
    for (const wchar_t* s : {L"Handle", L"Directory", L"Repeat Mode", L"Random Mode"})
        EXPECT_EQ(app::ReadSetting(s, L"set:", kFile), L"") << s;
    app::WriteSetting(L"Repeat Mode", L"set:", L"off", kFile);
    EXPECT_EQ(ReadRaw(), "[Repeat Mode]\r\nSET:=off\r\n");
    EXPECT_EQ(app::ReadSetting(L"Repeat Mode", L"set:", kFile), L"off");
}

TEST_F(Settings, LongValueIsCutTo749Characters) {
    const std::string value(760, 'x');
    WriteRaw("[Handle]\r\nset:=" + value + "\r\n");
    EXPECT_EQ(app::ReadSetting(L"Handle", L"set:", kFile), std::wstring(749, L'x'));
}

TEST_F(Settings, KeyAndSectionMatchInAnyCase) {
    for (const char* key : {"set:", "SET:", "SeT:"}) {
        WriteRaw(std::string("[directory]\r\n") + key + "=C:\\songs\r\n");
        EXPECT_EQ(app::ReadSetting(L"Directory", L"set:", kFile), L"C:\\songs") << key;
    }
}

TEST_F(Settings, NonAsciiHandleIsStoredInWindows1252) {
    app::WriteSetting(L"Handle", L"set:", L"\u00C5se \u00F8 \u2022", kFile);
    EXPECT_EQ(ReadRaw(), "[Handle]\r\nSET:=\xC5se \xF8 \x95\r\n");
    EXPECT_EQ(app::ReadSetting(L"Handle", L"set:", kFile), L"\u00C5se \u00F8 \u2022");
}

TEST_F(Settings, ValuesReadBackAsWritten) {
    // The platform trims blanks and one pair of quotes when reading; what
    // zandor writes must still come back unchanged.
    const wchar_t* values[] = {L"  lead", L"trail  ", L"\"quoted\"", L"'single'", L"in \"side\"", L"\"", L"plain"};
    for (const wchar_t* v : values) {
        app::WriteSetting(L"Handle", L"set:", v, kFile);
        EXPECT_EQ(app::ReadSetting(L"Handle", L"set:", kFile), v);
    }
}

}  // namespace

namespace {

// Files that were never written by zandor read as the platform reads them:
// no crash, the empty text where no entry can be found, and long values cut
// at 749 characters.
TEST_F(Settings, BadFilesReadAsThePlatformReadsThem) {
    std::string junk(4096, '\0');
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131 + 7) % 256);
    // 10 MB of lines that are not entries, then the section at the very end.
    std::string big;
    big.reserve(10'500'000);
    while (big.size() < 10'000'000) big += "filler line that is not an entry of any section\r\n";
    big += "[Handle]\r\nset:=Big\r\n";
    struct Row {
        const char* name;
        std::string bytes;
        std::wstring handle;
    };
    const Row rows[] = {
        {"empty", "", L""},
        {"binary junk", junk, L""},
        {"junk around an entry", junk + "\r\n[Handle]\r\nset:=Found\r\n" + junk, L"Found"},
        {"10 MB", big, L"Big"},
        {"10,000 characters", "[Handle]\r\nset:=" + std::string(10000, 'h') + "\r\n", std::wstring(749, L'h')},
    };
    for (const auto& r : rows) {
        WriteRaw(r.bytes);
        EXPECT_EQ(app::ReadSetting(L"Handle", L"set:", kFile), r.handle) << r.name;
        EXPECT_EQ(app::ReadSetting(L"Directory", L"set:", kFile), L"") << r.name;
    }
}

// A settings file that cannot be written keeps every byte it had: here it is
// held open by another program that shares no writing.
TEST_F(Settings, AFileThatCannotBeWrittenLosesNothing) {
    const std::string before = "[Handle]\r\nset:=Keep\r\n[Repeat Mode]\r\nset:=on\r\n";
    WriteRaw(before);
    HANDLE held = CreateFileA(FilePath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    app::WriteSetting(L"Handle", L"set:", L"Changed", kFile);
    app::WriteSetting(L"Random Mode", L"set:", L"on", kFile);
    EXPECT_EQ(app::ReadSetting(L"Handle", L"set:", kFile), L"Keep");
    CloseHandle(held);
    EXPECT_EQ(ReadRaw(), before);
}

// A read-only file: on Windows the write fails; under Wine run by root the
// platform writes it anyway. Either way the entries that were not written
// stay as they were.
TEST_F(Settings, AReadOnlyFileKeepsTheEntriesNotWritten) {
    WriteRaw("[Handle]\r\nset:=Keep\r\n[Repeat Mode]\r\nset:=on\r\n[Directory]\r\nset:=C:\\songs\r\n");
    ASSERT_TRUE(SetFileAttributesA(FilePath().c_str(), FILE_ATTRIBUTE_READONLY));
    app::WriteSetting(L"Handle", L"set:", L"Changed", kFile);
    SetFileAttributesA(FilePath().c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(app::ReadSetting(L"Repeat Mode", L"set:", kFile), L"on");
    EXPECT_EQ(app::ReadSetting(L"Directory", L"set:", kFile), L"C:\\songs");
    const std::wstring handle = app::ReadSetting(L"Handle", L"set:", kFile);
    EXPECT_TRUE(handle == L"Keep" || handle == L"Changed") << std::string(handle.begin(), handle.end());
}

// A directory in the file's place reads as no file and takes no write.
TEST_F(Settings, ADirectoryOfThatNameReadsEmptyAndTakesNoWrite) {
    ASSERT_TRUE(CreateDirectoryA(FilePath().c_str(), nullptr));
    EXPECT_EQ(app::ReadSetting(L"Handle", L"set:", kFile), L"");
    app::WriteSetting(L"Handle", L"set:", L"x", kFile);
    EXPECT_EQ(GetFileAttributesA(FilePath().c_str()) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_TRUE(RemoveDirectoryA(FilePath().c_str())) << "the directory stays empty";
}

}  // namespace
