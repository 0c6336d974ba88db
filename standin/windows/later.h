#pragma once
// Actions that run a while later on the host's own thread, through its
// message loop: windows that open late, answers that come in two steps.
#include <windows.h>

#include <functional>

namespace standin {

// Runs `action` once, about `delayMs` ms from now (at least the timer's
// shortest step, so never inside the message being handled). With an
// `owner`, the action is dropped when that window has gone by then. While
// the host hangs, nothing runs.
void RunLater(int delayMs, std::function<void()> action, HWND owner = nullptr);

}  // namespace standin
