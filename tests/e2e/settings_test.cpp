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
