#include "platform/system/clock.h"

#include <windows.h>

namespace platform {

std::uint32_t TimeOfDayMs() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
}

std::uint64_t TickCountMs() { return GetTickCount64(); }

void WaitForEvents(std::uint32_t ms) {
    // MWMO_INPUTAVAILABLE: a message already queued (seen by an earlier peek
    // but not yet handled) still ends the wait.
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void SleepQuietly(std::uint32_t ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        if (MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_SENDMESSAGE,
                                        MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT) {
            return;
        }
        // A peek handles the messages sent to us and leaves the queue alone.
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

}  // namespace platform
