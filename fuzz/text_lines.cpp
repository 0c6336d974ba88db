// Replacement, swapping and the line and character routines on any text.
// Input: TEXT, FIND and REPLACEMENT separated by 0x1F.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "fuzz/fuzz_input.h"
#include "text/case.h"
#include "text/lines.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

void CheckReplace(const std::wstring& text, const std::wstring& find, const std::wstring& replacement) {
    std::wstring replaced = text;
    const std::wstring result = text::ReplaceText(replaced, find, replacement);
    FUZZ_CHECK(result == replaced, text, result, replaced);
    if (find.empty()) FUZZ_CHECK(result == text, text, result, text);

    // Replacing a text with itself: occurrences that differ only in case
    // take the case of the find text, nothing else moves.
    std::wstring same = text;
    text::ReplaceText(same, find, find);
    FUZZ_CHECK(text::LowerText(same) == text::LowerText(text), text, same, text);
    if (text::LowerText(text) == text && text::LowerText(find) == find) FUZZ_CHECK(same == text, text, same, text);
    std::wstring whole = text;
    text::ReplaceText(whole, text, text);
    FUZZ_CHECK(whole == text, text, whole, text);
}

void CheckSwap(const std::wstring& text, const std::wstring& first, const std::wstring& second) {
    std::wstring swapped = text;
    const std::wstring result = text::SwapText(swapped, first, second);
    FUZZ_CHECK(result == swapped, text, result, swapped);
    if (first.size() == 1 && second.size() == 1) {
        // Two single characters: an exchange, so twice gives the text back.
        FUZZ_CHECK(swapped.size() == text.size(), text, swapped);
        text::SwapText(swapped, first, second);
        FUZZ_CHECK(swapped == text, text, swapped, text);
    }
}

void CheckLines(const std::wstring& text) {
    const std::size_t lines = text::CountLines(text);
    const auto breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), L'\r'));
    FUZZ_CHECK(lines == (text.empty() ? 0 : breaks + 1), text);

    const auto count = static_cast<std::int32_t>(std::min<std::size_t>(lines, 1000));
    const std::int32_t probes[] = {kMin, -1, 0, 1, 2, count - 1, count, count + 1, kMax};
    for (std::int32_t n : probes) {
        const std::wstring line = text::GetLine(text, n);
        FUZZ_CHECK(line.find(L'\r') == std::wstring::npos, text, line);
        if (n < 1 || n > count) FUZZ_CHECK(line.empty(), text, line);
        if (lines > 1) FUZZ_CHECK(line.find(L'\n') == std::wstring::npos, text, line);
    }
    // Every line in turn, for short texts: the lines and their breaks make
    // up the text, less its LF characters.
    if (lines > 1 && lines <= 64) {
        std::wstring joined;
        for (std::int32_t n = 1; n <= count; ++n) joined += text::GetLine(text, n) + (n < count ? L"\r" : L"");
        std::wstring expected = text;
        expected.erase(std::remove(expected.begin(), expected.end(), L'\n'), expected.end());
        FUZZ_CHECK(joined == expected, text, joined, expected);
    }
}

// The character routines have nothing to check beyond their bounds, which
// the sanitizers watch.
void RunCharacters(const std::wstring& text) {
    const auto size = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 1 << 20));
    for (std::int32_t n : {kMin, -1, 0, 1, size, size + 1, kMax}) text::CharAt(text, n);
    const std::wstring reversed = text::ReverseText(text);
    FUZZ_CHECK(text::ReverseText(reversed) == text, text, reversed);
    text::DoubleLetters(text);
    text::TextAfterTab(text);
    text::TextBeforeColon(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::wstring> args = fuzz::WideArguments(data, size, 3);
    const std::wstring& text = args[0];
    CheckReplace(text, args[1], args[2]);
    CheckSwap(text, args[1], args[2]);
    CheckLines(text);
    RunCharacters(text);
    return 0;
}
