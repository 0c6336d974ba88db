// Menu item texts and the search in them. Input: the wanted text, then item
// texts, separated by 0x1F.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "host/menu_text.h"
#include "text/case.h"

namespace {

// The search as its header states it, without the shortcut of lowering the
// first 256 characters once: the text before the trailing blanks lowered.
bool PlainSearch(const std::wstring& wanted, const std::wstring& buffer) {
    std::size_t end = buffer.size();
    while (end > 0 && buffer[end - 1] == L' ') --end;
    const std::wstring lowered = text::LowerText(buffer.substr(0, end)) + buffer.substr(end);
    return lowered.find(text::LowerText(wanted)) != std::wstring::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::wstring> args = fuzz::WideArguments(data, size, 9);
    host::MenuTextSearch search(args[0]);
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::wstring buffer = host::MenuTextBuffer(args[i]);
        FUZZ_CHECK(buffer.size() == host::kMenuTextBufferLength, args[i], buffer);
        for (const std::wstring& searched : {buffer, args[i]}) {
            const bool found = search.FoundIn(searched);
            FUZZ_CHECK(found == PlainSearch(args[0], searched), searched, args[0]);
        }
    }
    return 0;
}
