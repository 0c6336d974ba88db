#pragma once
// The clocks and the event wait behind every wait of the library.
#include <cstdint>

namespace platform {

// Local time of day in milliseconds since midnight (0 to 86,399,999).
std::uint32_t TimeOfDayMs();
// Milliseconds since the system started; never wraps in practice.
std::uint64_t TickCountMs();
// Sleeps until a message arrives for this thread or `ms` pass, whichever
// comes first. Runs nothing.
void WaitForEvents(std::uint32_t ms);
// Sleeps `ms`, waking only to handle messages that other threads send to
// this one (which would otherwise wait for us); posted messages, input and
// a pending quit do not end it.
void SleepQuietly(std::uint32_t ms);
// The same, ended early once the event object `event` is set: true when it
// is set by the end, false when `ms` passed first or `event` is null.
bool SleepQuietlyUntilSet(void* event, std::uint32_t ms);

}  // namespace platform
