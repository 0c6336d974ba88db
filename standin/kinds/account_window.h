#pragma once
// The account windows (parental controls, a member's profile, preferences)
// open a new window for each request, however many of the kind are open.
//
// Settings read:
//   accounts.delay   ms from the request to the window (0)
#include "windows/document.h"
#include "windows/host_frame.h"
#include "windows/later.h"

namespace standin {

// Opens a window of the kind now, or `accounts.delay` ms later; `kind` and
// `caption` must outlive the wait (literals and kinds' names do).
inline void OpenAccountWindow(const char* kind, const char* caption) {
    const int delay = SettingNumber("accounts.delay", 0);
    if (delay <= 0) {
        OpenDocument(kind, caption);
    } else {
        RunLater(delay, [kind, caption] { OpenDocument(kind, caption); }, HostFrame());
    }
}

}  // namespace standin
