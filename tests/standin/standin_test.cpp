// The stand-in host driven from this process, as zandor drives the host:
// by class names, window messages and reads of its memory across processes.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "standin_driver.h"
#include "standin_windows.h"

namespace {

using testsupport::ChildProcess;
using testsupport::DefaultStandinExe;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using testsupport::StandinWindow;
using Strings = std::vector<std::string>;
using namespace standintest;

const char* const kRoomClasses[] = {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};
// Shared by two tests, so a member window listed at the start and one opened by a double click
// must hold the same controls in the same order.
const Strings kMemberWindowClasses = {"_AOL_Glyph", "_AOL_Static", "_AOL_Checkbox", "_AOL_Icon", "_AOL_Icon"};

// Bytes of the stand-in's memory, read as zandor reads the member records.
class ProcessMemory {
public:
    // Reading another process needs PROCESS_VM_READ. OpenProcess returns null on failure, which
    // the bool conversion reports.
    explicit ProcessMemory(DWORD processId)
        : process_(OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, FALSE, processId)) {}
    ~ProcessMemory() {
        if (process_) CloseHandle(process_);
    }
    // The object owns the handle; a copy would close it a second time.
    ProcessMemory(const ProcessMemory&) = delete;
    ProcessMemory& operator=(const ProcessMemory&) = delete;
    explicit operator bool() const { return process_ != nullptr; }

    // All or nothing: a failed or partial read gives no value, so callers never work on a
    // half-filled buffer. The result may contain zero bytes.
    std::optional<std::string> Read(std::uint64_t address, size_t size) const {
        std::string bytes(size, '\0');
        SIZE_T got = 0;
        if (!ReadProcessMemory(process_, reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address)), &bytes[0],
                               size, &got) ||
            got != size) {
            return std::nullopt;
        }
        return bytes;
    }

private:
    HANDLE process_;
};

// Expects at least four bytes, lowest first. It starts at the highest, so 78 56 34 12 in hex
// becomes 0x12345678. Without the cast to unsigned char, a byte of 0x80 or more could be negative
// and set all the bits above it.
std::uint32_t LittleEndian32(const std::string& bytes) {
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b) value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(b)]);
    return value;
}

// The name in entry i's member record, as zandor reads it: the item data is
// the record, 4 bytes 24 into it point at the name, 6 bytes before it.
std::optional<std::string> RecordedName(const ProcessMemory& memory, HWND list, int index) {
    // The list box hands back its item data as a plain number. It is an address in the host's
    // process, useless as a pointer here, so each step goes through the memory reader.
    const auto record = static_cast<std::uint64_t>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    const auto pointer = memory.Read(record + 24, 4);
    const auto name = pointer ? memory.Read(LittleEndian32(*pointer) + 6u, 16) : std::nullopt;
    if (!name) return std::nullopt;
    // The name ends at the first zero. When the 16 bytes hold none, the search finds nothing and
    // all 16 are returned, so a longer name comes back cut.
    return name->substr(0, name->find('\0'));
}

// Follows lines from the input box to the room's record and compares them byte for byte, including
// markup, outer blanks and characters above 0x7F.
TEST(StandinChatRoom, RecordsEachSentLineByteForByte) {
    // Zero is left out because a window text ends there. Without carriage return and line feed as
    // well, 253 values remain; the line feed has a line of its own below.
    std::string everyByte;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') everyByte += static_cast<char>(b);
    }
    // The second line holds a backslash followed by the letter n, the third a real line feed. Both
    // must come back as they were, so the record has to keep them apart.
    const Strings lines = {
        "< font . face=\"tahoma\">< font . color=#000099>\x95< font . color=#000001> <b>z\xE5Ndor</b> r\xE5nd\xF8m:",
        "a\\b \\n not a break",
        "two\nlines",
        "  blanks kept  ",
        everyByte,
    };
    StandinHost host({"Tester", {}, false});
    ASSERT_EQ(GetACP(), 1252u) << "the ANSI page decides every byte here";
    const std::vector<HWND> documents = Documents(host);
    ASSERT_EQ(Captions(documents), (Strings{"Room 1", "Welcome, Tester!"}));

    for (const std::string& line : lines) SendChatLine(documents[0], line);

    // The host writes the record in its own process, so the test waits for the full number of
    // lines before it compares. Rooms are numbered from 1.
    ASSERT_TRUE(host.WaitForLines(1, lines.size()));
    EXPECT_EQ(host.ReceivedLines(1), lines);
    EXPECT_EQ(Text(Input(documents[0])), "") << "the box is emptied for the next line";
    EXPECT_NE(Text(View(documents[0])).find("Tester: " + lines[0]), std::string::npos) << "the view shows the line";
}

TEST(StandinChatRoom, RecordEscapesBreaksAndBackslashes) {
    StandinHost host;
    SendChatLine(Documents(host).at(0), "a\\b\nc");
    ASSERT_TRUE(host.WaitForLines(1, 1));
    // Checks the raw bytes, where the other tests compare lines with the escapes undone. The
    // backslash is doubled and the break becomes a backslash and an n, so a line feed in the file
    // can only end a record.
    EXPECT_EQ(host.RecordBytes(1), "a\\\\b\\nc\n");
}

TEST(StandinChatRoom, SetTextReplacesWhatTheBoxHeld) {
    StandinHost host;
    HWND room = Documents(host).at(0);
    // Puts text into the box key by key without Enter, so there is something for the next call to
    // replace.
    for (char c : std::string("typed")) SendMessageA(Input(room), WM_CHAR, static_cast<WPARAM>(c), 0);
    SetText(Input(room), "first");
    // "typed" and "first" must both be gone by now: the record below starts with "second".
    SendChatLine(room, "second");
    // A person typing and pressing Enter sends what they typed.
    for (char c : std::string("hi all\r")) SendMessageA(Input(room), WM_CHAR, static_cast<WPARAM>(c), 0);

    ASSERT_TRUE(host.WaitForLines(1, 2));
    EXPECT_EQ(host.ReceivedLines(1), (Strings{"second", "hi all"}));
}

// A room's two rich texts share one class, so only their order and the read-only style tell the
// view from the input box.
TEST(StandinChatRoom, ViewIsTheFirstRichTextAndReadOnly) {
    StandinHost host;
    HWND room = Documents(host).at(0);
    ASSERT_NE(View(room), nullptr);
    ASSERT_NE(Input(room), nullptr);
    EXPECT_TRUE(GetWindowLongA(View(room), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(GetWindowLongA(Input(room), GWL_STYLE) & ES_READONLY);
    // Searching on from the input box finds no third control of this class. The room's
    // "richcntlreadonly" control does not count, as the whole class name has to match.
    EXPECT_EQ(FindWindowExA(room, Input(room), "RICHCNTL", nullptr), nullptr);

    HWND members = MemberList(room);
    ASSERT_NE(members, nullptr);
    const ProcessMemory memory(host.processId());
    Strings names;
    for (int i = 0; i < SendMessageA(members, LB_GETCOUNT, 0, 0); ++i) {
        // An unreadable record becomes a visible entry in the list, so a failure shows which
        // member could not be read.
        names.push_back(RecordedName(memory, members, i).value_or("(unreadable)"));
    }
    EXPECT_EQ(names, (Strings{"Guest", "BlueHeron", "Marlowe22", "QuinceTart"})) << "the screen name comes first";
}

// Only what other programs send or post shows, each on its window's path;
// what the host does to its own windows (emptying the input box, filling the
// member window) does not.
TEST(StandinTrace, RecordsWhatOtherProgramsSendAndPostInOrder) {
    StandinScenario scenario;
    scenario.trace = true;
    // Without a delay the member window opens right after the double click.
    scenario.openDelayMs = 0;
    StandinHost host(scenario);
    HWND room = Documents(host).at(0);
    HWND keyword = KeywordBox(host);
    // Finding the windows must leave no trace, or the list compared at the end would start with
    // extra lines.
    ASSERT_EQ(host.Trace().size(), 0u);

    SendChatLine(room, "a\tb\nc");
    PostDoubleClick(MemberList(room), 1);
    HWND member = WaitForDocument(host, "BlueHeron");
    ASSERT_NE(member, nullptr);
    SendMessageA(FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr), BM_GETCHECK, 0, 0);
    PostMessageA(member, WM_CLOSE, 0, 0);
    // The close is posted, and a sent message can overtake a posted one. Waiting until the window
    // is gone fixes the order of the last two lines.
    ASSERT_TRUE(WaitUntilGone(member));
    SetText(keyword, "kw");

    // "RICHCNTL#2" is the second control of its class in the room, the input box; the first of a
    // class carries no number. One double click gives two lines, the selection sent and the click
    // posted.
    EXPECT_TRUE(testsupport::TraceMatches(
        {
            "Room 1>RICHCNTL#2 sent WM_SETTEXT a\tb\nc",
            "Room 1>RICHCNTL#2 sent WM_CHAR 13",
            "Room 1>_AOL_Listbox sent LB_SETCURSEL 1",
            "Room 1>_AOL_Listbox posted WM_LBUTTONDBLCLK 0 0",
            "BlueHeron>_AOL_Checkbox sent BM_GETCHECK",
            "BlueHeron posted WM_CLOSE",
            ">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit sent WM_SETTEXT kw",
        },
        host.Trace()));
}

// The room listed first lies on top and owns record 1, so the numbering follows the list and not
// the use.
TEST(StandinRooms, FirstListedIsFirstInZOrderAndEachKeepsItsOwnRecord) {
    StandinHost host({"", {{"Room A", {}}, {"Room B", {}}, {"Room C", {}}}, false});
    const std::vector<HWND> documents = Documents(host);
    ASSERT_EQ(Captions(documents), (Strings{"Room A", "Room B", "Room C", "Welcome, Guest!"}));

    // Sends to the second room first, so a host that numbered records by first use would swap them
    // and fail.
    SendChatLine(documents[1], "to B");
    SendChatLine(documents[0], "to A");
    ASSERT_TRUE(host.WaitForLines(1, 1));
    ASSERT_TRUE(host.WaitForLines(2, 1));
    EXPECT_EQ(host.ReceivedLines(1), Strings{"to A"});
    EXPECT_EQ(host.ReceivedLines(2), Strings{"to B"});
    EXPECT_EQ(host.ReceivedLines(3), Strings{});
}

TEST(StandinRooms, OmitLeavesOutExactlyThatClass) {
    StandinScenario scenario;
    // Each class gets a room that lacks just this class, in the order of the class array.
    for (const char* cls : kRoomClasses) scenario.windows.push_back({std::string("No ") + cls, {cls}});
    // A room with nothing left out guards against a class that is missing everywhere.
    scenario.windows.push_back({"Full", {}});
    // Without the welcome window the documents are exactly the listed rooms, so index i means the
    // same in both lists.
    scenario.noWelcome = true;
    StandinHost host(scenario);
    const std::vector<HWND> rooms = Documents(host);
    ASSERT_EQ(rooms.size(), scenario.windows.size());

    for (size_t i = 0; i < rooms.size(); ++i) {
        for (const char* cls : kRoomClasses) {
            const bool omitted = !scenario.windows[i].omit.empty() && scenario.windows[i].omit[0] == cls;
            // Checks both directions: the omitted class must be absent and each of the others
            // present. For RICHCNTL this means that both rich texts are gone.
            EXPECT_EQ(FindWindowExA(rooms[i], nullptr, cls, nullptr) == nullptr, omitted)
                << Caption(rooms[i]) << ", class " << cls;
        }
    }
}

// One window of every kind, two of them rooms, and extra and missing controls.
TEST(StandinWindows, EachKindHoldsItsControlsStacksAsListedAndClosesOnRequest) {
    StandinScenario scenario;
    scenario.screenName = "Tester";
    // The fields are caption, omitted classes, kind and extra classes. A window without a kind is
    // a room, as "Upper" shows.
    scenario.windows = {
        {"Instant Message From: Bob", {}, "im"},
        {"Upper", {}},
        {"Re: lunch", {}, "mail"},
        {"Write Mail", {}, "compose"},
        {"Lower", {"_AOL_Static"}, "room", {"_AOL_Checkbox", "_AOL_Glyph"}},
        {"BlueHeron", {}, "member"},
    };
    // One list per document from top to bottom, with the default welcome window last. "Lower"
    // lacks its static text, and its two extra controls follow the usual ones.
    const std::vector<Strings> classes = {
        {"RICHCNTL", "RICHCNTL", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
         "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"},
        {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static", "richcntlreadonly"},
        {"_AOL_Static", "RICHCNTL", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon",
         "_AOL_Icon"},
        {"_AOL_Edit", "_AOL_Edit", "RICHCNTL", "_AOL_Combobox", "_AOL_FontCombo", "_AOL_Icon", "_AOL_Static"},
        {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "richcntlreadonly", "_AOL_Checkbox", "_AOL_Glyph"},
        kMemberWindowClasses,
        {"_AOL_Static", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"},
    };
    StandinHost host(scenario);
    const std::vector<HWND> documents = Documents(host);
    // Stops the test if a document is missing, since the indexes below rely on these seven being
    // in this order.
    ASSERT_EQ(Captions(documents), (Strings{"Instant Message From: Bob", "Upper", "Re: lunch", "Write Mail", "Lower",
                                            "BlueHeron", "Welcome, Tester!"}));
    // The window listed first is also the active one.
    EXPECT_EQ(SendMessageA(MdiClient(host), WM_MDIGETACTIVE, 0, 0), reinterpret_cast<LRESULT>(documents[0]));
    for (size_t i = 0; i < documents.size(); ++i) EXPECT_EQ(ChildClasses(documents[i]), classes[i]) << Caption(documents[i]);

    EXPECT_EQ(Text(FindWindowExA(documents[3], nullptr, "_AOL_Static", nullptr)), "Send Now");
    EXPECT_TRUE(GetWindowLongA(View(documents[2]), GWL_STYLE) & ES_READONLY) << "a received mail is read only";
    EXPECT_EQ(Text(FindWindowExA(documents[5], nullptr, "_AOL_Static", nullptr)), "BlueHeron");

    // Rooms count on their own: "Lower" is the second room.
    SendChatLine(documents[4], "to Lower");
    ASSERT_TRUE(host.WaitForLines(2, 1));
    EXPECT_EQ(host.ReceivedLines(2), Strings{"to Lower"});

    // The captions are collected while the windows still exist; once closed, they can no longer be
    // asked.
    Strings closes;
    for (const std::string& caption : Captions(documents)) closes.push_back("close " + caption);
    // All closes are posted before the first wait. The log must list them in this order, and
    // nothing else: windows present from the start leave no "open" line.
    for (HWND document : documents) PostMessageA(document, WM_CLOSE, 0, 0);
    for (HWND document : documents) EXPECT_TRUE(WaitUntilGone(document));
    EXPECT_EQ(host.HostLog(), closes);
}

// Default windows fill in only for a kind that is not listed, and they lie below those that are.
TEST(StandinWindows, DefaultRoomAndWelcomeGoBelowTheListedWindows) {
    struct Case {
        const char* name;
        StandinScenario scenario;
        Strings captions;
    };
    StandinScenario bare;
    bare.noRoom = bare.noWelcome = true;
    // In "welcome listed" both kinds are present, so nothing is added. In "no room" the third
    // field turns the default room off, while the default welcome still appears.
    const Case cases[] = {
        {"no room listed", {"", {{"IM: a:b", {}, "im"}}}, {"IM: a:b", "Room 1", "Welcome, Guest!"}},
        {"welcome listed", {"", {{"Hello", {}, "welcome"}, {"R", {}}}}, {"Hello", "R"}},
        {"no room", {"", {{"Mail", {}, "mail"}}, true}, {"Mail", "Welcome, Guest!"}},
        {"neither", bare, {}},
    };
    for (const Case& c : cases) {
        // Each case starts a host of its own, as the windows depend on the scenario given at the
        // start.
        StandinHost host(c.scenario);
        EXPECT_EQ(Captions(Documents(host)), c.captions) << c.name;
    }
}

// Reads every entry's record step by step, so that entries built to fail are seen to fail at the
// intended step: the record itself or the name it points at.
TEST(StandinMembers, RecordsReadFromAnotherProcessHoldTheNames) {
    struct Entry {
        std::string name;
        bool recordReadable;
        bool nameReadable;
    };
    // "Sixteen bytes 16" fills the 16-byte read exactly, and the next name is 26 bytes long. The
    // literal with \xE5 is split in two because the letters c, e and d would otherwise be read as
    // more digits of the hex escape.
    const Entry entries[] = {
        {"Bob", true, true},
        {"Sp\xE5" "ced Out", true, true},
        {"Sixteen bytes 16", true, true},
        {"A name of twenty-six bytes", true, true},
        {"!bad-record", false, false},
        {"!bad-name", true, false},
    };
    StandinScenario scenario;
    // The member list is optional, so it has to be created before names can be added; it then
    // replaces the default members.
    scenario.members.emplace();
    for (const Entry& entry : entries) scenario.members->push_back(entry.name);
    StandinHost host(scenario);
    HWND list = MemberList(Documents(host).at(0));
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(std::size(entries)));
    const ProcessMemory memory(host.processId());
    ASSERT_TRUE(memory);

    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        const Entry& entry = entries[i];
        SCOPED_TRACE(entry.name);
        // Under Wine a cross-process LB_GETTEXT answers in UTF-16 even to an
        // ANSI caller and list; the length is still in characters.
        EXPECT_GT(SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0), 0) << "the list shows the entry";
        const auto record = static_cast<std::uint64_t>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0));
        // Also catches a failed message: the list box error -1 turns into a huge unsigned number
        // and fails this limit.
        ASSERT_LT(record, 0x80000000u) << "a 32-bit address";
        const auto pointerBytes = memory.Read(record + 24, 4);
        ASSERT_EQ(pointerBytes.has_value(), entry.recordReadable);
        // For "!bad-record" the failed read is the expected result, and there is no pointer left
        // to follow.
        if (!pointerBytes) continue;
        const std::uint32_t pointer = LittleEndian32(*pointerBytes);
        const auto name = memory.Read(pointer + 6u, 16);
        ASSERT_EQ(name.has_value(), entry.nameReadable);
        if (!name) continue;

        // Filler, not zeros, before the fields: a reader off by a few bytes sees junk.
        const std::string unreadable(1, '\0');
        // A failed read is replaced by a single zero byte. The search then finds a zero and the
        // check fails, where an empty string would have let it pass.
        EXPECT_EQ(memory.Read(record, 24).value_or(unreadable).find('\0'), std::string::npos);
        EXPECT_EQ(memory.Read(pointer, 6).value_or(unreadable).find('\0'), std::string::npos);
        if (entry.name.size() < 16) {
            // Includes the ending zero: for "Bob" the first four bytes must be the three letters
            // and a zero.
            EXPECT_EQ(name->substr(0, entry.name.size() + 1), entry.name + '\0');
        } else {
            EXPECT_EQ(*name, entry.name.substr(0, 16)) << "no zero in the 16 bytes";
            // Reads the name, eight filler letters and the zero that ends them, 25 bytes for the
            // 16-byte name. The long name is therefore stored in full, and only the 16-byte read
            // cuts it.
            EXPECT_EQ(memory.Read(pointer + 6u, entry.name.size() + 9), entry.name + "ZZZZZZZZ" + '\0');
        }
    }
}

TEST(StandinMemberWindow, DoubleClickOpensTheSelectedMemberOnTopAfterTheDelay) {
    // Long enough that a look at half time, after 400 ms, falls clearly before the window opens.
    constexpr DWORD kDelayMs = 800;
    StandinScenario scenario;
    scenario.openDelayMs = static_cast<int>(kDelayMs);
    StandinHost host(scenario);
    HWND list = MemberList(Documents(host).at(0));

    // Selecting -1 clears the selection, so the double click has no member to open.
    PostDoubleClick(list, -1);
    // There is no event to wait for when nothing should happen, so the test sleeps well past the
    // delay and then counts: the room and the welcome window remain.
    Sleep(kDelayMs + 500);
    EXPECT_EQ(Documents(host).size(), 2u) << "no selection opens nothing";

    // Taken before the click is posted, so the measured time cannot be shorter than the host's own
    // delay by the cost of posting.
    const DWORD start = GetTickCount();
    // Counting from 0, entry 2 of the default members is Marlowe22, after Guest and BlueHeron.
    PostDoubleClick(list, 2);
    Sleep(kDelayMs / 2);
    EXPECT_EQ(FindWindowExA(MdiClient(host), nullptr, "AOL Child", "Marlowe22"), nullptr) << "too early";
    HWND member = WaitForDocument(host, "Marlowe22");
    ASSERT_NE(member, nullptr);
    // The tick count moves in steps of several milliseconds, so 750 ms already passes for a delay
    // of 800. The unsigned subtraction stays right even if the counter wraps.
    EXPECT_GE(GetTickCount() - start, kDelayMs - 50);

    EXPECT_EQ(Documents(host).at(0), member) << "on top";
    EXPECT_EQ(SendMessageA(MdiClient(host), WM_MDIGETACTIVE, 0, 0), reinterpret_cast<LRESULT>(member));
    EXPECT_EQ(ChildClasses(member), kMemberWindowClasses);
    EXPECT_EQ(Text(FindWindowExA(member, nullptr, "_AOL_Static", nullptr)), "Marlowe22");
    EXPECT_EQ(SendMessageA(FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The log has a single line, so the click without a selection left none.
    EXPECT_EQ(host.HostLog(), Strings{"open member Marlowe22"});
}

// Clicks the box once by posting and once by sending, with the member window closed and opened in
// between, to show that the state outlives the window.
TEST(StandinMemberWindow, IgnoreBoxTogglesOnClicksFromOutsideAndTheHostKeepsIt) {
    StandinScenario scenario;
    scenario.openDelayMs = 0;
    StandinHost host(scenario);
    HWND room = Documents(host).at(0);
    // Used twice: it selects entry 1 of the same room's list and waits for the window with that
    // member's caption.
    auto openBlueHeron = [&] {
        PostDoubleClick(MemberList(room), 1);
        return WaitForDocument(host, "BlueHeron");
    };
    // A press and a release with no position, posted or sent from outside.
    auto click = [](HWND box, bool post) {
        for (const UINT msg : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
            const WPARAM keys = msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
            if (post) {
                PostMessageA(box, msg, keys, 0);
            } else {
                SendMessageA(box, msg, keys, 0);
            }
        }
    };

    HWND member = openBlueHeron();
    ASSERT_NE(member, nullptr);
    // Posted clicks must land on a window that is not the active one.
    SendMessageA(MdiClient(host), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(room), 0);
    HWND box = FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    click(box, true);
    // Posting returns before the host has acted, so the check state is read only after the log
    // shows that the click was handled.
    ASSERT_TRUE(host.WaitForHostLog("ignore BlueHeron"));
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);

    PostMessageA(member, WM_CLOSE, 0, 0);
    // The old window must be gone before the next double click; otherwise the wait, which goes by
    // caption, could return the window that is closing.
    ASSERT_TRUE(WaitUntilGone(member));
    member = openBlueHeron();
    ASSERT_NE(member, nullptr);
    box = FindWindowExA(member, nullptr, "_AOL_Checkbox", nullptr);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED) << "opened again, it shows the kept state";

    // Sent messages return once they are handled, so the state can be read right away without a
    // wait.
    click(box, false);
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The log names each change by its result, "ignore" or "unignore", in the order of the
    // actions. Opening a window whose box is already checked adds no second "ignore" line.
    EXPECT_EQ(host.HostLog(), (Strings{"open member BlueHeron", "ignore BlueHeron", "close BlueHeron",
                                       "open member BlueHeron", "unignore BlueHeron"}));
}

TEST(StandinFrame, HasMenuBarToolbarIconsAndKeywordBox) {
    StandinHost host;
    EXPECT_NE(GetMenu(host.frame()), nullptr);
    HWND toolbar = Toolbar(host);
    ASSERT_NE(toolbar, nullptr);
    int icons = 0;
    // Each search continues after the icon found last. Null starts at the first child, and the
    // null returned at the end stops the loop.
    for (HWND icon = nullptr; (icon = FindWindowExA(toolbar, icon, "_AOL_Icon", nullptr)) != nullptr;) ++icons;
    EXPECT_GE(icons, 2);
    HWND keyword = KeywordBox(host);
    ASSERT_NE(keyword, nullptr);
    SetText(keyword, "keyword");
    EXPECT_EQ(Text(keyword), "keyword");
}

TEST(StandinFrame, ClosingTheFrameEndsTheProgramCleanly) {
    StandinHost host;
    // The value is optional, so this demands both that an exit code is there and that it is 0.
    EXPECT_EQ(host.Stop(), std::optional<DWORD>(0));
    EXPECT_EQ(host.HostLog(), Strings{}) << "the windows torn down at exit are not closes";
}

// The parsing itself is tested natively; here the program acts on it.
TEST(StandinCommandLine, ABadLineOrAnUnwritableRecordEndsTheStartWithCode2) {
    const std::vector<Strings> cases = {
        {"--bogus"},
        {"--record", "Z:\\no\\such\\folder\\here"},
    };
    for (const auto& args : cases) {
        // Starts the program as a plain child process, because it is meant to end by itself
        // without a host window to drive.
        ChildProcess child = ChildProcess::Start(DefaultStandinExe(), args);
        // The exit code counts only after the process has ended, so a timeout stops the test here.
        ASSERT_TRUE(child.WaitForExit(testsupport::kStandinStartTimeoutMs)) << args[0];
        EXPECT_EQ(child.ExitCode(), std::optional<DWORD>(2)) << args[0] << " " << args.back();
    }
}

}  // namespace
