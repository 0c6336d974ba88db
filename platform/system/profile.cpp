/*
 * Reads and writes single INI values through the ANSI profile calls, converting each string to
 * ANSI on the way in and what was read back to wide text on the way out.
 */
#include "platform/system/profile.h"

#include <windows.h>

#include <vector>

#include "platform/system/ansi.h"

namespace platform {

std::wstring ReadProfileText(const std::wstring& section, const std::wstring& key, const std::wstring& file,
                               unsigned buffer_size) {
    if (buffer_size == 0) return {};
    std::vector<char> buffer(buffer_size, '\0');
    const DWORD n = GetPrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), "", buffer.data(),
                                             buffer_size, ToAnsi(file).c_str());
    // The count is held to buffer_size - 1, so the conversion stays short of the terminator's
    // place.
    return FromAnsi(buffer.data(), n < buffer_size ? n : buffer_size - 1);
}

bool WriteProfileText(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                        const std::wstring& file) {
    return WritePrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), ToAnsi(value).c_str(),
                                      ToAnsi(file).c_str()) != FALSE;
}

}  // namespace platform
