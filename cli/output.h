#pragma once
// What zhost writes for a call's outcome, and the exit status it ends with.
// Plain C++: the DLL call fills an Outcome, this decides the rest.
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/routines.h"

namespace cli {

// What the DLL says about its last call (zhLastStatus).
enum class Status : std::int32_t { Done = 0, NotFound = 1, BadArgument = 2, NoAnswer = 3, Failed = 4 };

struct Outcome {
    Status status = Status::Done;
    sdk::Kind kind = sdk::Kind::None;
    std::wstring text;                // Text, Texts (lines joined by CR LF)
    std::int32_t number = 0;          // Number, Flag
    std::uint32_t window = 0;         // Window
    std::uint32_t bad_character = 0;  // after BadArgument for a text
};

// The lines of a text: CR LF, a lone LF or a lone CR end a line; a last
// line without its break is still a line; the empty text has none.
std::vector<std::wstring> Lines(const std::wstring& text);

// Standard output: one item a line. A text result of a call that was done is
// at least one (maybe empty) line; a window is "0x..." and nothing when 0; a
// call the host did not answer, or that failed, writes nothing.
std::wstring PlainOutput(const Outcome& outcome);
// Standard output with --json: {"verb":...,"status":...,"result":...}.
std::wstring JsonOutput(const sdk::Routine& routine, const Outcome& outcome);
// 0 done or true; 1 false, not found or nothing read; 2 an argument
// refused; 3 no answer within the limits; 4 the library failed.
int ExitStatus(const sdk::Routine& routine, const Outcome& outcome);
// The one line for standard error (without "zhost: " and the line end);
// empty when there is nothing to say.
std::wstring ErrorLine(const sdk::Routine& routine, const Outcome& outcome);

}  // namespace cli
