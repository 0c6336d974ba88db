#pragma once
// Window events of every program on the desktop, as they wake a waiting
// thread: a window made, shown, hidden, destroyed or renamed, as far as the
// platform tells another process of them.
#include <cstdint>

namespace platform {

// From the first start on this thread, the platform's window events wake
// WaitForEvents here, and each one that runs here counts in
// WindowEventCount. Starts nest; the stop that matches the first ends
// them. False when the platform refused: then only the poll wakes a wait.
bool StartWatchingWindowEvents();
void StopWatchingWindowEvents();

// How many window events have run on this thread so far.
std::uint64_t WindowEventCount();

}  // namespace platform
