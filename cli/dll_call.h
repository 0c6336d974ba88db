#pragma once
// Calls a routine of the table through zandorhost.dll's W export, the way
// any foreign caller does: its address by name, its arguments laid out as
// the table's kinds say.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace cli {

// What the DLL says about its last call (zhLastStatus).
enum class Status : std::int32_t { Done = 0, NotFound = 1, BadArgument = 2, NoAnswer = 3, Failed = 4 };

struct Outcome {
    Status status = Status::Done;
    sdk::Kind kind = sdk::Kind::None;
    std::wstring text;           // Text, Texts (lines joined by CR LF)
    std::int32_t number = 0;     // Number, Flag
    std::uint32_t window = 0;    // Window
    std::uint32_t bad_character = 0;  // after BadArgument for a text
};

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
