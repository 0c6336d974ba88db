#pragma once
// How long a send to another program's window may take, and the threads
// that have let one run out.
#include <chrono>
#include <cstdint>

#include "platform/host/window.h"

namespace platform {

// Every message sent to another program's window is bounded. A send that
// the window's thread has not handled within the send limit gives up, and the
// caller goes on as if the window were not there. That thread is then known
// not to answer: later sends to any of its windows give up at once, without
// waiting, until it has handled a message of ours again (seen the next time
// our thread runs its pending events). Windows of the calling thread are
// called directly and never time out.
inline constexpr std::chrono::milliseconds kDefaultSendLimit{3000};
std::chrono::milliseconds SendLimit();
void SetSendLimit(std::chrono::milliseconds limit);

// Puts a send limit in place for as long as it lives, then the one before.
class ScopedSendLimit {
public:
    explicit ScopedSendLimit(std::chrono::milliseconds limit);
    ScopedSendLimit(const ScopedSendLimit&) = delete;
    ScopedSendLimit& operator=(const ScopedSendLimit&) = delete;
    ~ScopedSendLimit();

private:
    std::chrono::milliseconds previous_;
};

// True while the thread of `window` is known not to answer (see above).
bool IsKnownUnanswering(HostWindow window);

// For the sends of platform/host/: the send limit in milliseconds as the
// system's sends take it; whether any thread is known not to answer (a
// cheap test, before looking up a window's thread); whether `thread` is;
// and noting that `thread`, owner of `window`, let a send run out.
std::uint32_t SendLimitMs();
bool AnyUnanswering();
bool IsUnanswering(std::uint32_t thread);
void MarkUnanswering(HostWindow window, std::uint32_t thread);

}  // namespace platform
