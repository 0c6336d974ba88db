#pragma once
// Waiting while the application stays responsive. Every wait of the library
// goes through here: it checks first, then sleeps until the next event or
// its deadline, lets the pending events run, and checks again.
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace util {

// What a wait needs of the system: two clocks, a sleep that an event ends,
// and one run of the pending events. Tests put in a virtual clock.
class WaitEnvironment {
public:
    virtual ~WaitEnvironment() = default;
    // Local time of day in milliseconds since midnight.
    virtual std::uint32_t TimeOfDayMs() = 0;
    // A steady millisecond count.
    virtual std::uint64_t TicksMs() = 0;
    // Sleeps until an event is pending or `ms` pass.
    virtual void WaitForEvents(std::uint32_t ms) = 0;
    // Lets every pending event of the user-interface thread run once.
    virtual void RunPendingEvents() = 0;
    // WaitForEvents, then RunPendingEvents. False when the time ran out with
    // nothing arriving, so that nothing ran and no quit request came.
    virtual bool WaitThenRunEvents(std::uint32_t ms) {
        WaitForEvents(ms);
        RunPendingEvents();
        return true;
    }
    // True while a request to quit waits for the main loop. No event runs
    // after it, and it would wake WaitForEvents at once, every time.
    virtual bool QuitRequested() = 0;
    // Sleeps `ms` without waking for events; only what the system must
    // have answered meanwhile (messages sent to us) is handled.
    virtual void SleepQuietly(std::uint32_t ms) = 0;
    // From the first start, the desktop's window events (another program's
    // window made, shown, hidden, destroyed or renamed, as far as the
    // system tells) end WaitForEvents too, and each counts in WindowEvents
    // once the pending events have run. Starts nest; each is ended by one
    // stop. Without them only the poll and our own events wake a wait.
    virtual void StartWatchingWindows() {}
    virtual void StopWatchingWindows() {}
    virtual std::uint64_t WindowEvents() { return 0; }
    // Appends the window each window event named from number `from` of
    // WindowEvents on. False when it cannot tell them all.
    virtual bool WindowsNamedSince(std::uint64_t /*from*/, std::vector<std::uint32_t>& /*into*/) { return false; }
};

// The system's own environment.
WaitEnvironment& SystemWaitEnvironment();

// Puts `environment` in place of the current one for as long as it lives.
class ScopedWaitEnvironment {
public:
    explicit ScopedWaitEnvironment(WaitEnvironment& environment);
    ScopedWaitEnvironment(const ScopedWaitEnvironment&) = delete;
    ScopedWaitEnvironment& operator=(const ScopedWaitEnvironment&) = delete;
    ~ScopedWaitEnvironment();

private:
    WaitEnvironment* previous_;
};

// How long a wait that would otherwise have no end may last (30 s unless a
// caller changes it). A wait that runs out ends as if nothing was found.
std::chrono::milliseconds WaitLimit();
void SetWaitLimit(std::chrono::milliseconds limit);

// Puts a wait limit in place for as long as it lives, then the one before.
class ScopedWaitLimit {
public:
    explicit ScopedWaitLimit(std::chrono::milliseconds limit);
    ScopedWaitLimit(const ScopedWaitLimit&) = delete;
    ScopedWaitLimit& operator=(const ScopedWaitLimit&) = delete;
    ~ScopedWaitLimit();

private:
    std::chrono::milliseconds previous_;
};

// Lets the pending events run once.
void RunPendingEvents();

// Checks `done`; while it is false, waits for an event or `poll`, lets the
// pending events run and checks again. Meanwhile the desktop's window events
// wake it as well, and after one it checks again within a few milliseconds,
// several times, before it goes back to its poll: a window just made is
// often still being filled in, which raises no event of its own. True once
// `done` holds; false when `limit` passed first, or at once after the check
// when the program has been asked to quit: nothing a quitting program waits
// for is worth its limit.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = WaitLimit(),
               std::chrono::milliseconds poll = std::chrono::milliseconds(20));

// The option "run events before each check": as WaitUntil, but the pending
// events have run before every check, the first one too (after a rest that
// ended with nothing arriving, there were none). For a condition
// that looks for what those events bring about, such as a window the host
// was just asked to open.
struct RunEventsFirst {};
inline constexpr RunEventsFirst kRunEventsFirst{};
bool WaitUntil(RunEventsFirst, const std::function<bool()>& done, std::chrono::milliseconds limit = WaitLimit(),
               std::chrono::milliseconds poll = std::chrono::milliseconds(20));

// What a check of the wait below is told. The first check, one at least
// every poll, and any after events the system could not name, look at
// everything. The others come just after window events, or in the few
// milliseconds after one: such a check may look only at the windows named
// since the last check and at those it noted at earlier checks, and gives
// true only where a look at everything would.
struct WaitCheck {
    bool everything = true;
    std::vector<std::uint32_t> named;
};
// As WaitUntil with the option, for a condition that can tell from the
// windows the events name whether a look at everything is worth its cost.
bool WaitUntil(RunEventsFirst, const std::function<bool(const WaitCheck&)>& done,
               std::chrono::milliseconds limit = WaitLimit(), std::chrono::milliseconds poll = std::chrono::milliseconds(20));

// As WaitUntil, but no event of the application runs meanwhile: between
// checks it only sleeps (answering what other programs send it, as it must).
// For a wait that must not let a handler of ours run in the middle of it.
bool WaitQuietlyUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                      std::chrono::milliseconds poll = std::chrono::milliseconds(10));

// A time `limit` from now on the wait environment's steady clock, for a
// routine whose several waits share one bound.
class WaitDeadline {
public:
    explicit WaitDeadline(std::chrono::milliseconds limit);
    // What is left of the limit; 0 once it has passed.
    std::chrono::milliseconds Left() const;

private:
    std::uint64_t start_;
    std::int64_t limit_ms_;
};

// Waits a whole number of seconds, letting events run. The start is the
// time of day rounded to the nearest second (halves to even), so a wait of
// n seconds lasts from n - 0.5 to n + 0.5 s. A count below 0 returns at once
// without running events; a wait across midnight still lasts its time. Once
// the program has been asked to quit it still lasts its time, asleep, so a
// routine's pacing holds to its end.
void Pause(std::int32_t seconds);

// Test seam: while one lives, Pause hands each count to `observer` and
// returns without waiting.
class ScopedPauseObserver {
public:
    explicit ScopedPauseObserver(std::function<void(std::int32_t)> observer);
    ScopedPauseObserver(const ScopedPauseObserver&) = delete;
    ScopedPauseObserver& operator=(const ScopedPauseObserver&) = delete;
    ~ScopedPauseObserver();

private:
    std::function<void(std::int32_t)> previous_;
};

}  // namespace util
