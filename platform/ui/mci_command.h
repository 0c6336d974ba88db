#pragma once
// Building MCI command strings. A path is one word of the command only when
// it is quoted, and only a path that quoting can hold is let through.
#include <optional>
#include <string>

namespace platform {

// The path wrapped in double quotes, ready to stand as one word of an MCI
// command; nothing for an empty path or one holding a double quote or a
// control character, which quoting cannot carry safely.
std::optional<std::wstring> QuoteMciPath(const std::wstring& path);

}  // namespace platform
