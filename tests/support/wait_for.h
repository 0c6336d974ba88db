#pragma once
// Waiting in tests and tools for something another process does: one
// bounded wait that keeps this thread's windows answering, and the window
// searches built on it.
#include <windows.h>

#include <functional>
#include <string>

namespace testsupport {

// Checks `done`; while it is false, lets this thread's pending messages run,
// sleeps until the next message or `pollMs`, and checks again. True once
// `done` holds; false when `timeoutMs` passed first (it is checked once
// more at the deadline). Wrap-safe across the tick count's 49.7 days.
bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs, DWORD pollMs = 20);

// Lets this thread's messages run for `ms`.
void PumpMessagesFor(DWORD ms);

// What a top-level window search matches: an empty class or title matches
// any; a process id of 0 matches every process.
struct WindowQuery {
    std::wstring className;
    std::wstring title;
    DWORD processId = 0;
    bool visibleOnly = true;
};

// The first top-level window in z-order that matches; 0 when none does.
HWND FindTopWindow(const WindowQuery& query);
// The same once it shows; 0 when none did within the time.
HWND WaitForWindow(const WindowQuery& query, DWORD timeoutMs);

// A visible dialog box ("#32770") with exactly this title, of any process
// or of the one given.
HWND FindDialog(const std::wstring& title, DWORD processId = 0);
HWND WaitForDialog(const std::wstring& title, DWORD timeoutMs, DWORD processId = 0);

// True once the window is gone (or was never there).
bool WaitForWindowGone(HWND window, DWORD timeoutMs);

}  // namespace testsupport
