#include "windows/member_memory.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace standin {
namespace {

// The first address tried, and the step: allocations are 64 KiB aligned.
constexpr std::uintptr_t kFirstCandidate = 0x20000000;
constexpr std::uintptr_t kCandidateStep = 0x10000;
constexpr std::uintptr_t kAddressLimit = 0x80000000;

// A block at an address of our choosing: the default heap of a 64-bit
// process may lie above 4 GiB, where no 32-bit address reaches.
unsigned char* AllocateLow(size_t size) {
    for (std::uintptr_t at = kFirstCandidate; at + size <= kAddressLimit; at += kCandidateStep) {
        void* block = VirtualAlloc(reinterpret_cast<void*>(at), size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (block) return static_cast<unsigned char*>(block);
    }
    return nullptr;
}

}  // namespace

std::optional<std::vector<MemberEntry>> PlaceMemberRecords(const std::vector<std::string>& entries) {
    if (entries.empty()) return std::vector<MemberEntry>{};
    const size_t size = MemberRecordsSize(entries);
    unsigned char* block = AllocateLow(size);
    if (!block) return std::nullopt;
    const auto base = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(block));
    MemberRecords records = LayOutMemberRecords(entries, base);
    std::copy(records.bytes.begin(), records.bytes.end(), block);
    // Readers only read; the host never changes a record once laid out.
    DWORD old = 0;
    VirtualProtect(block, size, PAGE_READONLY, &old);
    return std::move(records.entries);
}

}  // namespace standin
