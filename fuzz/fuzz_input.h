#pragma once
// What every fuzz target shares: the input bytes read as the texts a routine
// gets from the host (Windows-1252, the code page they arrive in), split into
// the routine's arguments, and a check that stops the run on a broken
// property.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Separates the arguments in one input: the unit separator, which no text
// of the host holds.
inline constexpr char kArgumentSeparator = '\x1F';

// Each byte as the character Windows-1252 gives it; the five bytes it leaves
// undefined stand for the code point of the same value, as the platform's
// conversion does.
std::wstring Widen(std::string_view bytes);

// The input cut at the first `count` - 1 separators into exactly `count`
// parts (missing ones empty); the last part keeps any further separators.
std::vector<std::string_view> Split(const std::uint8_t* data, std::size_t size, std::size_t count);
std::vector<std::wstring> WideArguments(const std::uint8_t* data, std::size_t size, std::size_t count);

// Prints what broke and the texts involved, then aborts so the fuzzer keeps
// the input.
[[noreturn]] void Fail(const char* property, const std::wstring& input, const std::wstring& got = {},
                       const std::wstring& expected = {});

}  // namespace fuzz

// Not assert(): it must hold in every build type.
#define FUZZ_CHECK(condition, ...) \
    do {                           \
        if (!(condition)) ::fuzz::Fail(#condition, __VA_ARGS__); \
    } while (false)
