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

void SleepQuietly(std::uint32_t ms) { SleepQuietlyUntilSet(nullptr, ms); }

bool SleepQuietlyUntilSet(void* event, std::uint32_t ms) {
    const DWORD count = event ? 1 : 0;
    const HANDLE handles[1] = {event};
    const ULONGLONG end = GetTickCount64() + ms;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        const DWORD woke = MsgWaitForMultipleObjectsEx(count, handles, static_cast<DWORD>(end - now), QS_SENDMESSAGE,
                                                       MWMO_INPUTAVAILABLE);
        if (count != 0 && woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + count) return false;
        // A peek handles the messages sent to us and leaves the queue alone.
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

}  // namespace platform
