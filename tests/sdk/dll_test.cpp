// zandorhost.dll as another language sees it: loaded by path, every export
// found by name, called through the C caller against the stand-in host.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dll_caller.h"
#include "sdk/routines.h"
#include "standin_driver.h"

namespace {

using testsupport::StandinHost;
using testsupport::StandinScenario;
using testsupport::StandinWindow;

// The statuses of zandorhost.h.
enum { kDone = 0, kNothing = 1, kBadArgument = 2, kNoAnswer = 3 };

std::string DosPath(std::string path) {
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

class Dll : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(caller_load(DosPath(ZANDORHOST_DLL).c_str())) << ZANDORHOST_DLL; }
    static void TearDownTestSuite() { caller_unload(); }
    void SetUp() override {
        // A host that is not there must not cost the suite its time; a host
        // that answers is given time enough on the emulated 32-bit machine,
        // whose cross-process sends take several hundred milliseconds.
        caller_set_limit("zhSetWaitLimit", 3000);
        caller_set_limit("zhSetSendLimit", 3000);
    }
};

StandinWindow Window(const char* kind, const std::string& caption) {
    StandinWindow w;
    w.kind = kind;
    w.caption = caption;
    return w;
}

std::wstring GetW(const char* name) {
    wchar_t buffer[512];
    const int length = caller_get_w(name, buffer, 512);
    return length < 0 ? L"(not exported)" : buffer;
}

bool Has(const std::vector<std::string>& log, const std::string& line) {
    for (const std::string& l : log)
        if (l == line) return true;
    return false;
}

// The names the module's export directory lists.
std::set<std::string> ExportDirectory(const char* path) {
    std::set<std::string> names;
    const HMODULE module = GetModuleHandleA(path);
    if (module == nullptr) return names;
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const auto* name_offsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        names.insert(reinterpret_cast<const char*>(base + name_offsets[i]));
    return names;
}

TEST_F(Dll, ExportsExactlyTheTablesNamesAndEachIsFoundByName) {
    const std::vector<std::string> table = sdk::AllExportNames();
    EXPECT_EQ(ExportDirectory("zandorhost.dll"), std::set<std::string>(table.begin(), table.end()));
    for (const std::string& name : table) EXPECT_TRUE(caller_has(name.c_str())) << name;
    EXPECT_FALSE(caller_has("SendChatLine")) << "no C++ or undecorated-less name leaks out";
}

// The buffer rules, with a routine that reaches no host and keeps every
// character but spaces.
TEST_F(Dll, TextComesBackIntoTheCallersBufferWithinItsSize) {
    struct Case {
        const char* what;
        std::wstring text;
        int size;               // the buffer's size in characters
        bool null_buffer;
        int returned;           // the length the whole text needs, or 0 on a refusal
        std::wstring written;   // what the buffer holds
        int status;
    };
    const Case cases[] = {
        {"size 0 only asks the length", L"abc", 0, true, 3, L"", kDone},
        {"size 0 with a buffer writes nothing", L"abc", 0, false, 3, L"#", kDone},
        {"too small: cut and terminated", L"abc def", 4, false, 6, L"abc", kDone},
        {"one short of the zero", L"abc", 3, false, 3, L"ab", kDone},
        {"exact size: the length plus one", L"abc", 4, false, 3, L"abc", kDone},
        {"larger than needed", L"abc", 64, false, 3, L"abc", kDone},
        {"size 1 holds the zero alone", L"abc", 1, false, 3, L"", kDone},
        {"half a surrogate pair is never written", L"x 😀", 3, false, 3, L"x", kDone},
        {"a whole pair fits", L"x😀", 4, false, 3, L"x😀", kDone},
        {"the empty text is nothing", L" ", 8, false, 0, L"", kNothing},
        {"a negative size is refused", L"abc", -1, false, 0, L"#", kBadArgument},
        {"no buffer with a size is refused", L"abc", 8, true, 0, L"", kBadArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wchar_t buffer[64];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        buffer[1] = 0;  // "#" until written
        const int got =
            caller_get_from_text_w("zhRemoveSpacesW", c.text.c_str(), c.null_buffer ? nullptr : buffer, c.size);
        EXPECT_EQ(got, c.returned);
        EXPECT_EQ(caller_status(), c.status);
        if (!c.null_buffer) {
            EXPECT_EQ(std::wstring(buffer), c.written);
        }
    }
    // The A form counts bytes of the ANSI code page.
    char bytes[4] = "###";
    EXPECT_EQ(caller_get_from_text_a("zhReverseTextA", "\xE9t\xE9s", bytes, 3), 4);
    EXPECT_STREQ(bytes, "s\xE9");
    // A second ask without running the routine again.
    wchar_t whole[16];
    EXPECT_EQ(caller_last_result_w(whole, 16), 4);
    EXPECT_STREQ(whole, L"s\u00E9t\u00E9");
}

TEST_F(Dll, ATextArgumentMustBeThere) {
    EXPECT_EQ(caller_text_w("zhSendChatLineW", nullptr), 0);
    EXPECT_EQ(caller_status(), kBadArgument);
    wchar_t buffer[8];
    EXPECT_EQ(caller_get_from_text_w("zhMirrorTextW", nullptr, buffer, 8), 0);
    EXPECT_EQ(caller_status(), kBadArgument);
    EXPECT_STREQ(buffer, L"");
}

TEST_F(Dll, LimitsAreSetAndReadBack) {
    EXPECT_EQ(caller_set_limit("zhSetWaitLimit", 1234), 1);
    EXPECT_EQ(caller_get_limit("zhGetWaitLimit"), 1234);
    EXPECT_EQ(caller_set_limit("zhSetWaitLimit", -1), 0) << "refused";
    EXPECT_EQ(caller_get_limit("zhGetWaitLimit"), 1234) << "and left as it was";
    EXPECT_EQ(caller_set_limit("zhSetSendLimit", 250), 1);
    EXPECT_EQ(caller_get_limit("zhGetSendLimit"), 250);
}

TEST_F(Dll, WithoutAHostACallFindsNothingAndSaysSo) {
    EXPECT_EQ(caller_window("zhFindChatRoom"), nullptr);
    EXPECT_EQ(caller_status(), kNothing);
    EXPECT_EQ(caller_text_w("zhSendChatLineW", L"anyone?"), 0);
    EXPECT_EQ(caller_status(), kNothing);
    EXPECT_EQ(GetW("zhGetScreenNameW"), L"");
    EXPECT_EQ(caller_status(), kNothing);
}

TEST_F(Dll, ATextTheHostsCodePageCannotHoldIsRefusedAndNamed) {
    StandinHost host;
    EXPECT_EQ(caller_text_w("zhSendChatLineW", L"caf\u00E9 \u0142\u00F3d\u017A"), 0);
    EXPECT_EQ(caller_status(), kBadArgument);
    int position = 0;
    EXPECT_EQ(caller_bad_character(&position), 0x142);
    EXPECT_EQ(position, 6);
    // Characters of the code page go through, in both forms.
    EXPECT_EQ(caller_text_w("zhSendChatLineW", L"caf\u00E9 \u20AC5"), 1);
    EXPECT_EQ(caller_text_a("zhSendChatLineA", "na\xEFve"), 1);
    ASSERT_TRUE(host.WaitForLines(1, 2));
    EXPECT_EQ(host.ReceivedLines(1), (std::vector<std::string>{"caf\xE9 \x80" "5", "na\xEFve"}))
        << "the refused line never reached the host";
    // Text that stays in memory takes any character.
    wchar_t mirrored[16];
    EXPECT_EQ(caller_get_from_text_w("zhReverseTextW", L"\u0142a", mirrored, 16), 2);
    EXPECT_EQ(caller_status(), kDone);
}

TEST_F(Dll, AHostThatDoesNotAnswerIsToldApartFromNone) {
    StandinScenario s;
    s.hangs = {{testsupport::After(0)}};
    StandinHost host(s);
    caller_set_limit("zhSetSendLimit", 500);
    wchar_t names[64];
    EXPECT_EQ(caller_get_from_flag_w("zhListRoomMembersW", 0, names, 64), 0);
    EXPECT_EQ(caller_status(), kNoAnswer);
    EXPECT_EQ(caller_text_w("zhSendChatLineW", L"hello?"), 0);
    EXPECT_EQ(caller_status(), kNoAnswer);
}

// One routine of every topic through the DLL, and what the host recorded.
TEST_F(Dll, ARoutineOfEveryTopicDrivesTheHost) {
    StandinScenario s;
    s.windows = {Window("im", "Instant Message From: Ann"), Window("mailbox", "Mailbox")};
    s.settings = {{"mail.page1", "12/16/26\tAnn\tLunch\n12/16/26\tBob\tRe: Lunch"},
                  {"profile.answer", "view"},
                  {"im.online", "Ann"}};
    StandinHost host(s);

    // chat
    EXPECT_EQ(caller_text_w("zhSendChatLineW", L"hi all"), 1);
    ASSERT_TRUE(host.WaitForLines(1, 1));
    EXPECT_EQ(host.ReceivedLines(1), std::vector<std::string>{"hi all"});
    // rooms
    EXPECT_EQ(caller_text_a("zhEnterRoomAA", "Town Square"), 1);
    EXPECT_TRUE(host.WaitForHostLog("keyword host:rooms/public/Town Square"));
    // members: the screen name first, then three others
    const std::wstring self = GetW("zhGetScreenNameW");
    EXPECT_FALSE(self.empty());
    wchar_t names[256];
    const int length = caller_get_from_flag_w("zhListRoomMembersW", 1, names, 256);
    EXPECT_EQ(length, static_cast<int>(wcslen(names)));
    EXPECT_EQ(std::wstring(names).substr(0, self.size() + 2), self + L"\r\n");
    EXPECT_EQ(caller_none("zhCountRoomMembers"), 4);
    // im
    EXPECT_EQ(GetW("zhGetImSenderW"), L"Ann");
    EXPECT_EQ(caller_texts_w("zhSendImW", L"Ann", L"are you there?"), 1) << caller_status();
    EXPECT_TRUE(host.WaitForHostLog("im Ann: are you there?"));
    // mail
    EXPECT_EQ(caller_none("zhCountMailPage1"), 2) << caller_status();
    EXPECT_EQ(GetW("zhListMailPage1W"), L"Lunch\r\nRe: Lunch");
    // menus
    const int down_down_return[] = {VK_DOWN, VK_DOWN, VK_RETURN};
    EXPECT_EQ(caller_keys("zhPickToolbarMenu", 3, down_down_return, 3), 1);
    EXPECT_TRUE(host.WaitForHostLog("command 302"));
    // accounts
    wchar_t profile[64];
    EXPECT_EQ(caller_get_from_text_w("zhGetMemberProfileW", L"Bob", profile, 64), 14);
    EXPECT_STREQ(profile, L"Profile of Bob");
    // windows
    wchar_t caption[128], expected[128];
    GetWindowTextW(host.frame(), expected, 128);
    EXPECT_GT(caller_get_from_window_w("zhGetWindowCaptionW", host.frame(), caption, 128), 0);
    EXPECT_STREQ(caption, expected);
    // the host saw nothing it was not asked for
    EXPECT_FALSE(Has(host.HostLog(), "press OK"));
}

TEST_F(Dll, FilesSoundsSlidesAndTextWorkWithoutAHost) {
    // files: a list saved whole and read back
    testsupport::TempDir dir;
    const std::string path = DosPath(dir.path() + "/names.txt");
    const std::wstring wide_path(path.begin(), path.end());
    EXPECT_EQ(caller_texts_w("zhSaveListToFileW", wide_path.c_str(), L"Ann\r\nBob Lee"), 1);
    std::ifstream file(dir.path() + "/names.txt", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), "Ann\r\nBob Lee\r\n");
    wchar_t items[64];
    EXPECT_EQ(caller_get_from_text_w("zhLoadListFromFileW", wide_path.c_str(), items, 64), 12);
    EXPECT_STREQ(items, L"Ann\r\nBob Lee");
    // sounds: a file that is not there is skipped quietly
    EXPECT_EQ(caller_text_w("zhStopMediaW", L"C:\\no such song.mp3"), 1);
    EXPECT_EQ(caller_status(), kDone);
    // slides: a window of the caller's goes off the screen to the left
    const HWND own = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 50, nullptr, nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(caller_on_window("zhSlideLeft", own), 1);
    RECT at{};
    GetWindowRect(own, &at);
    EXPECT_LT(at.right, 0);
    DestroyWindow(own);
    // text
    wchar_t mirrored[32];
    EXPECT_GT(caller_get_from_text_w("zhMirrorTextW", L"abc", mirrored, 32), 0);
    EXPECT_NE(std::wstring(mirrored), L"abc");
}

}  // namespace
