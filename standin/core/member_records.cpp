/*
 * Checks member list entries and builds the byte image that holds their records and names. The
 * image is one 32-byte record per entry, then one name block per entry, each block rounded up to 8
 * bytes. MemberRecordsSize and LayOutMemberRecords both size the blocks through StoredName, and
 * must go on agreeing or the copy runs outside the buffer. Addresses are worked out from the
 * caller's base, so the bytes are right only when placed there.
 */
#include "member_records.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace standin {
namespace {

constexpr std::uint32_t kUnreadable = 0x100;  // in the first 64 KiB, which is never mapped
constexpr size_t kRecordSize = 32;
constexpr size_t kNamePointerAt = 24;
constexpr size_t kNameAt = 6;
constexpr size_t kNameField = 16;
constexpr size_t kFillerAfterName = 8;
constexpr unsigned char kJunk = 0xCC;

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// N of "!data=N" or "!pointer=N": decimal, or hex after "0x".
std::optional<std::uint64_t> NumberAfter(const std::string& entry, const char* prefix, std::uint64_t most) {
    std::string digits = entry.substr(std::strlen(prefix));
    int base = 10;
    // A bare "0x" is too short for this branch, stays decimal and is refused at its 'x'.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.erase(0, 2);
        base = 16;
    }
    if (digits.empty() || digits.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
        // Tests before multiplying, so `value` cannot wrap. With `most` 4294967295 in decimal and
        // `value` 429496729, a digit 5 still passes, while 6 lowers the quotient to 429496728 and
        // is refused.
        if (digit < 0 || value > (most - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base)) {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}

// The name's bytes at P + 6: a zero right after a short name, filler up to
// the end of the 16-byte field, then 8 bytes of filler and a final zero.
std::string StoredName(const std::string& name) {
    std::string stored = name;
    // The second test sees the size after the zero went in. A 5-byte name gets a zero, 10 filler
    // bytes, 8 more and the final zero, 25 in all; a 15-byte name has its zero as the field's last
    // byte.
    if (stored.size() < kNameField) stored += '\0';
    if (stored.size() < kNameField) stored.append(kNameField - stored.size(), 'Z');
    stored.append(kFillerAfterName, 'Z');
    stored += '\0';
    return stored;
}

std::string ShownText(const std::string& entry) {
    if (entry == kBadRecordEntry) return "(bad record)";
    if (entry == kBadNameEntry) return "(bad name)";
    if (StartsWith(entry, kDataEntry)) return "(data " + entry.substr(std::strlen(kDataEntry)) + ")";
    if (StartsWith(entry, kPointerEntry)) return "(pointer " + entry.substr(std::strlen(kPointerEntry)) + ")";
    return entry;
}

size_t RoundUp8(size_t n) { return (n + 7) & ~static_cast<size_t>(7); }

}  // namespace

std::string CheckMemberEntry(const std::string& entry) {
    if (entry.empty()) return "an entry is empty";
    if (entry.size() > kLongestMemberEntry) {
        return "an entry is longer than " + std::to_string(kLongestMemberEntry) + " bytes";
    }
    // The same limits are used again in LayOutMemberRecords, which dereferences NumberAfter's
    // result without a test and so depends on this check having passed.
    if (StartsWith(entry, kDataEntry) && !NumberAfter(entry, kDataEntry, UINT64_MAX)) {
        return "\"" + entry + "\": not a number of at most 64 bits";
    }
    if (StartsWith(entry, kPointerEntry) && !NumberAfter(entry, kPointerEntry, UINT32_MAX)) {
        return "\"" + entry + "\": not a number of at most 32 bits";
    }
    return {};
}

std::size_t MemberRecordsSize(const std::vector<std::string>& entries) {
    size_t size = entries.size() * kRecordSize;
    for (const std::string& entry : entries) size += RoundUp8(kNameAt + StoredName(entry).size());
    return size;
}

MemberRecords LayOutMemberRecords(const std::vector<std::string>& entries, std::uint32_t base) {
    MemberRecords out;
    out.bytes.assign(MemberRecordsSize(entries), kJunk);
    // Offset of the current entry's name block; the first one starts right after the last record.
    size_t name = entries.size() * kRecordSize;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const size_t record = i * kRecordSize;
        std::uint32_t pointer = base + static_cast<std::uint32_t>(name);
        if (entry == kBadNameEntry) pointer = kUnreadable;
        if (StartsWith(entry, kPointerEntry)) {
            pointer = static_cast<std::uint32_t>(*NumberAfter(entry, kPointerEntry, UINT32_MAX));
        }
        // Lowest byte first, whatever the byte order of the machine that builds the image.
        for (size_t b = 0; b < 4; ++b) {
            out.bytes[record + kNamePointerAt + b] = static_cast<unsigned char>(pointer >> (8 * b));
        }
        // Special entries get a name block too, holding their own text, which keeps the offsets in
        // step with MemberRecordsSize.
        const std::string stored = StoredName(entry);
        std::copy(stored.begin(), stored.end(), out.bytes.begin() + static_cast<std::ptrdiff_t>(name + kNameAt));
        name += RoundUp8(kNameAt + stored.size());

        std::uint64_t itemData = base + static_cast<std::uint32_t>(record);
        // The record itself is still laid out; only the item data leads away from it.
        if (entry == kBadRecordEntry) itemData = kUnreadable;
        if (StartsWith(entry, kDataEntry)) itemData = *NumberAfter(entry, kDataEntry, UINT64_MAX);
        out.entries.push_back({ShownText(entry), itemData});
    }
    return out;
}

}  // namespace standin
