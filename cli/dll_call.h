#pragma once
// Calls a routine of the table through zandorhost.dll's W export, the way
// any foreign caller does: its address by name, its arguments laid out as
// the table's kinds say.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/output.h"

namespace cli {

class Library {
public:
    // Loads zandorhost.dll from beside this program (or from `path`); an
    // error text when it cannot.
    static std::optional<Library> Load(std::wstring& error, const std::wstring& path = L"");
    // Nothing when the DLL lacks the routine's export.
    std::optional<Outcome> Call(const sdk::Routine& routine, const std::vector<Value>& arguments) const;
    bool SetWaitLimit(std::int32_t ms) const;
    bool SetSendLimit(std::int32_t ms) const;

private:
    void* Find(const char* name) const;
    void* module_ = nullptr;
};

}  // namespace cli
