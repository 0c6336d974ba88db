// Pause and WaitUntil on virtual time: exact lengths, no real sleeping.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "util/wait.h"
#include "virtual_clock.h"

namespace {

using std::chrono::milliseconds;
using testutil::At;
using testutil::VirtualClock;

// One call of Pause and its expected length. The start is rounded to a whole second, a half going
// to the even one, `seconds` is added, and the pause lasts until that moment, or not at all if it
// has passed.
struct PauseCase {
    const char* what;
    std::uint64_t start;  // time of day at the call
    std::int32_t seconds;
    std::uint64_t lasts_ms;
};

// For example, 9:30:00.250 rounds to 9:30:00, so 5 s end at 9:30:05.000, 4750 ms after the call.
// Across midnight, 23:59:59.300 rounds down to 23:59:59, and 3 s more end at 00:00:02.000, 2700 ms
// later.
const PauseCase kPauseCases[] = {
    {"0 s, fraction below a half: at once", At(12, 0, 0, 300), 0, 0},
    {"0 s, fraction above a half: to the next second", At(12, 0, 0, 700), 0, 300},
    {"0 s, a half on an even second rounds down", At(12, 0, 0, 500), 0, 0},
    {"0 s, a half on an odd second rounds up", At(12, 0, 1, 500), 0, 500},
    {"1 s on a whole second", At(12, 0, 0, 0), 1, 1000},
    {"1 s, fraction below a half: shorter", At(12, 0, 0, 300), 1, 700},
    {"1 s, fraction above a half: longer", At(12, 0, 0, 700), 1, 1300},
    {"1 s at the shortest", At(12, 0, 0, 499), 1, 501},
    {"1 s at the longest", At(12, 0, 1, 500), 1, 1500},
    {"5 s", At(9, 30, 0, 250), 5, 4750},
    {"negative: at once", At(12, 0, 0, 700), -1, 0},
    {"most negative: at once", At(12, 0, 0, 700), INT32_MIN, 0},
    {"start rounds up to midnight", At(23, 59, 59, 800), 1, 1200},
    {"spans midnight", At(23, 59, 59, 300), 3, 2700},
    {"spans midnight from far before", At(23, 59, 58, 0), 4, 4000},
};

TEST(Pause, LastsFromTheRoundedStartForEveryFractionAndAcrossMidnight) {
    for (const PauseCase& c : kPauseCases) {
        // A fresh clock for each row, so no time or count carries over from the row before. It
        // must outlive `scoped`, which refers the waits to it, hence the order of the two lines.
        VirtualClock clock(c.start);
        util::ScopedWaitEnvironment scoped(clock);
        const std::uint64_t before = clock.ticks();
        util::Pause(c.seconds);
        // Exact equality is possible because virtual time moves only by what the wait asks for.
        EXPECT_EQ(clock.ticks() - before, c.lasts_ms) << c.what;
        if (c.lasts_ms == 0) {
            EXPECT_EQ(clock.runs, 0) << c.what << ": no events run when the wait is already over";
        }
    }
}

TEST(Pause, RunsEventsWhileItWaitsAndAWaitInsideOneResumesTheOuter) {
    VirtualClock clock(At(10, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    std::string order;
    clock.Schedule(300, [&] { order += "a"; });
    // The clock takes an event off its list before calling it, so the inner pause, which runs
    // events itself, cannot start this handler a second time.
    clock.Schedule(600, [&] {
        order += "(";
        util::Pause(1);  // a handler that pauses too
        order += ")";
    });
    util::Pause(2);
    // The closing bracket shows that the inner pause returned into its handler before the outer
    // one ended.
    EXPECT_EQ(order, "a()");
    // The inner pause started at 10:00:00.600 and ended at 10:00:02.000,
    // which is also when the outer one is due.
    EXPECT_EQ(clock.ticks() - At(10, 0, 0, 0), 2000u);
}

TEST(Pause, AClockSetBackStretchesTheWaitByASecondAtMost) {
    VirtualClock clock(At(10, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    // Half a second in, the time of day jumps from 10:00:00.500 to 9:00:00.500. A pause that
    // simply waited for the clock to show 10:00:01 would last another hour.
    clock.Schedule(500, [&] { clock.ShiftTimeOfDay(-3600 * 1000); });
    util::Pause(1);
    // Measured on the ticks, which the shift leaves alone.
    EXPECT_LE(clock.ticks() - At(10, 0, 0, 0), 2500u);
}

TEST(Waits, AfterAQuitRequestPauseSleepsItsTimeAndWaitUntilStops) {
    VirtualClock clock(At(10, 0, 0, 700));
    util::ScopedWaitEnvironment scoped(clock);
    // Pending from before the first wait and never cleared, so it holds for all the waits below.
    clock.quit = true;
    util::Pause(2);
    // 10:00:00.700 rounds up to 10:00:01, and 2 s more end at 10:00:03.000, which is 2300 ms after
    // the call.
    EXPECT_EQ(clock.ticks() - At(10, 0, 0, 700), 2300u) << "the pause keeps its length";
    // With a quit pending the virtual clock returns from WaitForEvents without moving on, so a
    // pause that spun on it would show here as thousands of waits.
    EXPECT_EQ(clock.waits, 0) << "nothing waits for events the pending quit would end at once";
    EXPECT_EQ(clock.runs, 0) << "no event runs after the quit";
    EXPECT_GE(clock.quiet_sleeps, 1);

    const std::uint64_t before = clock.ticks();
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(5000)));
    EXPECT_EQ(clock.ticks(), before) << "a wait for something ends at once";
    // The condition is asked before the quit counts, so something already true is still reported
    // as success.
    EXPECT_TRUE(util::WaitUntil([] { return true; }, milliseconds(5000))) << "after checking first";
    EXPECT_EQ(clock.waits, 0);
}

TEST(Pause, ObserverTakesTheCountsInsteadOfWaiting) {
    VirtualClock clock(At(10, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    std::vector<std::int32_t> seen;
    {
        util::ScopedPauseObserver observer([&](std::int32_t s) { seen.push_back(s); });
        util::Pause(1);
        util::Pause(0);
    }
    // The observer gets the seconds as passed, the 0 too, although a pause of 0 would not have
    // waited here anyway.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(clock.ticks(), At(10, 0, 0, 0));
    util::Pause(1);
    EXPECT_EQ(clock.ticks(), At(10, 0, 1, 0)) << "the observer is gone with its scope";
}

TEST(WaitUntil, ChecksFirstThenWaitsUntilDoneOrTheLimit) {
    VirtualClock clock(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);

    EXPECT_TRUE(util::WaitUntil([] { return true; }, milliseconds(1000)));
    EXPECT_EQ(clock.waits + clock.runs, 0) << "nothing waits when the condition already holds";

    bool ready = false;
    clock.Schedule(250, [&] { ready = true; });
    EXPECT_TRUE(util::WaitUntil([&] { return ready; }, milliseconds(1000)));
    // The virtual clock cuts a sleep short at the next scheduled event, so the wait sees the
    // change at 250 ms whatever its poll.
    EXPECT_EQ(clock.ticks() - At(8, 0, 0, 0), 250u);

    const std::uint64_t before = clock.ticks();
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(1000)));
    EXPECT_EQ(clock.ticks() - before, 1000u) << "ends exactly at its limit";
}

// An event already due is the first check's to see only with the option;
// and with it, events have run before every check.
TEST(WaitUntil, RunEventsFirstRunsThemBeforeEveryCheckTheFirstToo) {
    // Each check notes how many event runs came before it, so the list shows the order of runs and
    // checks as well as their number.
    VirtualClock clock(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    bool ready = false;
    std::vector<int> runs_at_check;
    const auto check = [&] {
        runs_at_check.push_back(clock.runs);
        return ready;
    };

    // Due at once, but the clock runs it only when the wait calls RunPendingEvents, so scheduling
    // alone does not set `ready`.
    clock.Schedule(0, [&] { ready = true; });
    EXPECT_TRUE(util::WaitUntil(check, milliseconds(1000)));
    EXPECT_EQ(runs_at_check, (std::vector<int>{0, 1})) << "without the option, the first check comes before any run";

    ready = false;
    runs_at_check.clear();
    // The counts are the clock's and go on from the wait before, so they are reset to make the
    // expected lists start afresh.
    clock.runs = clock.waits = 0;
    clock.Schedule(0, [&] { ready = true; });
    EXPECT_TRUE(util::WaitUntil(util::kRunEventsFirst, check, milliseconds(1000)));
    EXPECT_EQ(runs_at_check, std::vector<int>{1});
    EXPECT_EQ(clock.waits, 0);

    ready = false;
    runs_at_check.clear();
    clock.runs = 0;
    // With a 20 ms poll the checks fall at 0, 20, 40 and 50 ms. The last sleep is cut from 20 to
    // 10 ms by the event, which makes four checks with one run before each.
    clock.Schedule(50, [&] { ready = true; });
    EXPECT_TRUE(util::WaitUntil(util::kRunEventsFirst, check, milliseconds(1000), milliseconds(20)));
    EXPECT_EQ(runs_at_check, (std::vector<int>{1, 2, 3, 4})) << "one run before each check, none twice";
    EXPECT_FALSE(util::WaitUntil(util::kRunEventsFirst, [] { return false; }, milliseconds(100)));
}

TEST(WaitDeadline, CountsDownOnTheWaitEnvironmentsClockAndStopsAtZero) {
    VirtualClock clock(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    // Has to be made after `scoped`, since the deadline takes its start from the wait environment
    // in force.
    const util::WaitDeadline end(milliseconds(300));
    EXPECT_EQ(end.Left(), milliseconds(300));
    clock.Advance(120);
    EXPECT_EQ(end.Left(), milliseconds(180));
    // Now 620 ms have gone by of 300. The rest is held at zero instead of going negative, and a
    // deadline made with a negative length starts there.
    clock.Advance(500);
    EXPECT_EQ(end.Left(), milliseconds(0));
    EXPECT_EQ(util::WaitDeadline(milliseconds(-5)).Left(), milliseconds(0));
}

TEST(WaitUntil, TheLibraryLimitBoundsAWaitThatGivesNone) {
    VirtualClock clock(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    EXPECT_EQ(util::WaitLimit(), milliseconds(30000)) << "the default";
    {
        // Replaces the library's limit for waits that pass none, and only as long as it lives.
        util::ScopedWaitLimit limit(milliseconds(1500));
        const std::uint64_t before = clock.ticks();
        EXPECT_FALSE(util::WaitUntil([] { return false; }));
        EXPECT_EQ(clock.ticks() - before, 1500u);
    }
    EXPECT_EQ(util::WaitLimit(), milliseconds(30000)) << "put back when the scope ends";
}

TEST(WaitQuietlyUntil, RunsNoEventWhileItWaitsAndEndsAtItsLimit) {
    VirtualClock clock(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    bool handler_ran = false;
    // Falls due inside the second wait, which covers 20 to 353 ms, and must still be pending when
    // that wait ends.
    clock.Schedule(50, [&] { handler_ran = true; });

    int checks = 0;
    // The first check comes before any sleep, so the third one follows two sleeps.
    EXPECT_TRUE(util::WaitQuietlyUntil([&] { return ++checks == 3; }, milliseconds(1000)));
    EXPECT_EQ(clock.ticks() - At(8, 0, 0, 0), 20u) << "two sleeps of its 10 ms poll";

    const std::uint64_t before = clock.ticks();
    EXPECT_FALSE(util::WaitQuietlyUntil([] { return false; }, milliseconds(333)));
    // 333 is no multiple of the 10 ms poll: after 33 full sleeps the last one has to be cut to 3
    // ms.
    EXPECT_EQ(clock.ticks() - before, 333u) << "ends exactly at its limit";
    EXPECT_FALSE(handler_ran) << "no event ran inside either wait";
    EXPECT_EQ(clock.runs + clock.waits, 0);
}

// The virtual clock with the desktop's window events: while watched, each
// one wakes the wait (as any scheduled event does) and counts.
class WatchedClock final : public util::WaitEnvironment {
public:
    explicit WatchedClock(std::uint64_t now) : clock(now) {}
    std::uint32_t TimeOfDayMs() override { return clock.TimeOfDayMs(); }
    std::uint64_t TicksMs() override { return clock.TicksMs(); }
    void WaitForEvents(std::uint32_t ms) override { clock.WaitForEvents(ms); }
    void RunPendingEvents() override { clock.RunPendingEvents(); }
    bool QuitRequested() override { return clock.QuitRequested(); }
    void SleepQuietly(std::uint32_t ms) override { clock.SleepQuietly(ms); }
    // `starts` only grows and tells how often a watch began. `depth` also goes down, so it is the
    // number of watches still open and must be back at 0 once all waits have ended.
    void StartWatchingWindows() override {
        ++starts;
        ++depth;
    }
    void StopWatchingWindows() override { --depth; }
    std::uint64_t WindowEvents() override { return events; }
    bool WindowsNamedSince(std::uint64_t from, std::vector<std::uint32_t>& into) override {
        if (!names) return false;
        // Each counted event adds one entry to `named`, so an event count taken earlier is also
        // the index of the first window not yet told. `from` must be such a count and not above
        // `events`.
        into.insert(into.end(), named.begin() + static_cast<std::ptrdiff_t>(from), named.end());
        return true;
    }

    // Whether anyone watches is decided when the event runs, not when it is scheduled. An
    // unwatched one still ends the clock's sleep, like other scheduled events, but leaves no count
    // and no name.
    void WindowEventIn(std::uint64_t ms, std::uint32_t window = 1) {
        clock.Schedule(ms, [this, window] {
            if (depth == 0) return;
            ++events;
            named.push_back(window);
        });
    }

    VirtualClock clock;
    int starts = 0;
    int depth = 0;
    std::uint64_t events = 0;
    // While false, WindowsNamedSince refuses and adds nothing, so the wait knows that something
    // happened but not to which window.
    bool names = false;  // whether it tells which windows the events named
    std::vector<std::uint32_t> named;
};

TEST(WaitUntil, AfterAWindowEventLooksAgainSoonThenGoesBackToItsPoll) {
    WatchedClock env(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(env);
    const std::uint64_t t0 = env.clock.ticks();
    std::vector<std::uint64_t> looks;
    env.WindowEventIn(100);
    // The condition never holds, so `looks` records the whole schedule up to the limit. The final
    // look comes at 160 ms, the limit itself, so a change during the last sleep is not lost.
    EXPECT_FALSE(util::WaitUntil([&] {
        looks.push_back(env.clock.ticks() - t0);
        return false;
    }, milliseconds(160), milliseconds(15)));
    // The poll, the event, four quick looks (1, 2, 4, 8 ms apart), the poll.
    const std::vector<std::uint64_t> expected{0, 15, 30, 45, 60, 75, 90, 100, 101, 103, 107, 115, 130, 145, 160};
    EXPECT_EQ(looks, expected);
    EXPECT_EQ(env.depth, 0) << "the watch ends with the wait";
}

TEST(WaitUntil, AWindowFilledInAfterItsEventIsSeenWithinMilliseconds) {
    // The event comes when the window is made; what the wait needs (its
    // caption, say) comes 3 ms later and raises none. The poll alone would
    // see it 12 ms later.
    WatchedClock env(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(env);
    const std::uint64_t t0 = env.clock.ticks();
    env.WindowEventIn(100);
    // The quick looks after the event come at 101 and 103 ms, and the second of them finds the
    // condition true.
    EXPECT_TRUE(util::WaitUntil([&] { return env.clock.ticks() - t0 >= 103; }, milliseconds(1000), milliseconds(15)));
    EXPECT_EQ(env.clock.ticks() - t0, 103u);
}

// One check as the wait described it: when it came, whether it had to look at everything, and
// otherwise which windows the events had named. The equality and the stream operator let gtest
// compare whole lists and print them.
struct Check {
    std::uint64_t at;
    bool everything;
    std::vector<std::uint32_t> named;
    bool operator==(const Check& o) const { return at == o.at && everything == o.everything && named == o.named; }
};

std::ostream& operator<<(std::ostream& out, const Check& c) {
    // Gives, for example, "40 named 7 8" or "15 everything".
    out << c.at << (c.everything ? " everything" : " named");
    for (std::uint32_t w : c.named) out << ' ' << w;
    return out;
}

// The checks a wait of `limit` at a 15 ms poll made, from its start.
std::vector<Check> ChecksOf(WatchedClock& env, std::uint64_t limit) {
    // Times are counted from here, so the expected lists do not depend on where the clock stands.
    const std::uint64_t t0 = env.clock.ticks();
    std::vector<Check> checks;
    // Refusing every check keeps the wait going to its limit, so the list covers all of `limit`.
    EXPECT_FALSE(util::WaitUntil(util::kRunEventsFirst, [&](const util::WaitCheck& check) {
        checks.push_back({env.clock.ticks() - t0, check.everything, check.named});
        return false;
    }, milliseconds(limit), milliseconds(15)));
    return checks;
}

TEST(WaitUntil, BetweenItsPollsAChecksIsToldWhatTheEventsNamed) {
    WatchedClock env(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(env);
    env.names = true;
    // Both events fall due at the same moment and run in one go, in the order scheduled, so a
    // single check is told of 7 and 8 together.
    env.WindowEventIn(40, 7);
    env.WindowEventIn(40, 8);
    // A look at everything first and at each poll; the event's windows at
    // the check it woke, none at the quick looks after it, and a look at
    // everything again once a poll has passed since the last.
    const std::vector<Check> expected{{0, true, {}},       {15, true, {}},   {30, true, {}},  {40, false, {7, 8}},
                                      {41, false, {}},     {43, false, {}},  {47, true, {}},  {55, false, {}},
                                      {70, true, {}},      {85, true, {}},   {100, true, {}}};
    // The look at 47 is a full one because the last was at 30 and 15 ms have passed by then. At 55
    // only 8 ms have passed since, so it is not, and the next full look falls to the poll at 70.
    EXPECT_EQ(ChecksOf(env, 100), expected);
}

TEST(WaitUntil, ChecksLookAtEverythingWhenTheEventsCannotBeNamedOrNeverStop) {
    {
        WatchedClock env(At(8, 0, 0, 0));
        util::ScopedWaitEnvironment scoped(env);
        env.WindowEventIn(40);
        // `names` is left false here, so even the check that the event woke must look at
        // everything.
        for (const Check& c : ChecksOf(env, 100)) EXPECT_TRUE(c.everything) << c;
    }
    // An event every 3 ms: the look at everything still comes every poll.
    WatchedClock env(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(env);
    env.names = true;
    for (std::uint64_t t = 10; t < 300; t += 3) env.WindowEventIn(t);
    std::uint64_t last_full = 0;
    for (const Check& c : ChecksOf(env, 300)) {
        if (!c.everything) continue;
        // A full look is due 15 ms after the last, but it can come only at a check. With events 3
        // ms apart the next check is at most that much later, which gives the bound of 18.
        EXPECT_LE(c.at - last_full, 15u + 3u) << c;
        last_full = c.at;
    }
}

TEST(WaitUntil, WatchesWindowsOnlyWhileItRests) {
    WatchedClock env(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(env);
    EXPECT_TRUE(util::WaitUntil([] { return true; }, milliseconds(100)));
    EXPECT_FALSE(util::WaitQuietlyUntil([] { return false; }, milliseconds(100)));
    EXPECT_EQ(env.starts, 0) << "neither a wait already over nor a quiet one watches";

    // A handler that waits inside the wait: both end their watches.
    env.clock.Schedule(30, [] { util::WaitUntil([] { return false; }, milliseconds(50)); });
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(200)));
    // One watch for the outer wait and one for the wait inside its handler. The inner one runs
    // from 30 to 80 ms, within the outer's 200.
    EXPECT_EQ(env.starts, 2);
    EXPECT_EQ(env.depth, 0);

    // A window event while no wait watches wakes nothing and counts nothing.
    env.WindowEventIn(10);
    // The clock stands at 8:00:00.300, so this pause lasts 700 ms and the event at 10 ms does run
    // inside it, but finds no watch open.
    util::Pause(1);
    EXPECT_EQ(env.events, 0u);
}

TEST(WaitUntil, SurvivesTheSteadyCountWrapping) {
    VirtualClock clock(UINT64_MAX - 100);
    util::ScopedWaitEnvironment scoped(clock);
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(300)));
    // The count starts 100 below its top and passes zero on the way: 300 ms on, it stands at 199.
    // Comparing it with an end time of 199 would end the wait at once, so the time gone by has to
    // be taken as a difference, which stays right across the wrap.
    EXPECT_EQ(clock.ticks(), 199u);
}

}  // namespace
