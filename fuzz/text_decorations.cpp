// Every decoration on any text. Input: the text.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "text/decorations.h"

namespace {

using Convert = std::wstring (*)(std::wstring&);

// A text without brackets, braces or parentheses comes back from each slash
// decoration through BracketsToSlashes.
void CheckSlashesComeBack(const std::wstring& text) {
    if (text.find_first_of(L"[]{}()") != std::wstring::npos) return;
    for (Convert to : {&text::SlashesToBrackets, &text::SlashesToBraces, &text::SlashesToParentheses}) {
        std::wstring there = text;
        to(there);
        std::wstring back = there;
        text::BracketsToSlashes(back);
        FUZZ_CHECK(back == text, text, back, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring input = fuzz::Widen({reinterpret_cast<const char*>(data), size});
    for (const text::Decoration& decoration : text::Decorations()) {
        std::wstring decorated = input;
        const std::wstring result = text::Decorate(decorated, decoration);
        FUZZ_CHECK(result == decorated, input, result, decorated);
    }
    CheckSlashesComeBack(input);
    return 0;
}
