// The instant-message texts: a caption, a conversation and the host's
// answer about a member. Input: one text, read as each of them.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "host/im_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring input = fuzz::Widen({reinterpret_cast<const char*>(data), size});

    const std::wstring sender = host::SenderFromImCaption(input);
    FUZZ_CHECK(sender.empty() || input.find(sender) != std::wstring::npos, input, sender);
    const std::wstring message = host::LastMessageOf(input);
    FUZZ_CHECK(message.size() + 2 <= input.size() || message.empty(), input, message);
    FUZZ_CHECK(message.find(L'\t') == std::wstring::npos, input, message);
    host::SaysMemberIsOnline(input);
    host::ImSwitchAddressFor(size % 2 == 0, input);
    return 0;
}
