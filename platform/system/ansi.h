#pragma once
// Conversion between our Unicode text and the system's ANSI code page.
// Every text that crosses into an "A" Win32 routine or another program goes
// through here, so the code page is decided in one place.
#include <string>

namespace platform {

std::string ToAnsi(const std::wstring& text);
std::wstring FromAnsi(const std::string& bytes);
std::wstring FromAnsi(const char* bytes, std::size_t length);
unsigned AnsiCodePage();  // GetACP(); 1252 in the target setting

}  // namespace platform
