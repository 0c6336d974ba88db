#pragma once
// Lower- and upper-casing as the user's locale does it, one character at a
// time.
// The Windows build takes the platform's own mapping; the native build an
// equivalent from the C library. Either way the length never changes, so a
// position in the lowered text is the same position in the original.
#include <string>

namespace text {

std::wstring LowerText(const std::wstring& source);
std::wstring UpperText(const std::wstring& source);

}  // namespace text
