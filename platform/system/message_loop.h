#pragma once
// The user-interface thread's message loop, for code outside platform/.

namespace platform {

// Lets the pending events of this thread run once, then returns. A quit
// request met on the way is put back for the main loop.
void PumpPendingEvents();

// True while a quit request waits in this thread's queue for the main loop.
bool QuitRequested();

}  // namespace platform
