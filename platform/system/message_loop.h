#pragma once
// The user-interface thread's message loop, for code outside platform/.
#include <cstdint>

namespace platform {

// Lets the pending events of this thread run once, then returns. A quit
// request met on the way is put back for the main loop.
void PumpPendingEvents();

// True while a quit request waits in this thread's queue for the main loop.
bool QuitRequested();

// Sleeps until a message arrives for this thread or `ms` pass, then lets
// the pending events run. False when the time ran out with nothing
// arriving: then nothing ran, and no quit request can have come.
bool WaitThenPumpEvents(std::uint32_t ms);

}  // namespace platform
