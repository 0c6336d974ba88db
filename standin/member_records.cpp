#include "member_records.h"

#include <windows.h>

#include <cstring>

#include "scenario.h"

namespace standin {
namespace {

constexpr std::uint32_t kUnreadable = 0x100;  // in the first 64 KiB, which is never mapped
constexpr size_t kRecordSize = 32;
constexpr size_t kNamePointerAt = 24;
constexpr size_t kNameAt = 6;
constexpr size_t kNameField = 16;
constexpr size_t kFillerAfterName = 8;
constexpr unsigned char kJunk = 0xCC;

// The first address tried, and the step: allocations are 64 KiB aligned.
constexpr std::uintptr_t kFirstCandidate = 0x20000000;
constexpr std::uintptr_t kCandidateStep = 0x10000;
constexpr std::uintptr_t kAddressLimit = 0x80000000;

// The name's bytes at P + 6: a zero right after a short name, filler up to
// the end of the 16-byte field, then 8 bytes of filler and a final zero.
std::string StoredName(const std::string& name) {
    std::string stored = name;
    if (stored.size() < kNameField) stored += '\0';
    if (stored.size() < kNameField) stored.append(kNameField - stored.size(), 'Z');
    stored.append(kFillerAfterName, 'Z');
    stored += '\0';
    return stored;
}

std::string ShownText(const std::string& entry) {
    if (entry == kBadRecordEntry) return "(bad record)";
    if (entry == kBadNameEntry) return "(bad name)";
    return entry;
}

size_t RoundUp8(size_t n) { return (n + 7) & ~static_cast<size_t>(7); }

// A block at an address of our choosing: the default heap of a 64-bit
// process may lie above 4 GiB, where no 32-bit address reaches.
unsigned char* AllocateLow(size_t size) {
    for (std::uintptr_t at = kFirstCandidate; at + size <= kAddressLimit; at += kCandidateStep) {
        void* block = VirtualAlloc(reinterpret_cast<void*>(at), size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (block) return static_cast<unsigned char*>(block);
    }
    return nullptr;
}

std::uint32_t AddressOf(const unsigned char* p) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

}  // namespace

std::optional<std::vector<MemberEntry>> LayOutMemberRecords(const std::vector<std::string>& names) {
    std::vector<MemberEntry> entries;
    if (names.empty()) return entries;

    // Records first, then the names they point at.
    size_t size = names.size() * kRecordSize;
    for (const std::string& name : names) size += RoundUp8(kNameAt + StoredName(name).size());
    unsigned char* block = AllocateLow(size);
    if (!block) return std::nullopt;
    std::memset(block, kJunk, size);

    unsigned char* name = block + names.size() * kRecordSize;
    for (size_t i = 0; i < names.size(); ++i) {
        unsigned char* record = block + i * kRecordSize;
        std::uint32_t pointer = AddressOf(name);
        if (names[i] == kBadNameEntry) pointer = kUnreadable;
        for (size_t b = 0; b < 4; ++b) record[kNamePointerAt + b] = static_cast<unsigned char>(pointer >> (8 * b));
        const std::string stored = StoredName(names[i]);
        std::memcpy(name + kNameAt, stored.data(), stored.size());
        name += RoundUp8(kNameAt + stored.size());
        entries.push_back({ShownText(names[i]), names[i] == kBadRecordEntry ? kUnreadable : AddressOf(record)});
    }
    // Readers only read; the host never changes a record once laid out.
    DWORD old = 0;
    VirtualProtect(block, size, PAGE_READONLY, &old);
    return entries;
}

}  // namespace standin
