#pragma once
// zhost's command line, read against the table of routines: the options,
// the verb and the arguments each turned into what the routine takes.
// Plain C++: everything here is decided before the host is touched.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/routines.h"

namespace cli {

// One argument, read as its kind says.
struct Value {
    sdk::Kind kind = sdk::Kind::None;
    std::wstring text;                // Text and Texts (lines joined by CR LF)
    std::int32_t number = 0;          // Number, Flag (0 or 1)
    std::uint32_t window = 0;         // Window: host windows are 32-bit values
    std::vector<std::int32_t> numbers;  // Numbers
};

struct Invocation {
    enum class Action { Call, Help, HelpVerb, Version };
    Action action = Action::Call;
    const sdk::Routine* routine = nullptr;
    std::vector<Value> arguments;
    bool json = false;
    std::optional<std::int32_t> wait_limit_ms;
    std::optional<std::int32_t> send_limit_ms;
};

// A usage error: one line naming what was wrong.
struct UsageError {
    std::wstring message;
};

// Reads the words after the program's name. Verbs may be given as one word
// ("mail-list") or as their topic and the rest ("mail list").
// `fits_code_page` tells whether a text can go to the host as it is; when it
// cannot, it sets the first character that does not fit.
using CodePageCheck = bool (*)(const std::wstring& text, wchar_t& bad);
struct ParseResult {
    std::optional<Invocation> invocation;
    std::optional<UsageError> error;
};
ParseResult ParseCommandLine(const std::vector<std::wstring>& words, CodePageCheck fits_code_page);

// `zhost --help`: every verb, grouped by topic, with its line of description.
std::wstring Usage();
// `zhost help VERB`: its arguments with their kinds, result, waits and an example.
std::wstring VerbHelp(const sdk::Routine& routine);

// Parses the text of one argument; nothing when it is not of the kind.
std::optional<Value> ReadValue(sdk::Kind kind, const std::wstring& text);

std::wstring Widen(const char* ascii);
std::string Utf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& bytes);

}  // namespace cli
