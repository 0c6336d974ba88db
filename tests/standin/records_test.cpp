// What the stand-in writes and lays out, worked out without starting it:
// record and trace lines, window paths, message details and member records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/member_records.h"
#include "core/messages.h"
#include "core/record_line.h"
#include "core/window_path.h"

namespace {

using Strings = std::vector<std::string>;

TEST(StandinRecordLines, EscapeSoThatEachLineIsOneLineGiven) {
    struct Case {
        std::string given, record, traceField;
    };
    // Both forms double the backslash, so a typed backslash and n can't be mistaken for an escaped
    // newline. The trace form also escapes tab and carriage return. The zero byte row passes its
    // length, 8, because a plain literal would end at the zero.
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"a\\b", "a\\\\b", "a\\\\b"},
        {"two\nlines", "two\\nlines", "two\\nlines"},
        {"\\n", "\\\\n", "\\\\n"},
        {"tab\there\r\n", "tab\there\r\\n", "tab\\there\\r\\n"},
        {std::string("nul\0kept", 8), std::string("nul\0kept", 8), std::string("nul\0kept", 8)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standin::EscapeRecordLine(c.given), c.record) << c.given;
        EXPECT_EQ(standin::EscapeTraceField(c.given), c.traceField) << c.given;
    }
    // Tabs separate the four fields, so a tab inside the detail has to be escaped or it would read
    // as a fifth.
    EXPECT_EQ(standin::TraceLine("Room 1>RICHCNTL#2", "sent", "WM_SETTEXT", "a\tb"),
              "Room 1>RICHCNTL#2\tsent\tWM_SETTEXT\ta\\tb");
}

TEST(StandinWindowPaths, ReadAndWrittenTheSameWay) {
    struct Case {
        std::string text, written;
    };
    // A number counts only after the last # of a class part, so the # in the caption "Re: a#2:b"
    // is plain text. #1 is the default and is dropped on writing, unless the class itself has a #
    // that would then be misread: "R>Edit##1" would become "R>Edit#", which is refused below.
    const Case cases[] = {
        {"Room 1", "Room 1"},
        {"Room 1>RICHCNTL#2", "Room 1>RICHCNTL#2"},
        {"Room 1>_AOL_Listbox#1", "Room 1>_AOL_Listbox"},
        {"Write Mail>_AOL_Combobox>ComboBox", "Write Mail>_AOL_Combobox>ComboBox"},
        {"Re: a#2:b>#32770#3", "Re: a#2:b>#32770#3"},
        {"R>Edit#2#1", "R>Edit#2#1"},  // not "R>Edit#2", which is another window
        {"R>Edit##1", "R>Edit##1"},
        {">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#8", ">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#8"},
        {">", ">"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto path = standin::ParseWindowPath(c.text, error);
        ASSERT_TRUE(path) << c.text << ": " << error;
        EXPECT_EQ(standin::FormatWindowPath(*path), c.written);
    }
    // The caption may be empty, as in ">" above, but a class after a caption may not, and the
    // number must be present, above 0 and below 10000.
    for (const char* bad : {"", "Room 1>", "Room 1>>Edit", ">>", "R>Edit#0", "R>Edit#", "R>Edit#10000"}) {
        std::string error;
        EXPECT_FALSE(standin::ParseWindowPath(bad, error)) << bad;
        EXPECT_NE(error, "") << bad;
    }
}

TEST(StandinWindowPaths, ClassesMatchWithoutRegardToCaseCaptionsExactly) {
    std::string error;
    // Dereferences the result unchecked, so pass it only paths that parse.
    auto path = [&error](const char* text) { return *standin::ParseWindowPath(text, error); };
    EXPECT_TRUE(standin::SameWindow(path("Room 1>richcntl#2"), path("Room 1>RICHCNTL#2")));
    EXPECT_FALSE(standin::SameWindow(path("room 1>RICHCNTL#2"), path("Room 1>RICHCNTL#2")));
    EXPECT_FALSE(standin::SameWindow(path("Room 1>RICHCNTL"), path("Room 1>RICHCNTL#2")));
    EXPECT_FALSE(standin::SameWindow(path("Room 1"), path("Room 1>RICHCNTL")));
    EXPECT_FALSE(standin::SameWindow(path(">Edit"), path("Edit")));
}

TEST(StandinMessages, NamesAndTheDetailsThatMatter) {
    ASSERT_NE(standin::FindMessage("LB_GETITEMDATA"), nullptr);
    EXPECT_EQ(standin::FindMessage("LB_GETITEMDATA")->id, 0x0199u);
    EXPECT_STREQ(standin::FindMessage(0x0102u)->name, "WM_CHAR");
    EXPECT_EQ(standin::FindMessage(0x0000u), nullptr) << "WM_NULL is not traced";
    EXPECT_EQ(standin::FindMessage("WM_NULL"), nullptr);

    using D = standin::MessageDetail;
    EXPECT_EQ(standin::FormatDetail(D::None, 5, 6, std::nullopt), "");
    EXPECT_EQ(standin::FormatDetail(D::Text, 0, 0, std::string("hi there")), "hi there");
    EXPECT_EQ(standin::FormatDetail(D::Text, 0, 0, std::nullopt), "(null)");
    EXPECT_EQ(standin::FormatDetail(D::Number, 13, 0, std::nullopt), "13");
    // The parameter is unsigned but printed as signed, so all bits set reads as -1.
    EXPECT_EQ(standin::FormatDetail(D::Number, static_cast<std::uintptr_t>(-1), 0, std::nullopt), "-1");
    // The low word comes first, then the high word: 0x0065 is 101 and 0x0002 is 2.
    EXPECT_EQ(standin::FormatDetail(D::Command, 0x00020065, 0, std::nullopt), "101 2");
    // The position stays one packed number: 0x00140010 is 20 * 65536 + 16 = 1310736.
    EXPECT_EQ(standin::FormatDetail(D::Mouse, 1, 0x00140010, std::nullopt), "1 1310736");
}

// Reads little-endian, and at() throws if the four bytes run past the end. The top byte is cast
// before its shift because it would otherwise be promoted to int and could reach the sign bit.
std::uint32_t Read32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
           static_cast<std::uint32_t>(bytes.at(at + 3)) << 24;
}

// Goes through unsigned char because a plain char may be signed, and a byte of 0x80 or more would
// then spread ones into the higher bytes.
std::uint32_t Read32(const std::string& bytes) {
    return Read32(std::vector<unsigned char>(bytes.begin(), bytes.end()), 0);
}

TEST(StandinMemberRecords, EachEntryLeadsToItsNameAtTheFixedOffsets) {
    // Only a number to compute addresses from; nothing is mapped there, so the test turns
    // addresses back into offsets in bytes.
    constexpr std::uint32_t kBase = 0x20000000;
    const Strings entries = {"Bob",         "Sixteen bytes 16", "A name of twenty-six bytes", "!bad-record",
                             "!bad-name",   "!data=0xDEADBEEF", "!pointer=4096"};
    const standin::MemberRecords records = standin::LayOutMemberRecords(entries, kBase);
    ASSERT_EQ(records.bytes.size(), standin::MemberRecordsSize(entries));
    ASSERT_EQ(records.entries.size(), entries.size());
    const std::vector<unsigned char>& bytes = records.bytes;
    // The bytes at an address of the block, or nothing outside it.
    auto at = [&](std::uint64_t address, std::size_t size) -> std::optional<std::string> {
        // The lower bound must be tested first: the subtraction is unsigned, so an address one
        // below kBase with size 16 would wrap round to 15 and pass.
        if (address < kBase || address - kBase + size > bytes.size()) return std::nullopt;
        const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(address - kBase);
        return std::string(start, start + static_cast<std::ptrdiff_t>(size));
    };
    auto name = [&](std::size_t i) -> std::optional<std::string> {
        // Follows the same two steps for each entry: the pointer is 24 bytes into the record, and
        // the name starts 6 bytes past where it points.
        const auto pointer = at(records.entries[i].itemData + 24, 4);
        if (!pointer) return std::nullopt;
        return at(Read32(*pointer) + 6u, 16);
    };

    EXPECT_EQ(name(0)->substr(0, 4), std::string("Bob\0", 4));
    EXPECT_EQ(*name(1), "Sixteen bytes 16") << "no zero in the 16 bytes";
    EXPECT_EQ(*name(2), "A name of twenty");
    EXPECT_EQ(records.entries[3].itemData, 0x100u) << "below the first 64 KiB: never readable";
    EXPECT_EQ(name(3), std::nullopt);
    // Records are 32 bytes each and lie in entry order from the start of the block, so entry 4's
    // pointer is at 4 * 32 + 24 = 152.
    EXPECT_EQ(Read32(bytes, 4 * 32 + 24), 0x100u) << "!bad-name's record points nowhere";
    // !data replaces the item data itself, while !pointer keeps a real record and changes only the
    // pointer inside it.
    EXPECT_EQ(records.entries[5].itemData, 0xDEADBEEFu);
    EXPECT_EQ(Read32(bytes, 6 * 32 + 24), 4096u);
    EXPECT_EQ((Strings{records.entries[0].shown, records.entries[3].shown, records.entries[4].shown,
                       records.entries[5].shown, records.entries[6].shown}),
              (Strings{"Bob", "(bad record)", "(bad name)", "(data 0xDEADBEEF)", "(pointer 4096)"}));

    // Filler, not zeros, around the fields: a reader off by a few bytes sees junk.
    for (std::size_t i : {0u, 1u, 2u}) {
        const std::uint64_t record = records.entries[i].itemData;
        EXPECT_EQ(at(record, 24)->find('\0'), std::string::npos) << entries[i];
        EXPECT_EQ(at(Read32(*at(record + 24, 4)), 6)->find('\0'), std::string::npos) << entries[i];
    }
    // A reader that doesn't stop at 16 bytes gets the 26 of the name, then 8 of filler, and meets
    // the zero at the 35th.
    EXPECT_EQ(at(Read32(*at(records.entries[2].itemData + 24, 4)) + 6u, 26 + 9),
              std::string("A name of twenty-six bytesZZZZZZZZ") + '\0');
}

TEST(StandinMemberRecords, EntriesThatCannotBeLaidOut) {
    // Item data may take 64 bits but a pointer only 32, so 4294967296 is one too many for
    // !pointer. Names of 0 or 256 bytes are refused.
    EXPECT_EQ(standin::CheckMemberEntry("Bob"), "");
    EXPECT_EQ(standin::CheckMemberEntry("!data=18446744073709551615"), "");
    EXPECT_EQ(standin::CheckMemberEntry("!pointer=0xffffffff"), "");
    for (const std::string& bad : {std::string(), std::string(256, 'n'), std::string("!data=-1"),
                                  std::string("!data=0x1g"), std::string("!pointer=4294967296")}) {
        EXPECT_NE(standin::CheckMemberEntry(bad), "") << bad;
    }
}

}  // namespace
