/*
 * Strips the spaces from a copy and lower-cases it, leaving the caller's string untouched.
 */
#include "host/room_name.h"

#include "text/case.h"
#include "text/lines.h"

namespace host {

std::wstring NormaliseRoomName(const std::wstring& name) {
    std::wstring result = name;
    text::ReplaceText(result, L" ", L"");
    return text::LowerText(result);
}

}  // namespace host
