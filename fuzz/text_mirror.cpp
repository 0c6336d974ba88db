// Mirror and upside-down writing on any text. Input: the text.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "text/lines.h"
#include "text/mirror.h"

namespace {

// The text as both converters write it: LF characters dropped, each CR
// written as CR LF.
std::wstring Normalised(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (c == L'\n') continue;
        out += c;
        if (c == L'\r') out += L'\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring input = fuzz::Widen({reinterpret_cast<const char*>(data), size});

    const std::wstring mirrored = text::MirrorText(input);
    FUZZ_CHECK(mirrored.size() == Normalised(input).size(), input, mirrored);
    const std::wstring twice = text::MirrorText(mirrored);
    FUZZ_CHECK(twice == Normalised(input), input, twice, Normalised(input));

    std::wstring flipped = input;
    const std::wstring result = text::UpsideDownText(flipped);
    FUZZ_CHECK(result == flipped, input, result, flipped);
    // Line by line: the lines come last first, so the counts agree.
    FUZZ_CHECK(text::CountLines(flipped) == text::CountLines(Normalised(input)), input, flipped);
    return 0;
}
