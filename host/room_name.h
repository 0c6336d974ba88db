#pragma once
// Room names as the host's rooms are compared with them: without spaces and
// without regard to case.
#include <string>

namespace host {

// Every space removed, then lower-cased.
std::wstring NormaliseRoomName(const std::wstring& name);

}  // namespace host
