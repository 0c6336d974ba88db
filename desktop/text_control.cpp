#include "desktop/text_control.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "desktop/files.h"
#include "platform/host/message.h"
#include "platform/system/ansi.h"

namespace desktop {

// The buffer is sized by the length the window reports and terminated. A
// text longer than a file load may put there is not read at all: a part of
// it would pass for the whole.
std::optional<std::wstring> EditTextControl::TryText() const {
    const auto reported = platform::TrySendHostLengthQuery(edit_, platform::msg::kGetTextLength);
    if (!reported || *reported < 0 || static_cast<std::uintmax_t>(*reported) > kMaxTextFileBytes) return std::nullopt;
    const auto length = static_cast<std::size_t>(*reported);
    if (length == 0) return std::wstring();
    try {
        std::string buffer(length + 1, '\0');
        const auto got = platform::SendHostMessageBuffer(edit_, platform::msg::kGetText, length + 1, buffer.data());
        if (!got) return std::nullopt;
        return platform::FromAnsi(buffer.data(), static_cast<std::size_t>(std::clamp<std::intptr_t>(*got, 0, length)));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::wstring EditTextControl::Text() const { return TryText().value_or(std::wstring()); }

void EditTextControl::SetText(const std::wstring& text) { platform::SendSetText(edit_, text); }

}  // namespace desktop
