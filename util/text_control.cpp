#include "util/text_control.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "platform/host/message.h"
#include "platform/system/ansi.h"
#include "util/files.h"

namespace util {

// The window is one of ours, so its length is taken as it is, up to what a
// text file load may put there; the buffer is sized by it and terminated.
std::wstring EditTextControl::Text() const {
    const std::intptr_t reported = platform::SendHostMessage(edit_, platform::msg::kGetTextLength);
    const auto length = static_cast<std::size_t>(std::clamp<std::intptr_t>(reported, 0, kMaxTextFileBytes));
    if (length == 0) return {};
    try {
        std::string buffer(length + 1, '\0');
        const std::intptr_t got =
            platform::SendHostMessageBuffer(edit_, platform::msg::kGetText, length + 1, buffer.data()).value_or(0);
        return platform::FromAnsi(buffer.data(), static_cast<std::size_t>(std::clamp<std::intptr_t>(got, 0, length)));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void EditTextControl::SetText(const std::wstring& text) { platform::SendSetText(edit_, text); }

}  // namespace util
