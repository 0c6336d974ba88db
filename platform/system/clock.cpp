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

}  // namespace platform
