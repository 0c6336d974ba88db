#pragma once
// Between HostWindow values and HWNDs, for platform/ sources only. Window
// handles keep 32 significant bits on every Windows, so the value travels
// safely through HostWindow on 64-bit builds as well.
#include <windows.h>

#include <cstdint>

#include "platform/host/window.h"

namespace platform {

inline HWND ToHwnd(HostWindow w) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w)); }
inline HostWindow FromHwnd(HWND h) { return static_cast<HostWindow>(reinterpret_cast<std::uintptr_t>(h)); }

}  // namespace platform
