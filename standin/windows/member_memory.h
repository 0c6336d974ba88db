#pragma once
// The member records (core/member_records.h) placed in our own memory, where
// another program reads them with ReadProcessMemory.
#include <optional>
#include <string>
#include <vector>

#include "core/member_records.h"

namespace standin {

// Lays out one record per entry in a single read-only block below 2 GiB,
// where a 32-bit address reaches it. Nothing when no such block could be had.
std::optional<std::vector<MemberEntry>> PlaceMemberRecords(const std::vector<std::string>& entries);

}  // namespace standin
