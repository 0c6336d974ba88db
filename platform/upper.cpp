/*
 * Upper-cases a copy in place through CharUpperBuffW, skipping the call for empty text.
 */
#include "platform/upper.h"

#include <windows.h>

namespace platform {

std::wstring UpperText(const std::wstring& text) {
    std::wstring out = text;
    if (!out.empty()) CharUpperBuffW(out.data(), static_cast<DWORD>(out.size()));
    return out;
}

}  // namespace platform
