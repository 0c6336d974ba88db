#pragma once
// Threads that put questions to another program's windows for a caller that
// must not be held by them. Starting a thread costs more under Wine than the
// question itself, so a thread that has finished its job waits for the next
// one; a thread that a host holds is simply not there to take it, and the
// next job starts a thread of its own.
#include <functional>

namespace platform {

// Hands `job` to an idle query thread, or to a new one, and returns at once;
// false when no thread could be started. The job may outlive the caller's
// wait for it, so it must own what it touches.
bool RunOnQueryThread(std::function<void()> job);

}  // namespace platform
