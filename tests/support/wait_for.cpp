/*
 * Polls a condition until a time limit while dispatching the calling thread's messages, so windows
 * of that thread keep working during a wait. The other waits all run through WaitFor. The window
 * lookups enumerate top-level windows against a query in which an empty text or a zero process id
 * matches anything.
 */
#include "wait_for.h"

#include <algorithm>

namespace testsupport {
namespace {

void RunPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct Search {
    const WindowQuery* query;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    const WindowQuery& q = *search->query;
    // TRUE goes on to the next window; the FALSE at the end stops at the first match.
    if (q.visibleOnly && !IsWindowVisible(window)) return TRUE;
    if (q.processId != 0) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != q.processId) return TRUE;
    }
    wchar_t text[512];
    if (!q.className.empty()) {
        // Class names match regardless of case, as FindWindow matches them.
        if (GetClassNameW(window, text, 512) == 0 || lstrcmpiW(text, q.className.c_str()) != 0) return TRUE;
    }
    if (!q.title.empty()) {
        // One character more than the title holds, so a longer title shows
        // as longer. GetWindowTextW never waits on another process.
        std::wstring title(q.title.size() + 2, L'\0');
        // For the title "Room" the buffer holds 6, so "Room 1" is cut to 5 characters and fails
        // the length test against 4.
        const int n = GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
        if (n != static_cast<int>(q.title.size()) || title.compare(0, q.title.size(), q.title) != 0) return TRUE;
    }
    search->found = window;
    return FALSE;
}

}  // namespace

bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs, DWORD pollMs) {
    const DWORD start = GetTickCount();
    // A poll time of 0 would make the loop spin without ever waiting.
    pollMs = std::max<DWORD>(pollMs, 1);
    for (;;) {
        // Tested before the clock, so a timeout of 0 still gets one check.
        if (done()) return true;
        // Unsigned difference: correct across a wrap of the count.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return false;
        // Arriving messages end this wait early, so done() may run more often than pollMs
        // suggests. With 50 ms allowed and 40 gone, a poll of 20 waits at most 10.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(pollMs, timeoutMs - elapsed), QS_ALLINPUT);
        RunPendingMessages();
    }
}

void PumpMessagesFor(DWORD ms) {
    WaitFor([] { return false; }, ms);
}

HWND FindTopWindow(const WindowQuery& query) {
    Search search{&query, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(const WindowQuery& query, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitFor([&] { return (found = FindTopWindow(query)) != nullptr; }, timeoutMs);
    return found;
}

HWND FindDialog(const std::wstring& title, DWORD processId) {
    return FindTopWindow({L"#32770", title, processId, true});
}

HWND WaitForDialog(const std::wstring& title, DWORD timeoutMs, DWORD processId) {
    return WaitForWindow({L"#32770", title, processId, true}, timeoutMs);
}

bool WaitForWindowGone(HWND window, DWORD timeoutMs) {
    return WaitFor([window] { return !IsWindow(window); }, timeoutMs);
}

}  // namespace testsupport
