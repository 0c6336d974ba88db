#pragma once
// The member records behind a room's member list, laid out in our memory the
// way the host keeps them, so that another program can read the names with
// ReadProcessMemory:
//   item data of entry i = A, a 32-bit address
//   4 bytes at A + 24    = P, a 32-bit little-endian address
//   bytes at P + 6       = the name, a zero after it when it is shorter than
//                          16 bytes; a longer name has no zero in its first 16
// Everything around the fields is non-zero filler, so a reader that reads
// from the wrong place or past the name sees junk rather than a clean zero.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct MemberEntry {
    std::string shown;     // the list box's text for the entry
    std::uint32_t record;  // A, the entry's item data
};

// Lays out one record per name (kBadRecordEntry and kBadNameEntry give the
// unreadable ones) in a single block below 2 GiB, where a 32-bit address
// reaches it. Nothing when no such block could be had.
std::optional<std::vector<MemberEntry>> LayOutMemberRecords(const std::vector<std::string>& names);

}  // namespace standin
