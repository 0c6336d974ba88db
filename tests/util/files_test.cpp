// The file and list routines against files in a scratch directory, with
// in-memory lists and text boxes, and once with real list, combo and edit
// windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/util/scratch_dir.h"
#include "util/files.h"
#include "util/list_fields.h"
#include "util/wait.h"

namespace {

using testing_util::ScratchDir;
using Items = std::vector<std::wstring>;

// A list held in a vector that can stand in for a list box and for a combo box, so one object
// serves both families of routines. The tests read items directly to see what was added.
class MemoryList final : public util::ComboControl {
public:
    MemoryList() = default;
    explicit MemoryList(Items initial) : items(std::move(initial)) {}
    int Count() const override { return static_cast<int>(items.size()); }
    std::wstring ItemText(int i) const override {
        // An index outside the list gives an empty text instead of reading past the vector.
        return i >= 0 && i < Count() ? items[static_cast<size_t>(i)] : std::wstring();
    }
    void Add(const std::wstring& text) override { items.push_back(text); }
    // Ignored, as no test here looks at the text a combo box displays.
    void SetDisplayedText(const std::wstring&) override {}
    Items items;
};

class MemoryText final : public util::TextControl {
public:
    explicit MemoryText(std::wstring initial = L"") : text(std::move(initial)) {}
    std::wstring Text() const override { return text; }
    void SetText(const std::wstring& t) override { text = t; }
    std::wstring text;
};

// Starts from an empty list, because loading appends; the result is then exactly what the file
// gave.
Items Loaded(const std::wstring& path) {
    MemoryList list;
    util::LoadListFromFile(path, list);
    return list.items;
}

// Each case is followed in both directions: the items saved, the exact bytes on disk, and the
// items read back. Saving writes an item as it is, without quoting, while loading reads
// comma-separated fields, and the losses come from that difference. The item "q" x, with its
// quotes, is read as a quoted q with more text after it and comes back as qx.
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
        // The file already has content, longer than what several cases save, so a save that wrote
        // over it without cutting the rest off would fail the byte comparison.
        const std::wstring path = dir.Write(L"list.txt", "old content that must go\r\n");
        util::SaveListToFile(path, MemoryList(c.saved));
        // The bytes are compared before loading, so a failure shows whether the save or the load
        // is at fault.
        EXPECT_EQ(ScratchDir::Read(path), c.bytes) << c.what;
        EXPECT_EQ(Loaded(path), c.loaded) << c.what;
    }
    EXPECT_EQ(dir.Listing(), L"list.txt;") << "nothing left beside the file";
}

TEST(ListFiles, LoadingAppendsAndNeverClears) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"list.txt", "b\r\nc\r\n");
    MemoryList list({L"a"});
    util::LoadListFromFile(path, list);
    util::LoadComboFromFile(path, list);
    EXPECT_EQ(list.items, (Items{L"a", L"b", L"c", L"b", L"c"}));
}

TEST(ListFiles, FieldSyntax) {
    ScratchDir dir;
    // One byte short of a chunk, so in the case that uses it the carriage return is the last byte
    // of the first chunk and the line feed the first byte of the next.
    const std::string chunk_edge = std::string(util::FieldReader::kChunkBytes - 1, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        Items fields;
    };
    // A field ends at a comma or a line end, but only a comma promises another field: "a,\r\nb"
    // has an empty one in the middle, while an empty line gives none. Quotes guard commas and edge
    // spaces up to the closing quote or the end of the line. The sample with a NUL byte is built
    // with an explicit length, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"no line end at the end", "a,b\r\nc", {L"a", L"b", L"c"}},
        {"CR-only line ends", "a\rb\rc\r", {L"a", L"b", L"c"}},
        {"LF-only line ends", "a\nb\n", {L"a", L"b"}},
        {"quoted field keeps commas and spaces", "\"x, y \",z", {L"x, y ", L"z"}},
        {"spaces around fields", "  a  ,  b  \r\n", {L"a", L"b"}},
        {"two commas: an empty field", "a,,b", {L"a", L"", L"b"}},
        {"comma at a line end: an empty field", "a,\r\nb", {L"a", L"", L"b"}},
        {"empty lines give nothing", "\r\n\r\na\r\n\n\r", {L"a"}},
        {"a quote never closed ends with its line", "\"open, still\r\nnext", {L"open, still", L"next"}},
        {"text after the closing quote is kept", "\"ab\"cd,e", {L"abcd", L"e"}},
        {"an empty quoted field", "\"\",x", {L"", L"x"}},
        {"an empty file", "", {}},
        {"a NUL byte is data", std::string("a\0b,c", 5), {std::wstring(L"a\0b", 3), L"c"}},
        {"CR LF across a read boundary", chunk_edge + "\r\ny", {std::wstring(chunk_edge.begin(), chunk_edge.end()), L"y"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Loaded(dir.Write(L"fields.txt", c.bytes)), c.fields) << c.what;
    }
}

// A line is the first item, a star and the second item, and the first list alone sets the number
// of lines. Loading splits at the first star, so "x*y" paired with "z" is written as "x*y*z" and
// comes back as "x" and "y*z".
TEST(ListFiles, PairedListsRoundTripAndTheirLosses) {
    ScratchDir dir;
    struct Case {
        const char* what;
        Items first, second;
        std::string bytes;
        Items first_back, second_back;
    };
    const Case cases[] = {
        {"same lengths", {L"a", L"b"}, {L"1", L"2"}, "a*1\r\nb*2\r\n", {L"a", L"b"}, {L"1", L"2"}},
        {"shorter second list: lines end in *", {L"a", L"b", L"c"}, {L"1"}, "a*1\r\nb*\r\nc*\r\n", {L"a", L"b", L"c"},
         {L"1", L"", L""}},
        {"longer second list: its extra items are not written", {L"a"}, {L"1", L"2"}, "a*1\r\n", {L"a"}, {L"1"}},
        {"a * in a first-list item moves the split", {L"x*y"}, {L"z"}, "x*y*z\r\n", {L"x"}, {L"y*z"}},
        {"empty first list: empty file", {}, {L"1"}, "", {}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one file name, so the last one must also replace the line left by the
        // case before it with nothing.
        const std::wstring path = dir / L"pairs.txt";
        util::SavePairedLists(path, MemoryList(c.first), MemoryList(c.second));
        EXPECT_EQ(ScratchDir::Read(path), c.bytes) << c.what;
        // New lists for each case, because the loader appends to what it is given.
        MemoryList first, second;
        util::LoadPairedLists(path, first, second);
        EXPECT_EQ(first.items, c.first_back) << c.what;
        EXPECT_EQ(second.items, c.second_back) << c.what;
    }
}

// "solo" has no star, so the first list gets an empty item for it. Without that item "k" would
// stand at index 0 and its partner "v" at index 1.
TEST(ListFiles, APairedFieldWithoutStarGoesWholeToTheSecondList) {
    ScratchDir dir;
    MemoryList first, second;
    util::LoadPairedLists(dir.Write(L"pairs.txt", "solo\r\nk*v\r\n"), first, second);
    EXPECT_EQ(first.items, (Items{L"", L"k"})) << "an empty item keeps the lists in step";
    EXPECT_EQ(second.items, (Items{L"solo", L"v"}));
}

// Saving puts a line end after the text, and loading keeps the one it finds. The box therefore
// starts with none at its end, has one after the first round and two after the second.
TEST(TextFiles, EachSaveAndLoadAddsOneLineEnd) {
    ScratchDir dir;
    const std::wstring path = dir / L"text.txt";
    MemoryText box(L"line 1\r\nCaf\u00E9");
    util::SaveTextToFile(box, path);
    EXPECT_EQ(ScratchDir::Read(path), "line 1\r\nCaf\xE9\r\n");
    util::LoadTextFromFile(box, path);
    EXPECT_EQ(box.text, L"line 1\r\nCaf\u00E9\r\n");
    util::SaveTextToFile(box, path);
    util::LoadTextFromFile(box, path);
    EXPECT_EQ(box.text, L"line 1\r\nCaf\u00E9\r\n\r\n");

    util::SaveTextToFile(MemoryText(), path);
    EXPECT_EQ(ScratchDir::Read(path), "\r\n") << "an empty text gives just the line end";
}

TEST(TextFiles, AFileThatCannotBeReadEmptiesTheBox) {
    ScratchDir dir;
    dir.MakeDir(L"folder");
    // A missing file, a folder and an empty path must all behave alike. The text box is cleared,
    // as its content is replaced by what was read, but a list keeps its items, because loading a
    // list only adds.
    for (const std::wstring& path : {dir / L"missing.txt", dir / L"folder", std::wstring()}) {
        MemoryText box(L"before");
        util::LoadTextFromFile(box, path);
        EXPECT_EQ(box.text, L"") << std::string(path.begin(), path.end());
        MemoryList list({L"kept"});
        util::LoadListFromFile(path, list);
        EXPECT_EQ(list.items, Items{L"kept"}) << "nothing appended";
    }
}

TEST(TextFiles, BinaryAndHugeFilesLoadAndEnd) {
    ScratchDir dir;
    std::string binary;
    // 131 is odd, so 256 steps in a row give each byte value once, and 4096 steps give each 16
    // times. NULs, quotes, commas and both line-end characters are thus all present.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    const std::wstring bin_path = dir.Write(L"binary.bin", binary);
    MemoryText box;
    util::LoadTextFromFile(box, bin_path);
    EXPECT_EQ(box.text.size(), binary.size()) << "one character for every byte, NULs included";
    // Only some result is asked for: the point is that field reading gets through such bytes and
    // ends.
    EXPECT_FALSE(Loaded(bin_path).empty());

    // 100 MB: 100,000 lines of 1,000 bytes, streamed field by field.
    const std::string line = std::string(998, 'h') + "\r\n";
    // A block is 1,000 lines of 1,000 bytes, so 100 writes of it make the 100,000,000 bytes.
    std::string block;
    for (int i = 0; i < 1000; ++i) block += line;
    const std::wstring huge = dir / L"huge.txt";
    {
        const HANDLE h = CreateFileW(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        for (int i = 0; i < 100; ++i) WriteFile(h, block.data(), static_cast<DWORD>(block.size()), &written, nullptr);
        // The handle was opened with no sharing, so the file must be closed before the loaders
        // below can open it.
        CloseHandle(h);
    }
    const Items fields = Loaded(huge);
    // ASSERT, because back() on an empty vector is undefined.
    ASSERT_EQ(fields.size(), 100000u);
    EXPECT_EQ(fields.back(), std::wstring(998, L'h'));
    util::LoadTextFromFile(box, huge);
    // The box still held the binary text; the exact size shows that loading replaces it instead of
    // adding to it.
    EXPECT_EQ(box.text.size(), 100000u * line.size());
}

TEST(SavingFiles, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"list.txt", "old\r\n");
    // A list that looks at the file while the save is reading its items.
    struct Watching final : util::ListControl {
        const std::wstring* path;
        // Mutable because ItemText is const in the interface but has to record what it saw.
        mutable std::vector<std::string> seen;
        int Count() const override { return 3; }
        std::wstring ItemText(int i) const override {
            // Reads the target in the middle of the save, so the new content must be gathered
            // somewhere else until it is complete.
            seen.push_back(ScratchDir::Read(*path));
            return std::to_wstring(i);
        }
        void Add(const std::wstring&) override {}
    } watching;
    watching.path = &path;
    util::SaveListToFile(path, watching);
    // Three entries also mean that each item's text was asked for exactly once.
    EXPECT_EQ(watching.seen, (std::vector<std::string>(3, "old\r\n")));
    EXPECT_EQ(ScratchDir::Read(path), "0\r\n1\r\n2\r\n");
}

// The two files refuse replacement for different reasons, one by its read-only attribute and one
// by an open handle. All three save routines have to give up quietly and leave the content alone.
TEST(SavingFiles, ATargetThatCannotBeReplacedKeepsItsContent) {
    ScratchDir dir;
    const std::wstring read_only = dir.Write(L"ro.txt", "keep\r\n", FILE_ATTRIBUTE_READONLY);
    const std::wstring held = dir.Write(L"held.txt", "keep\r\n");
    // Open without delete sharing: the file cannot be replaced while held.
    const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const MemoryList list({L"new"});
    for (const std::wstring& path : {read_only, held}) {
        util::SaveListToFile(path, list);
        util::SaveTextToFile(MemoryText(L"new"), path);
        util::SavePairedLists(path, list, list);
        EXPECT_EQ(ScratchDir::Read(path), "keep\r\n") << std::string(path.begin(), path.end());
    }
    // Held until here so that the refusal lasts through all three saves.
    CloseHandle(holder);
    // Two targets that cannot become a file: a path in a folder that does not exist, and a folder
    // itself. The listing afterwards would show a half-made file from these or from the saves
    // above.
    util::SaveListToFile(dir / L"no such folder\\list.txt", list);
    util::SaveListToFile(dir.MakeDir(L"folder"), list);
    EXPECT_EQ(dir.Listing(), L"folder;held.txt;ro.txt;") << "no file made, none left beside";
}

// A save puts a new file in the old one's place, so the attribute has to be carried over. The
// check masks the one bit, as others such as archive may be set too.
TEST(SavingFiles, AHiddenFileStaysHidden) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"hidden.txt", "old\r\n", FILE_ATTRIBUTE_HIDDEN);
    util::SaveListToFile(path, MemoryList({L"new"}));
    EXPECT_EQ(ScratchDir::Read(path), "new\r\n");
    EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
}

// The windows are made without WS_VISIBLE, so nothing appears on screen. Neither the list nor the
// combo box has a sort style, and "zeta" before "alpha" in the data would show if one were added.
// The edit window needs ES_MULTILINE to hold several lines.
TEST(RealControls, ListComboAndEditWindowsRoundTrip) {
    ScratchDir dir;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, instance, nullptr);
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_OVERLAPPEDWINDOW | CBS_DROPDOWN, 0, 0, 100, 100, nullptr, nullptr,
                                 instance, nullptr);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | ES_MULTILINE, 0, 0, 100, 100, nullptr, nullptr,
                                instance, nullptr);
    // A window handle is a pointer, which static_cast cannot turn into a number, so it goes
    // through uintptr_t first.
    auto h = [](HWND w) { return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(w)); };
    util::ListBoxControl list_control(h(list));
    util::ComboBoxControl combo_control(h(combo));
    util::EditTextControl edit_control(h(edit));

    const std::wstring path = dir.Write(L"list.txt", "zeta\r\nalpha\r\nCaf\xE9\r\n");
    util::LoadListFromFile(path, list_control);
    util::SaveComboToFile(dir / L"copy.txt", combo_control);
    EXPECT_EQ(ScratchDir::Read(dir / L"copy.txt"), "") << "an empty combo box";
    util::LoadComboFromFile(path, combo_control);
    // Writes over the empty copy made above, this time with the loaded items.
    util::SaveComboToFile(dir / L"copy.txt", combo_control);
    EXPECT_EQ(ScratchDir::Read(dir / L"copy.txt"), "zeta\r\nalpha\r\nCaf\xE9\r\n");
    EXPECT_EQ(util::JoinListItems(list_control), L"(zeta), (alpha), (Caf\u00E9)");

    util::LoadTextFromFile(edit_control, path);
    EXPECT_EQ(edit_control.Text(), L"zeta\r\nalpha\r\nCaf\u00E9\r\n");
    util::SaveTextToFile(edit_control, dir / L"text.txt");
    // One more line end than the file that was loaded, as with the in-memory box.
    EXPECT_EQ(ScratchDir::Read(dir / L"text.txt"), "zeta\r\nalpha\r\nCaf\xE9\r\n\r\n");
    for (HWND w : {list, combo, edit}) DestroyWindow(w);
}

TEST(ListFiles, LoadingLetsPendingEventsRun) {
    ScratchDir dir;
    const std::wstring path = dir.Write(L"list.txt", "a\r\nb\r\n");
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // A posted close is handled during the load, before the first item is added.
    PostMessageA(window, WM_CLOSE, 0, 0);
    // Adds nothing to a list; for each item it records whether the window still exists. The posted
    // close destroys the window only when this thread's messages are run, so false at both items
    // means the loader ran them before the first.
    struct Probe final : util::ListControl {
        HWND window;
        std::vector<bool> alive;
        int Count() const override { return 0; }
        std::wstring ItemText(int) const override { return {}; }
        void Add(const std::wstring&) override { alive.push_back(IsWindow(window) != FALSE); }
    } probe;
    probe.window = window;
    util::LoadListFromFile(path, probe);
    EXPECT_EQ(probe.alive, (std::vector<bool>{false, false}));
    // Has an effect only when the load did not run the messages; otherwise the window is already
    // gone and the call just fails.
    DestroyWindow(window);
}

// An empty first item makes the whole result empty, even with items after it, while an empty item
// further on appears as "()". Items are not escaped, so "c, d" looks like two inside its
// parentheses.
TEST(Joining, ItemsInParenthesesSeparatedByCommas) {
    struct Case {
        Items items;
        std::wstring joined;
    };
    const Case cases[] = {
        {{L"a", L"b", L"c"}, L"(a), (b), (c)"},
        {{L"a"}, L"(a)"},
        {{}, L""},
        {{L"", L"b"}, L""},
        {{L"a", L"", L"c, d"}, L"(a), (), (c, d)"},
    };
    for (const Case& c : cases) EXPECT_EQ(util::JoinListItems(MemoryList(c.items)), c.joined);
}

// Google Test builds a new fixture for every test, so attributes changed in one are not seen in
// another. The members are initialised in the order declared, and dir has to stay first because
// the others create their files through it.
class Attributes : public ::testing::Test {
protected:
    ScratchDir dir;
    std::wstring plain = dir.Write(L"plain.txt", "x");
    std::wstring read_only = dir.Write(L"readonly.txt", "x", FILE_ATTRIBUTE_READONLY);
    std::wstring hidden = dir.Write(L"hidden.dat", "x", FILE_ATTRIBUTE_HIDDEN);
    std::wstring system = dir.Write(L"system.dat", "x", FILE_ATTRIBUTE_SYSTEM);
    std::wstring folder = dir.MakeDir(L"folder.txt");
    std::wstring sub = dir.MakeDir(L"sub");

    // Keeps read-only (1), hidden (2), system (4), directory (0x10) and archive (0x20), and drops
    // bits that depend on the volume. For a missing path the call returns all ones, which would
    // come out as 0x37.
    static DWORD Bits(const std::wstring& path) { return GetFileAttributesW(path.c_str()) & 0x37; }
};

// A pattern counts as existing when at least one match is neither hidden, system nor a folder:
// "*.txt" also matches folder.txt, but plain.txt is enough. Read-only files are found like
// ordinary ones.
TEST_F(Attributes, TheSearchFindsOnlyPlainFiles) {
    dir.Write(L"plainX.txt", "x");
    struct Case {
        std::wstring path;
        bool exists;
    };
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
        EXPECT_EQ(util::FileExists(c.path), c.exists) << std::string(c.path.begin(), c.path.end());
    }
}

// The steps build on one another: read_only is read before it is hidden, for afterwards the search
// would no longer find it, and plain is set back to normal before the pattern is tried on it.
// Masking out 0x20 ignores the archive bit, which Windows sets when a file is written.
TEST_F(Attributes, ReadAndSetWholeForFilesTheSearchFinds) {
    EXPECT_EQ(util::ReadFileAttributes(read_only) & ~0x20, 1);
    EXPECT_EQ(util::ReadFileAttributes(hidden), 0) << "the search does not find it";
    EXPECT_EQ(util::ReadFileAttributes(folder), 0);
    EXPECT_EQ(util::ReadFileAttributes(dir / L"*.txt"), 0) << "a pattern names no one file";

    util::MakeFileHidden(read_only);
    EXPECT_EQ(Bits(read_only) & ~0x20u, 2u) << "hidden alone: read-only cleared";
    util::MakeFileReadOnly(plain);
    EXPECT_EQ(Bits(plain) & ~0x20u, 1u);
    util::MakeFileNormal(plain);
    EXPECT_EQ(Bits(plain) & ~0x20u, 0u);
    EXPECT_EQ(util::ReadFileAttributes(plain) & ~0x20, 0);

    // The setters change only what the search finds, so hiding cannot be undone this way: once
    // hidden, a file is out of reach of MakeFileNormal.
    util::MakeFileNormal(hidden);
    EXPECT_EQ(Bits(hidden) & ~0x20u, 2u) << "not found, so not changed";
    util::MakeFileReadOnly(dir / L"*.txt");
    EXPECT_EQ(Bits(plain) & ~0x20u, 0u) << "a pattern changes nothing";
    // A folder is not found either, so it keeps the directory bit alone.
    util::MakeFileHidden(sub);
    EXPECT_EQ(Bits(sub), 0x10u);
}

}  // namespace
