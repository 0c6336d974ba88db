#pragma once
// The member records behind a room's member list, laid out the way the host
// keeps them, so that another program can read the names with
// ReadProcessMemory:
//   item data of entry i = A, a 32-bit address
//   4 bytes at A + 24    = P, a 32-bit little-endian address
//   bytes at P + 6       = the name, a zero after it when it is shorter than
//                          16 bytes; a longer name has no zero in its first 16
// Everything around the fields is non-zero filler, so a reader that reads
// from the wrong place or past the name sees junk rather than a clean zero.
// This part only works out the bytes; the program puts them in its memory.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// Member list entries that are not names (any other entry is a name):
//   !bad-record   item data that points at nothing readable
//   !bad-name     a record whose name pointer leads nowhere readable
//   !data=N       item data N itself, whatever it is (decimal or 0x hex)
//   !pointer=N    a record whose name pointer is N (at most 32 bits)
inline constexpr const char* kBadRecordEntry = "!bad-record";
inline constexpr const char* kBadNameEntry = "!bad-name";
inline constexpr const char* kDataEntry = "!data=";
inline constexpr const char* kPointerEntry = "!pointer=";

// Longest entry: the list answers another program through a fixed buffer.
inline constexpr std::size_t kLongestMemberEntry = 255;

// An empty text when the entry is usable, else what is wrong with it.
std::string CheckMemberEntry(const std::string& entry);

struct MemberEntry {
    std::string shown;       // the list box's text for the entry
    std::uint64_t itemData;  // A, or the entry's own item data
};

struct MemberRecords {
    std::vector<unsigned char> bytes;  // to be placed at the base address
    std::vector<MemberEntry> entries;
};

// How many bytes the records of these entries take.
std::size_t MemberRecordsSize(const std::vector<std::string>& entries);

// The records as they are to lie at `base` (below 4 GiB), one per entry,
// records first and the names after them. Entries must pass
// CheckMemberEntry.
MemberRecords LayOutMemberRecords(const std::vector<std::string>& entries, std::uint32_t base);

}  // namespace standin
