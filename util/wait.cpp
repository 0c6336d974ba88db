#include "util/wait.h"

#include <algorithm>
#include <utility>

namespace util {
namespace {

constexpr std::int64_t kDayMs = 24 * 60 * 60 * 1000;

WaitEnvironment* g_environment = nullptr;
std::chrono::milliseconds g_limit{30000};
std::function<void(std::int32_t)> g_pause_observer;

WaitEnvironment& Environment() { return g_environment ? *g_environment : SystemWaitEnvironment(); }

// Milliseconds to the nearest whole second, halves to the even second.
std::int64_t RoundToSecondHalfEven(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000, rest = ms % 1000;
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) return (seconds + 1) * 1000;
    return seconds * 1000;
}

std::uint32_t ClampToWait(std::int64_t ms) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 1, 0x7FFFFFFF));
}

}  // namespace

ScopedWaitEnvironment::ScopedWaitEnvironment(WaitEnvironment& environment) : previous_(g_environment) {
    g_environment = &environment;
}

ScopedWaitEnvironment::~ScopedWaitEnvironment() { g_environment = previous_; }

std::chrono::milliseconds WaitLimit() { return g_limit; }

void SetWaitLimit(std::chrono::milliseconds limit) { g_limit = std::max(limit, std::chrono::milliseconds(0)); }

ScopedWaitLimit::ScopedWaitLimit(std::chrono::milliseconds limit) : previous_(WaitLimit()) { SetWaitLimit(limit); }

ScopedWaitLimit::~ScopedWaitLimit() { SetWaitLimit(previous_); }

void RunPendingEvents() { Environment().RunPendingEvents(); }

namespace {

// After a window event, the rests before the poll takes over again: the
// first this long, each next one twice the last.
constexpr std::int64_t kFirstRestAfterEventMs = 1;

// Watches the desktop's windows from the first rest of a wait to its end; a
// wait whose condition already holds starts nothing.
class WindowWatch {
public:
    explicit WindowWatch(WaitEnvironment& env) : env_(env) {}
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    ~WindowWatch() {
        if (started_) env_.StopWatchingWindows();
    }
    void Start() {
        if (started_) return;
        env_.StartWatchingWindows();
        started_ = true;
        seen_ = env_.WindowEvents();
    }
    // True when a window event ran since the last call. `named` receives
    // the windows those events named; `whole` tells whether that is all.
    bool EventRan(std::vector<std::uint32_t>& named, bool& whole) {
        const std::uint64_t now = env_.WindowEvents();
        const bool ran = now != seen_;
        whole = env_.WindowsNamedSince(seen_, named);
        seen_ = now;
        return ran;
    }

private:
    WaitEnvironment& env_;
    bool started_ = false;
    std::uint64_t seen_ = 0;
};

// The one wait loop: check first; then, until the limit, rest for at most the
// poll and check again. Resting waits for an event and lets the pending ones
// run, or, for a quiet wait, only sleeps.
enum class Rest { RunEvents, Quiet };

bool WaitLoop(const std::function<bool(const WaitCheck&)>& done, std::chrono::milliseconds limit,
              std::chrono::milliseconds poll, Rest rest_kind, bool events_first) {
    const bool quiet = rest_kind == Rest::Quiet;
    WaitEnvironment& env = Environment();
    const std::uint64_t start = env.TicksMs();
    const std::int64_t limit_ms = limit.count(), poll_ms = std::max<std::int64_t>(poll.count(), 1);
    WindowWatch watch(env);
    std::int64_t rest_after_event = 0;  // 0: rest the whole poll
    // A quit request can only come with events; a rest that ran out with
    // none spares the look for it, which costs as much as a look for a window.
    bool events_ran = true;
    // Whether the pending events have just run, or a rest has just shown
    // there were none, so that the option to run them before a check has
    // nothing to add.
    bool just_ran = false;
    WaitCheck check;
    std::uint64_t last_full = start;
    for (;;) {
        if (events_first && !just_ran) env.RunPendingEvents();
        if (done(check)) return true;
        // Unsigned difference: correct across a wrap of the count.
        const std::uint64_t now = env.TicksMs();
        if (check.everything) last_full = now;
        const auto elapsed = static_cast<std::int64_t>(now - start);
        if (elapsed >= limit_ms || (!quiet && events_ran && env.QuitRequested())) return false;
        const std::int64_t rest = rest_after_event > 0 ? std::min(rest_after_event, poll_ms) : poll_ms;
        const std::uint32_t ms = ClampToWait(std::min(rest, limit_ms - elapsed));
        if (quiet) {
            env.SleepQuietly(ms);
            continue;
        }
        watch.Start();
        events_ran = env.WaitThenRunEvents(ms);
        just_ran = true;
        check.named.clear();
        // A rest that ran out ran no event, so none named a window.
        bool whole = false;
        const bool window_event = watch.EventRan(check.named, whole) && events_ran;
        // Only a rest that a window event cut short, or one of the short
        // rests after an event, may be followed by a look at what the events
        // named; the poll's look at everything comes at least every poll.
        const bool after_event = window_event || rest_after_event > 0;
        const bool poll_due = !after_event || static_cast<std::int64_t>(env.TicksMs() - last_full) >= poll_ms;
        check.everything = !whole || poll_due;
        if (window_event) {
            rest_after_event = kFirstRestAfterEventMs;
        } else if (rest_after_event > 0) {
            rest_after_event = rest_after_event * 2 < poll_ms ? rest_after_event * 2 : 0;
        }
    }
}

bool WaitLoop(const std::function<bool()>& done, std::chrono::milliseconds limit, std::chrono::milliseconds poll,
              Rest rest_kind, bool events_first) {
    return WaitLoop([&done](const WaitCheck&) { return done(); }, limit, poll, rest_kind, events_first);
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, std::chrono::milliseconds poll) {
    return WaitLoop(done, limit, poll, Rest::RunEvents, false);
}

bool WaitUntil(RunEventsFirst, const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds poll) {
    return WaitLoop(done, limit, poll, Rest::RunEvents, true);
}

bool WaitUntil(RunEventsFirst, const std::function<bool(const WaitCheck&)>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds poll) {
    return WaitLoop(done, limit, poll, Rest::RunEvents, true);
}

bool WaitQuietlyUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                      std::chrono::milliseconds poll) {
    return WaitLoop(done, limit, poll, Rest::Quiet, false);
}

WaitDeadline::WaitDeadline(std::chrono::milliseconds limit)
    : start_(Environment().TicksMs()), limit_ms_(std::max<std::int64_t>(limit.count(), 0)) {}

std::chrono::milliseconds WaitDeadline::Left() const {
    // Unsigned difference: correct across a wrap of the count.
    const auto elapsed = static_cast<std::int64_t>(Environment().TicksMs() - start_);
    return std::chrono::milliseconds(std::max<std::int64_t>(limit_ms_ - elapsed, 0));
}

void Pause(std::int32_t seconds) {
    if (g_pause_observer) {
        g_pause_observer(seconds);
        return;
    }
    if (seconds < 0) return;
    WaitEnvironment& env = Environment();
    const std::int64_t wanted_ms = std::int64_t{seconds} * 1000;
    std::int64_t last = env.TimeOfDayMs();
    const std::int64_t start = RoundToSecondHalfEven(last);
    // The time of day starts again at 0 at midnight; counting the days it
    // passed keeps the difference from the start growing.
    std::int64_t day_offset = 0;
    // The steady clock bounds the wait as well, so a clock set back by the
    // user stretches it by a second at most.
    const std::uint64_t steady_start = env.TicksMs();
    const std::int64_t steady_bound = wanted_ms + 1500;
    for (;;) {
        std::int64_t now = env.TimeOfDayMs();
        if (now + kDayMs / 2 < last) day_offset += kDayMs;
        last = now;
        const std::int64_t left = start + wanted_ms - (now + day_offset);
        const auto steady_elapsed = static_cast<std::int64_t>(env.TicksMs() - steady_start);
        if (left <= 0 || steady_elapsed >= steady_bound) return;
        const std::uint32_t ms = ClampToWait(std::min(left, steady_bound - steady_elapsed));
        if (env.QuitRequested()) {
            env.SleepQuietly(ms);
        } else {
            env.WaitForEvents(ms);
            env.RunPendingEvents();
        }
    }
}

ScopedPauseObserver::ScopedPauseObserver(std::function<void(std::int32_t)> observer)
    : previous_(std::exchange(g_pause_observer, std::move(observer))) {}

ScopedPauseObserver::~ScopedPauseObserver() { g_pause_observer = std::move(previous_); }

}  // namespace util
