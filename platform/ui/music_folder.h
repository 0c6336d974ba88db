#pragma once
// The user's Music folder, which the list shows while no directory is stored.
#include <string>

namespace platform {

// Empty when the system knows none.
std::wstring MusicFolder();

}  // namespace platform
