#include "platform/ui/mci_command.h"

#include <algorithm>

namespace platform {

namespace {

// MCI's parser has no escape for a quote, and a line break or NUL would end
// or split the command; none of these can be in a Windows file name anyway.
bool IsUnquotable(wchar_t c) { return c == L'"' || c < 0x20 || c == 0x7F; }

}  // namespace

std::optional<std::wstring> QuoteMciPath(const std::wstring& path) {
    if (path.empty() || std::any_of(path.begin(), path.end(), IsUnquotable)) return std::nullopt;
    return L"\"" + path + L"\"";
}

}  // namespace platform
