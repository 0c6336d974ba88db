#pragma once
#include <string>

namespace platform {

// The user locale's upper-case mapping, keeping the length.
std::wstring UpperText(const std::wstring& text);

}  // namespace platform
