#pragma once
// The platform's private-profile (INI) routines, ANSI forms.
#include <string>

namespace platform {

// GetPrivateProfileStringA with default "" into a buffer of `buffer_size`
// characters; returns the characters the call reports as copied.
std::wstring ReadProfileText(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                               unsigned buffer_size);
// WritePrivateProfileStringA; false when the platform reports a failure.
bool WriteProfileText(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                        const std::wstring& file);

}  // namespace platform
