#include "platform/system/message_loop.h"

#include <windows.h>

namespace platform {

void PumpPendingEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool QuitRequested() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

}  // namespace platform

namespace platform {

bool WaitThenPumpEvents(std::uint32_t ms) {
    // MWMO_INPUTAVAILABLE: a message already queued (seen by an earlier peek
    // but not yet handled) still ends the wait.
    if (MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT) return false;
    PumpPendingEvents();
    return true;
}

}  // namespace platform
