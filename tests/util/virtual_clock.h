#pragma once
// A wait environment on virtual time: sleeping moves the clock on at once,
// and events scheduled for a moment run when the waiting code lets them.
#include <cstdint>
#include <functional>
#include <map>

#include "util/wait.h"

namespace testutil {

inline constexpr std::uint64_t kDayMs = 24ull * 60 * 60 * 1000;

class VirtualClock final : public util::WaitEnvironment {
public:
    // `now` counts milliseconds from some midnight.
    explicit VirtualClock(std::uint64_t now) : now_(now), ticks_(now) {}

    std::uint32_t TimeOfDayMs() override { return static_cast<std::uint32_t>((now_ + clock_shift_) % kDayMs); }
    std::uint64_t TicksMs() override { return ticks_; }
    void WaitForEvents(std::uint32_t ms) override {
        ++waits;
        // A pending quit wakes the real wait at once, every time. After a
        // good many such wake-ups time moves on, so a wait that spins on it
        // still ends and shows in `waits`.
        if (quit && waits < 10000) return;
        std::uint64_t step = ms;
        if (!events_.empty() && events_.begin()->first > ticks_) step = std::min(step, events_.begin()->first - ticks_);
        if (!events_.empty() && events_.begin()->first <= ticks_) step = 0;
        Advance(step);
    }
    bool QuitRequested() override { return quit; }
    void SleepQuietly(std::uint32_t ms) override {
        ++quiet_sleeps;
        Advance(ms);
    }
    void RunPendingEvents() override {
        ++runs;
        while (!events_.empty() && events_.begin()->first <= ticks_) {
            auto event = events_.begin()->second;
            events_.erase(events_.begin());
            event();
        }
    }

    void Advance(std::uint64_t ms) {
        now_ += ms;
        ticks_ += ms;
    }
    // Sets the time of day back or forth without moving the steady clock,
    // as a user changing the clock does.
    void ShiftTimeOfDay(std::int64_t ms) { clock_shift_ += static_cast<std::uint64_t>(ms); }
    // Runs `event` at the first event run at or after `in_ms` from now.
    void Schedule(std::uint64_t in_ms, std::function<void()> event) { events_.emplace(ticks_ + in_ms, std::move(event)); }
    std::uint64_t ticks() const { return ticks_; }

    int waits = 0;
    int runs = 0;
    int quiet_sleeps = 0;
    bool quit = false;  // a quit request is pending

private:
    std::uint64_t now_;
    std::uint64_t ticks_;
    std::uint64_t clock_shift_ = 0;
    std::multimap<std::uint64_t, std::function<void()>> events_;
};

// Milliseconds from midnight for h:m:s.ms.
constexpr std::uint64_t At(int h, int m, int s, int ms) {
    return ((static_cast<std::uint64_t>(h) * 60 + m) * 60 + s) * 1000 + ms;
}

}  // namespace testutil
