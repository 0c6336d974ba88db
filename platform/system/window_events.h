#pragma once
// Window events of every program on the desktop, as they wake a waiting
// thread: a window made, shown, hidden, destroyed or renamed, as far as the
// platform tells another process of them.
#include <cstdint>
#include <vector>

namespace platform {

// From the first start on this thread, the platform's window events wake
// WaitForEvents here, and each one that runs here counts in
// WindowEventCount. Starts nest; the stop that matches the first ends
// them. False when the platform refused: then only the poll wakes a wait.
bool StartWatchingWindowEvents();
void StopWatchingWindowEvents();

// How many window events have run on this thread so far.
std::uint64_t WindowEventCount();

// Appends the window each event on this thread named from number `from` of
// WindowEventCount on, oldest first. False when that is not the whole
// story: no watch is running, or more came than are kept (a few dozen).
bool WindowsNamedSince(std::uint64_t from, std::vector<std::uint32_t>& into);

}  // namespace platform
