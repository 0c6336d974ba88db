// The file and list routines against files in a scratch directory, with
// in-memory lists and text boxes, and once with real list, combo and edit
// windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "desktop/files.h"
#include "desktop/list_fields.h"
#include "platform/host/message.h"
#include "platform/system/files.h"
#include "tests/desktop/scratch_dir.h"
#include "util/wait.h"

namespace {

using testing_util::ScratchDir;
using Items = std::vector<std::wstring>;

// Derives from the combo interface so that one object can be passed to both the list and the combo
// routines. Displayed text is ignored, and an index out of range gives an empty string, which
// looks the same as an empty item.
class MemoryList final : public util::ComboControl {
public:
    MemoryList() = default;
    explicit MemoryList(Items initial) : items(std::move(initial)) {}
    int Count() const override { return static_cast<int>(items.size()); }
    std::wstring ItemText(int i) const override {
        return i >= 0 && i < Count() ? items[static_cast<size_t>(i)] : std::wstring();
    }
    void Add(const std::wstring& text) override { items.push_back(text); }
    void SetDisplayedText(const std::wstring&) override {}
    Items items;
};

class MemoryText final : public desktop::TextControl {
public:
    explicit MemoryText(std::wstring initial = L"") : text(std::move(initial)) {}
    std::wstring Text() const override { return text; }
    void SetText(const std::wstring& t) override { text = t; }
    std::wstring text;
};

Items Loaded(const std::wstring& path) {
    MemoryList list;
    desktop::LoadListFromFile(path, list);
    return list.items;
}

// Saving writes items as they are, one to a line, while loading reads fields with commas, quotes
// and trimmed blanks. The two are not inverse, and the cases pin down where an item changes: "a,
// b" is written unchanged and comes back as two items.
TEST(ListFiles, SavedListsLoadBackExceptWhereTheFieldSyntaxSplitsOrTrims) {
    ScratchDir dir;
    struct Case {
        const char* what;
        Items saved;
        std::string bytes;
        Items loaded;
    };
    const Case cases[] = {
        {"plain items, ANSI text", {L"one", L"two words", L"Caf\u00E9 \u2022"}, "one\r\ntwo words\r\nCaf\xE9 \x95\r\n",
         {L"one", L"two words", L"Caf\u00E9 \u2022"}},
        {"a comma splits an item", {L"a, b"}, "a, b\r\n", {L"a", L"b"}},
        {"edge spaces are lost", {L"  lead", L"trail  "}, "  lead\r\ntrail  \r\n", {L"lead", L"trail"}},
        {"an empty item is lost", {L"", L"x"}, "\r\nx\r\n", {L"x"}},
        {"a leading quote is taken as quoting", {L"\"q\" x"}, "\"q\" x\r\n", {L"qx"}},
        {"an empty list gives an empty file", {}, "", {}},
        {"no code-page form: a question mark", {L"\u4E00"}, "?\r\n", {L"?"}},
    };
    for (const Case& c : cases) {
        // The old content is 26 bytes, longer than what any case writes, so a save that overwrote
        // without cutting the file would leave a tail and fail the byte comparison.
        const std::wstring path = dir.Write(L"list.txt", "old content that must go\r\n");
        desktop::SaveListToFile(path, MemoryList(c.saved));
        EXPECT_EQ(ScratchDir::Read(path), c.bytes) << c.what;
        EXPECT_EQ(Loaded(path), c.loaded) << c.what;
    }
    EXPECT_EQ(dir.Listing(), L"list.txt;") << "nothing left beside the file";
}

TEST(ListFiles, LoadingAppendsAndNeverClears) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"list.txt", "b\r\nc\r\n");
    MemoryList list({L"a"});
    desktop::LoadListFromFile(path, list);
    desktop::LoadComboFromFile(path, list);
    EXPECT_EQ(list.items, (Items{L"a", L"b", L"c", L"b", L"c"}));
}

TEST(ListFiles, AQuotedFieldRunsAcrossLinesToItsClosingQuote) {
    ScratchDir dir;
    // The line break and the comma inside the quotes belong to the item; the line break after the
    // closing quote ends it.
    EXPECT_EQ(Loaded(dir.Write(L"fields.txt", "\"two\r\nlines, one item\"\r\nnext\r\n")),
              (Items{L"two\r\nlines, one item", L"next"}));
}

TEST(ListFiles, PairedListsRoundTripAndTheirLosses) {
    ScratchDir dir;
    struct Case {
        const char* what;
        Items first, second;
        std::string bytes;
        Items first_back, second_back;
    };
    // A line is the first item, a * and the second item, one for each item of the first list.
    // Loading splits at the first *, so x*y paired with z is written x*y*z and comes back as x and
    // y*z.
    const Case cases[] = {
        {"same lengths", {L"a", L"b"}, {L"1", L"2"}, "a*1\r\nb*2\r\n", {L"a", L"b"}, {L"1", L"2"}},
        {"shorter second list: lines end in *", {L"a", L"b", L"c"}, {L"1"}, "a*1\r\nb*\r\nc*\r\n", {L"a", L"b", L"c"},
         {L"1", L"", L""}},
        {"longer second list: its extra items are not written", {L"a"}, {L"1", L"2"}, "a*1\r\n", {L"a"}, {L"1"}},
        {"a * in a first-list item moves the split", {L"x*y"}, {L"z"}, "x*y*z\r\n", {L"x"}, {L"y*z"}},
        {"empty first list: empty file", {}, {L"1"}, "", {}, {}},
    };
    for (const Case& c : cases) {
        const std::wstring path = dir / L"pairs.txt";
        desktop::SavePairedLists(path, MemoryList(c.first), MemoryList(c.second));
        EXPECT_EQ(ScratchDir::Read(path), c.bytes) << c.what;
        MemoryList first, second;
        desktop::LoadPairedLists(path, first, second);
        EXPECT_EQ(first.items, c.first_back) << c.what;
        EXPECT_EQ(second.items, c.second_back) << c.what;
    }
}

TEST(ListFiles, APairedFieldWithoutStarGoesWholeToTheSecondList) {
    ScratchDir dir;
    MemoryList first, second;
    desktop::LoadPairedLists(dir.Write(L"pairs.txt", "solo\r\nk*v\r\n"), first, second);
    EXPECT_EQ(first.items, (Items{L"", L"k"})) << "an empty item keeps the lists in step";
    EXPECT_EQ(second.items, (Items{L"solo", L"v"}));
}

TEST(TextFiles, EachSaveAndLoadAddsOneLineEnd) {
    ScratchDir dir;
    const std::wstring path = dir / L"text.txt";
    // A save adds a line end and a load keeps it, so the text grows by two characters with every
    // round: after the first it ends in one \r\n, after the second in two.
    MemoryText box(L"line 1\r\nCaf\u00E9");
    desktop::SaveTextToFile(box, path);
    EXPECT_EQ(ScratchDir::Read(path), "line 1\r\nCaf\xE9\r\n");
    desktop::LoadTextFromFile(box, path);
    EXPECT_EQ(box.text, L"line 1\r\nCaf\u00E9\r\n");
    desktop::SaveTextToFile(box, path);
    desktop::LoadTextFromFile(box, path);
    EXPECT_EQ(box.text, L"line 1\r\nCaf\u00E9\r\n\r\n");

    desktop::SaveTextToFile(MemoryText(), path);
    EXPECT_EQ(ScratchDir::Read(path), "\r\n") << "an empty text gives just the line end";
}

TEST(TextFiles, AFileThatCannotBeReadEmptiesTheBox) {
    ScratchDir dir;
    dir.MakeDir(L"folder");
    // A missing file, a directory and an empty path are all unreadable. The text routine replaces,
    // so the box ends empty; the list routine appends, so the list keeps what it had.
    for (const std::wstring& path : {dir / L"missing.txt", dir / L"folder", std::wstring()}) {
        MemoryText box(L"before");
        desktop::LoadTextFromFile(box, path);
        EXPECT_EQ(box.text, L"") << std::string(path.begin(), path.end());
        MemoryList list({L"kept"});
        desktop::LoadListFromFile(path, list);
        EXPECT_EQ(list.items, Items{L"kept"}) << "nothing appended";
    }
}

TEST(TextFiles, BinaryAndHugeFilesLoadAndEnd) {
    ScratchDir dir;
    std::string binary;
    // 131 is odd, so every 256 steps the product runs through all byte values once; the 4096 bytes
    // hold each value 16 times, NULs, quotes and line ends among them.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    const std::wstring bin_path = dir.Write(L"binary.bin", binary);
    MemoryText box;
    desktop::LoadTextFromFile(box, bin_path);
    EXPECT_EQ(box.text.size(), binary.size()) << "one character for every byte, NULs included";
    EXPECT_FALSE(Loaded(bin_path).empty());

    // 100 MB: 100,000 lines of 1,000 bytes, streamed field by field.
    const std::string line = std::string(998, 'h') + "\r\n";
    std::string block;
    for (int i = 0; i < 1000; ++i) block += line;
    const std::wstring huge = dir / L"huge.txt";
    {
        // Opened with no sharing, so the handle has to be closed before the load can open the
        // file. The block of 1,000,000 bytes goes out 100 times.
        const HANDLE h = CreateFileW(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        for (int i = 0; i < 100; ++i) WriteFile(h, block.data(), static_cast<DWORD>(block.size()), &written, nullptr);
        CloseHandle(h);
    }
    const Items fields = Loaded(huge);
    ASSERT_EQ(fields.size(), 100000u);
    EXPECT_EQ(fields.back(), std::wstring(998, L'h'));
    desktop::LoadTextFromFile(box, huge);
    EXPECT_EQ(box.text.size(), 100000u * line.size());
}

TEST(SavingFiles, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"list.txt", "old\r\n");
    // A list that looks at the file while the save is reading its items.
    struct Watching final : util::ListControl {
        const std::wstring* path;
        mutable std::vector<std::string> seen;
        int Count() const override { return 3; }
        std::wstring ItemText(int i) const override {
            // Reads the target at the moment an item is asked for. Three sightings of the old
            // content mean that the save had not yet touched the file at its last item, and that
            // it asked for each item once.
            seen.push_back(ScratchDir::Read(*path));
            return std::to_wstring(i);
        }
        void Add(const std::wstring&) override {}
    } watching;
    watching.path = &path;
    desktop::SaveListToFile(path, watching);
    EXPECT_EQ(watching.seen, (std::vector<std::string>(3, "old\r\n")));
    EXPECT_EQ(ScratchDir::Read(path), "0\r\n1\r\n2\r\n");
}

TEST(SavingFiles, ATargetThatCannotBeWrittenKeepsItsContent) {
    ScratchDir dir;
    const std::wstring read_only = dir.Write(L"ro.txt", "keep\r\n", FILE_ATTRIBUTE_READONLY);
    const std::wstring locked = dir.Write(L"locked.txt", "keep\r\n");
    // Held open by a program that shares reading alone: neither renaming
    // over it nor writing it can work.
    const HANDLE holder = CreateFileW(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const MemoryList list({L"new"});
    for (const std::wstring& path : {read_only, locked}) {
        desktop::SaveListToFile(path, list);
        desktop::SaveTextToFile(MemoryText(L"new"), path);
        desktop::SavePairedLists(path, list, list);
        EXPECT_EQ(ScratchDir::Read(path), "keep\r\n") << std::string(path.begin(), path.end());
        // Goes one level down because Commit tells whether the new content took the old one's
        // place; here it must say no, not merely leave the file alone.
        platform::ReplacingFile file(path);
        file.Write("new");
        EXPECT_FALSE(file.Commit()) << "not reported as saved";
    }
    CloseHandle(holder);
    // Neither a missing folder nor a folder as the target may be created, replaced or leave a
    // temporary file: the listing still shows just the folder and the two files.
    desktop::SaveListToFile(dir / L"no such folder\\list.txt", list);
    desktop::SaveListToFile(dir.MakeDir(L"folder"), list);
    EXPECT_EQ(dir.Listing(), L"folder;locked.txt;ro.txt;") << "no file made, none left beside";
}

// A symbolic link `name` in `dir` to the file `target` there: the platform's
// own where it makes them, else (under Wine, which does not) one of the file
// system made by its own link tool. Empty when neither can.
std::wstring MakeSymbolicLink(const ScratchDir& dir, const std::wstring& name, const std::wstring& target) {
    const std::wstring link = dir / name;
    constexpr DWORD kUnprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (CreateSymbolicLinkW(link.c_str(), target.c_str(), kUnprivileged) &&
        GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return link;
    }
    using UnixName = char*(CDECL*)(const wchar_t*);
    // Found by name at run time, since Windows itself has no such export; the pointer is then null
    // and the function gives back an empty path.
    const auto unix_name =
        reinterpret_cast<UnixName>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    char* unix_link = unix_name ? unix_name(link.c_str()) : nullptr;
    if (!unix_link) return {};
    // The target stays relative, so it is looked up in the link's own directory. It is narrowed
    // character by character, which suits plain ASCII names.
    std::string command = "/bin/ln -s " + std::string(target.begin(), target.end()) + " \"" + unix_link + "\"";
    HeapFree(GetProcessHeap(), 0, unix_link);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA("Z:\\bin\\ln", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return {};
    }
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The tool runs outside Wine's processes, and may be done only after
    // its handle says so.
    const bool made = util::WaitUntil([&link] { return GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES; },
                                      std::chrono::seconds(10));
    return made ? link : std::wstring();
}

// Whether two paths open one and the same file.
bool SameFile(const std::wstring& a, const std::wstring& b) {
    auto id = [](const std::wstring& path) {
        BY_HANDLE_FILE_INFORMATION info{};
        // Access 0 asks for information alone, and sharing everything lets this open succeed
        // beside other handles. No reparse flag is given, so a symbolic link leads to its target's
        // index.
        const HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return std::make_pair(DWORD{0}, DWORD{0});
        GetFileInformationByHandle(h, &info);
        CloseHandle(h);
        return std::make_pair(info.nFileIndexHigh, info.nFileIndexLow);
    };
    // A failed open gives 0, 0; the test for 0 keeps two failures from counting as the same file.
    // Indexes are unique within one volume, so both paths must be on the same one.
    return id(a) == id(b) && id(a).second != 0;
}

TEST(SavingFiles, LinksSharedFilesAndOtherNamesAreSavedThroughToTheFile) {
    ScratchDir dir;
    const std::wstring real = dir.Write(L"real.txt", "old\r\n");
    const std::wstring link = MakeSymbolicLink(dir, L"link.txt", L"real.txt");
    ASSERT_FALSE(link.empty()) << "no symbolic link could be made here";
    // A rename over the link would put a plain file in its place and leave real.txt old, so the
    // save must follow the link first.
    desktop::SaveListToFile(link, MemoryList({L"through the link"}));
    EXPECT_EQ(ScratchDir::Read(real), "through the link\r\n") << "the file the link points to is saved";
    EXPECT_TRUE(SameFile(link, real)) << "the link is still a link";

    const std::wstring first = dir.Write(L"first.txt", "old\r\n");
    const std::wstring second = dir / L"second.txt";
    // Two names for one file. Renaming a new file over second.txt would part them and leave
    // first.txt with the old bytes, so the content has to be written into the file itself.
    ASSERT_TRUE(CreateHardLinkW(second.c_str(), first.c_str(), nullptr));
    desktop::SaveTextToFile(MemoryText(L"both names"), second);
    EXPECT_EQ(ScratchDir::Read(first), "both names\r\n") << "the other name sees the new content";
    EXPECT_TRUE(SameFile(first, second));

    // Held by a program that shares reading and writing but not deleting:
    // it cannot be renamed over, and is written in place instead.
    const std::wstring held = dir.Write(L"held.txt", "a longer old content\r\n");
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    desktop::SavePairedLists(held, MemoryList({L"k"}), MemoryList({L"v"}));
    EXPECT_EQ(ScratchDir::Read(held), "k*v\r\n") << "the new content whole, the old one's longer tail gone";
    // The holder's position is still 0, so this reads from the start; the old 22 bytes would fill
    // the 16-byte buffer, the new content gives 5.
    char seen[16] = {};
    DWORD got = 0;
    ReadFile(holder, seen, sizeof seen, &got, nullptr);
    EXPECT_EQ(std::string(seen, got), "k*v\r\n") << "the holder reads the saved file";
    CloseHandle(holder);

    EXPECT_EQ(dir.Listing(), L"first.txt;held.txt;link.txt;real.txt;second.txt;") << "nothing left beside";
}

TEST(SavingFiles, APathNearMaxPathIsSaved) {
    ScratchDir dir;
    // Paths of MAX_PATH - 1 characters and a few less: a temporary name
    // longer than the target's own would not fit beside it.
    for (const std::size_t length : {std::size_t{MAX_PATH - 1}, std::size_t{MAX_PATH - 10}}) {
        // The 1 is the backslash between directory and name. MAX_PATH is 260, so the paths have
        // 259 and 250 characters; under a directory of 60 the names have 198 and 189.
        const std::size_t name_length = length - dir.Path().size() - 1;
        const std::wstring path = dir.Write(std::wstring(name_length, L'n'), "old\r\n");
        ASSERT_EQ(path.size(), length);
        ASSERT_EQ(ScratchDir::Read(path), "old\r\n") << "the file system takes the path";
        desktop::SaveListToFile(path, MemoryList({L"new"}));
        EXPECT_EQ(ScratchDir::Read(path), "new\r\n") << length;
        DeleteFileW(path.c_str());
        EXPECT_EQ(dir.Listing(), L"") << "nothing left beside";
    }
}

TEST(SavingFiles, AHiddenFileStaysHidden) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"hidden.txt", "old\r\n", FILE_ATTRIBUTE_HIDDEN);
    // A replacing file starts with attributes of its own, so the save has to carry the hidden one
    // over.
    desktop::SaveListToFile(path, MemoryList({L"new"}));
    EXPECT_EQ(ScratchDir::Read(path), "new\r\n");
    EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// A list and text box of another thread whose answers a test scripts: an
// item or text longer than a read may take, and a thread that stops
// answering while it is asked for one item, the count or the text.
struct Script {
    std::vector<std::wstring> items;
    int huge_item = -1;        // reports 2 MiB characters
    int hung_item = -1;        // holds its thread while asked for its length
    bool hung_count = false;
    std::wstring text;
    bool huge_text = false;    // reports more than a text file may hold
    bool hung_text = false;
};
// Shared by the test thread, which sets it, and the window's thread, which reads it, with no lock.
// Change it while that thread has no request in hand, as after ScriptedWindow::Release.
Script g_script;
HANDLE g_release = nullptr;  // set to let a held thread go

LRESULT CALLBACK ScriptedProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const Script& s = g_script;
    // Stalls the window's thread until g_release is set. The 10 s bound ends the stall even if
    // nobody sets it, and is far above the 250 ms send limit the test uses.
    auto hold = [] { WaitForSingleObject(g_release, 10000); };
    switch (msg) {
        case LB_GETCOUNT:
            if (s.hung_count) hold();
            return static_cast<LRESULT>(s.items.size());
        case LB_GETTEXTLEN:
            if (static_cast<int>(wp) == s.hung_item) hold();
            // Just the length is claimed: 2,097,152 characters, over the 1 MiB of the case's name,
            // for an item whose stored text is empty. A reader that went by the text alone would
            // save it as an empty line.
            if (static_cast<int>(wp) == s.huge_item) return 2 << 20;
            return wp < s.items.size() ? static_cast<LRESULT>(s.items[wp].size()) : LB_ERR;
        case LB_GETTEXT:
            if (wp >= s.items.size()) return LB_ERR;
            lstrcpyW(reinterpret_cast<wchar_t*>(lp), s.items[wp].c_str());
            return static_cast<LRESULT>(s.items[wp].size());
        case WM_GETTEXTLENGTH:
            if (s.hung_text) hold();
            if (s.huge_text) return static_cast<LRESULT>(desktop::kMaxTextFileBytes) + 1;
            return static_cast<LRESULT>(s.text.size());
        case WM_GETTEXT:
            // wp counts the terminating null, as WM_GETTEXT defines it, so at most wp - 1
            // characters are copied; the returned length leaves the null out.
            lstrcpynW(reinterpret_cast<wchar_t*>(lp), s.text.c_str(), static_cast<int>(wp));
            return lstrlenW(reinterpret_cast<wchar_t*>(lp));
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

// The scripted window on a thread of its own, for as long as it lives.
class ScriptedWindow {
public:
    ScriptedWindow() {
        // Both events are manual-reset and start unset. The wait for ready_ gives the new thread
        // time to write hwnd_ before Handle is used.
        g_release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(ready_, 10000);
    }
    ~ScriptedWindow() {
        // The order matters: a held thread must be let go before it can take WM_CLOSE from its
        // queue, and must have ended before its handles are closed and the script it reads is
        // reset.
        SetEvent(g_release);
        PostMessageW(hwnd_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 10000);
        for (HANDLE h : {thread_, ready_, g_release}) CloseHandle(h);
        g_script = {};
    }
    platform::HostWindow Handle() const {
        return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(hwnd_));
    }
    // Lets a held thread go and waits until it is known to answer again.
    void Release() {
        SetEvent(g_release);
        // A sent WM_NULL returns after the thread has left its held call. The event is reset last,
        // since it stays set until then and the next hold would not stall.
        SendMessageW(hwnd_, WM_NULL, 0, 0);
        util::WaitUntil([this] { return !platform::IsKnownUnanswering(Handle()); }, std::chrono::seconds(10));
        ResetEvent(g_release);
    }

private:
    static DWORD WINAPI Run(void* self_pointer) {
        auto* self = static_cast<ScriptedWindow*>(self_pointer);
        WNDCLASSW wc{};
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpfnWndProc = ScriptedProc;
        wc.lpszClassName = L"ScriptedBox";
        RegisterClassW(&wc);
        // A window's messages go to the thread that created it, so creation, message loop and
        // DestroyWindow all stay in this function.
        self->hwnd_ = CreateWindowExW(0, L"ScriptedBox", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
        SetEvent(self->ready_);
        MSG m;
        while (GetMessageW(&m, nullptr, 0, 0) > 0) {
            if (m.message == WM_CLOSE) break;
            DispatchMessageW(&m);
        }
        DestroyWindow(self->hwnd_);
        return 0;
    }
    HANDLE thread_ = nullptr, ready_ = nullptr;
    HWND hwnd_ = nullptr;
};

TEST(SavingFiles, AFileIsNotSavedWithoutWhatCouldNotBeRead) {
    const platform::ScopedSendLimit limit(std::chrono::milliseconds(250));
    ScratchDir dir;
    ScriptedWindow window;
    // One window plays both roles, as ScriptedProc answers list box and text messages alike.
    util::ListBoxControl list(window.Handle());
    desktop::EditTextControl box(window.Handle());
    struct Case {
        const char* what;
        void (*set)(Script&);
    };
    const Case cases[] = {
        {"an item over 1 MiB", [](Script& s) { s.items = {L"a", L"", L"c"}, s.huge_item = 1; }},
        {"an item the list does not answer for", [](Script& s) { s.items = {L"a", L"b", L"c"}, s.hung_item = 2; }},
        {"a count the list does not answer", [](Script& s) { s.items = {L"a"}, s.hung_count = true; }},
        {"a text over the largest text file", [](Script& s) { s.huge_text = true; }},
        {"a text the box does not answer for", [](Script& s) { s.text = L"t", s.hung_text = true; }},
    };
    for (const Case& c : cases) {
        g_script = {};
        c.set(g_script);
        const std::wstring path = dir.Write(L"kept.txt", "old\r\n");
        // The text cases leave items empty and the list cases fill it, so this tells which savers
        // the case is for.
        const bool about_text = g_script.items.empty();
        if (about_text) desktop::SaveTextToFile(box, path);
        else desktop::SaveListToFile(path, list);
        window.Release();
        if (!about_text) desktop::SavePairedLists(path, list, MemoryList({L"x"}));
        window.Release();
        if (g_script.huge_item >= 0 || g_script.hung_item >= 0) {
            // The scripted list now comes second. The first list sets the number of lines, so it
            // needs three items for index 1 or 2, the bad ones, to be asked for.
            desktop::SavePairedLists(path, MemoryList({L"x", L"y", L"z"}), list);
            window.Release();
        }
        EXPECT_EQ(ScratchDir::Read(path), "old\r\n") << c.what;
        EXPECT_EQ(dir.Listing(), L"kept.txt;") << c.what;
    }
    // What can be read is saved: empty items, an empty text.
    g_script = {};
    // An item of length 0 is an answer and not a failed read, so the empty line is saved; compare
    // the first case, where the same items fail because one claims too much.
    g_script.items = {L"a", L"", L"c"};
    desktop::SaveListToFile(dir / L"kept.txt", list);
    EXPECT_EQ(ScratchDir::Read(dir / L"kept.txt"), "a\r\n\r\nc\r\n");
    desktop::SaveTextToFile(box, dir / L"kept.txt");
    EXPECT_EQ(ScratchDir::Read(dir / L"kept.txt"), "\r\n");
}

// A box whose conversions run out of memory, as a text of tens of MB can in
// a 32-bit program.
class OutOfMemoryText final : public desktop::TextControl {
public:
    std::wstring Text() const override { throw std::bad_alloc(); }
    void SetText(const std::wstring& t) override {
        // Lets an empty text through, so the test can see the box being emptied after the failed
        // load.
        if (!t.empty()) throw std::bad_alloc();
        text = t;
    }
    std::wstring text = L"before";
};

TEST(TextFiles, RunningOutOfMemoryLeavesTheFileAndEmptiesTheBox) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"kept.txt", "old\r\n");
    OutOfMemoryText box;
    desktop::SaveTextToFile(box, path);
    EXPECT_EQ(ScratchDir::Read(path), "old\r\n");
    desktop::LoadTextFromFile(box, path);
    EXPECT_EQ(box.text, L"") << "as a file that could not be read";
    // Gives its first item and fails at the second, so the save breaks off with part of the list
    // already taken; Add fails too, for the load. Neither exception may leave the desktop
    // routines.
    struct Failing final : util::ListControl {
        int Count() const override { return 2; }
        std::wstring ItemText(int i) const override {
            if (i == 1) throw std::bad_alloc();
            return L"a";
        }
        void Add(const std::wstring&) override { throw std::bad_alloc(); }
    } items;
    desktop::SaveListToFile(path, items);
    desktop::LoadListFromFile(path, items);
    EXPECT_EQ(ScratchDir::Read(path), "old\r\n");
    EXPECT_EQ(dir.Listing(), L"kept.txt;");
}

TEST(RealControls, ListComboAndEditWindowsRoundTrip) {
    ScratchDir dir;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Neither box has a sort style, so zeta stays before alpha as in the file. The edit is
    // multiline so that it keeps line breaks.
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, instance, nullptr);
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_OVERLAPPEDWINDOW | CBS_DROPDOWN, 0, 0, 100, 100, nullptr, nullptr,
                                 instance, nullptr);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | ES_MULTILINE, 0, 0, 100, 100, nullptr, nullptr,
                                instance, nullptr);
    auto h = [](HWND w) { return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(w)); };
    util::ListBoxControl list_control(h(list));
    util::ComboBoxControl combo_control(h(combo));
    desktop::EditTextControl edit_control(h(edit));

    const std::wstring path = dir.Write(L"list.txt", "zeta\r\nalpha\r\nCaf\xE9\r\n");
    desktop::LoadListFromFile(path, list_control);
    desktop::SaveComboToFile(dir / L"copy.txt", combo_control);
    EXPECT_EQ(ScratchDir::Read(dir / L"copy.txt"), "") << "an empty combo box";
    desktop::LoadComboFromFile(path, combo_control);
    desktop::SaveComboToFile(dir / L"copy.txt", combo_control);
    EXPECT_EQ(ScratchDir::Read(dir / L"copy.txt"), "zeta\r\nalpha\r\nCaf\xE9\r\n");
    EXPECT_EQ(desktop::JoinListItems(list_control), L"(zeta), (alpha), (Caf\u00E9)");

    desktop::LoadTextFromFile(edit_control, path);
    EXPECT_EQ(edit_control.Text(), L"zeta\r\nalpha\r\nCaf\u00E9\r\n");
    desktop::SaveTextToFile(edit_control, dir / L"text.txt");
    EXPECT_EQ(ScratchDir::Read(dir / L"text.txt"), "zeta\r\nalpha\r\nCaf\xE9\r\n\r\n");
    for (HWND w : {list, combo, edit}) DestroyWindow(w);
}

TEST(ListFiles, LoadingLetsPendingEventsRun) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"list.txt", "a\r\nb\r\n");
    // The close posted below waits in this thread's queue until the load itself handles messages;
    // the default handling of WM_CLOSE then destroys the window.
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // A posted close is handled during the load, before the first item is added.
    PostMessageA(window, WM_CLOSE, 0, 0);
    struct Probe final : util::ListControl {
        HWND window;
        std::vector<bool> alive;
        int Count() const override { return 0; }
        std::wstring ItemText(int) const override { return {}; }
        // Notes whether the window still exists as each item arrives; false for both means the
        // close was handled before the first.
        void Add(const std::wstring&) override { alive.push_back(IsWindow(window) != FALSE); }
    } probe;
    probe.window = window;
    desktop::LoadListFromFile(path, probe);
    EXPECT_EQ(probe.alive, (std::vector<bool>{false, false}));
    DestroyWindow(window);
}

TEST(Joining, ItemsInParenthesesSeparatedByCommas) {
    struct Case {
        Items items;
        std::wstring joined;
    };
    // An empty first item makes the whole result empty, while a later empty one gives (). A comma
    // inside an item is not marked, so (c, d) is one item.
    const Case cases[] = {
        {{L"a", L"b", L"c"}, L"(a), (b), (c)"},
        {{L"a"}, L"(a)"},
        {{}, L""},
        {{L"", L"b"}, L""},
        {{L"a", L"", L"c, d"}, L"(a), (), (c, d)"},
    };
    for (const Case& c : cases) EXPECT_EQ(desktop::JoinListItems(MemoryList(c.items)), c.joined);
}

// Members are built in the order declared, so dir must stay first: the others write into it. The
// directory named folder.txt makes *.txt match a folder as well as files, and googletest builds a
// new fixture, with fresh files, for each test.
class Attributes : public ::testing::Test {
protected:
    ScratchDir dir;
    std::wstring plain = dir.Write(L"plain.txt", "x");
    std::wstring read_only = dir.Write(L"readonly.txt", "x", FILE_ATTRIBUTE_READONLY);
    std::wstring hidden = dir.Write(L"hidden.dat", "x", FILE_ATTRIBUTE_HIDDEN);
    std::wstring system = dir.Write(L"system.dat", "x", FILE_ATTRIBUTE_SYSTEM);
    std::wstring folder = dir.MakeDir(L"folder.txt");
    std::wstring sub = dir.MakeDir(L"sub");

    // 0x37 keeps read-only 1, hidden 2, system 4, directory 0x10 and archive 0x20, and drops
    // whatever else the file system reports.
    static DWORD Bits(const std::wstring& path) { return GetFileAttributesW(path.c_str()) & 0x37; }
};

TEST_F(Attributes, TheSearchFindsOnlyPlainFiles) {
    dir.Write(L"plainX.txt", "x");
    struct Case {
        std::wstring path;
        bool exists;
    };
    // Read-only files count as found; hidden and system files and folders do not, whether named
    // outright or by pattern. A pattern counts when at least one plain file matches it.
    const Case cases[] = {
        {L"", false},
        {plain, true},
        {read_only, true},
        {hidden, false},
        {system, false},
        {folder, false},
        {dir / L"missing.txt", false},
        {dir / L"*.txt", true},
        {dir / L"p?ain.txt", true},
        {dir / L"h*", false},                 // only the hidden file matches
        {dir / L"s*", false},                 // a system file and a folder
        {dir / L"fold*", false},              // a folder alone
        {dir / L"plain\u4E00.txt", false},    // no "?" in its place, which would match plainX.txt
        {dir / L"sub\\..\\plain.txt", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop::FileExists(c.path), c.exists) << std::string(c.path.begin(), c.path.end());
    }
}

TEST_F(Attributes, ReadAndSetWholeForFilesTheSearchFinds) {
    EXPECT_EQ(desktop::ReadFileAttributes(read_only) & ~0x20, 1);
    EXPECT_EQ(desktop::ReadFileAttributes(hidden), 0) << "the search does not find it";
    EXPECT_EQ(desktop::ReadFileAttributes(folder), 0);
    EXPECT_EQ(desktop::ReadFileAttributes(dir / L"*.txt"), 0) << "a pattern names no one file";

    // Setting replaces the whole attribute value: 1 becomes 2, not 3.
    desktop::MakeFileHidden(read_only);
    EXPECT_EQ(Bits(read_only) & ~0x20u, 2u) << "hidden alone: read-only cleared";
    desktop::MakeFileReadOnly(plain);
    EXPECT_EQ(Bits(plain) & ~0x20u, 1u);
    desktop::MakeFileNormal(plain);
    EXPECT_EQ(Bits(plain) & ~0x20u, 0u);
    EXPECT_EQ(desktop::ReadFileAttributes(plain) & ~0x20, 0);

    // MakeFileNormal would clear the hidden bit, but it goes by the same search, which passes over
    // hidden files, so the file cannot be made visible this way.
    desktop::MakeFileNormal(hidden);
    EXPECT_EQ(Bits(hidden) & ~0x20u, 2u) << "not found, so not changed";
    desktop::MakeFileReadOnly(dir / L"*.txt");
    EXPECT_EQ(Bits(plain) & ~0x20u, 0u) << "a pattern changes nothing";
    desktop::MakeFileHidden(sub);
    EXPECT_EQ(Bits(sub), 0x10u);
}

}  // namespace
