/*
 * Turns raw fuzzer bytes into the wide texts under test and prints the texts of a broken property.
 * Split cuts the input into views, WideArguments passes each one through Widen, and Fail shows its
 * texts through Print before it aborts. No state is kept between calls.
 */
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void Print(const char* label, const std::wstring& text) {
    std::fprintf(stderr, "%s (%zu):", label, text.size());
    for (wchar_t c : text) {
        if (c >= 0x20 && c < 0x7F) std::fputc(static_cast<int>(c), stderr);
        else std::fprintf(stderr, "\\u%04X", static_cast<unsigned>(c));
    }
    std::fputc('\n', stderr);
}

}  // namespace

std::wstring Widen(std::string_view bytes) {
    std::wstring wide(bytes.size(), L'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the range test
        // below.
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Byte 0x80 takes entry 0, 0x20AC; 0xE9 is outside the table and stays 0x00E9.
        wide[i] = b >= 0x80 && b < 0xA0 ? static_cast<wchar_t>(kHighControls[b - 0x80]) : static_cast<wchar_t>(b);
    }
    return wide;
}

// The parts point into data, so they must not outlive it.
std::vector<std::string_view> Split(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    // The 1 is the remainder pushed after the loop: count 2 allows one cut.
    while (parts.size() + 1 < count) {
        const std::size_t cut = rest.find(kArgumentSeparator);
        if (cut == std::string_view::npos) break;
        parts.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    parts.push_back(rest);
    parts.resize(count);
    return parts;
}

std::vector<std::wstring> WideArguments(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::vector<std::wstring> wide;
    for (std::string_view part : Split(data, size, count)) wide.push_back(Widen(part));
    return wide;
}

void Fail(const char* property, const std::wstring& input, const std::wstring& got, const std::wstring& expected) {
    std::fprintf(stderr, "property broken: %s\n", property);
    Print("input", input);
    Print("got", got);
    Print("expected", expected);
    std::abort();
}

}  // namespace fuzz
