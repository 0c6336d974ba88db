// Pause and WaitUntil on virtual time: exact lengths, no real sleeping.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "util/wait.h"
#include "virtual_clock.h"

namespace {

using std::chrono::milliseconds;
using testutil::At;
using testutil::VirtualClock;

struct PauseCase {
    const char* what;
    std::uint64_t start;  // time of day at the call
    std::int32_t seconds;
    std::uint64_t lasts_ms;
};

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
        VirtualClock clock(c.start);
        util::ScopedWaitEnvironment scoped(clock);
        const std::uint64_t before = clock.ticks();
        util::Pause(c.seconds);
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
    clock.Schedule(600, [&] {
        order += "(";
        util::Pause(1);  // a handler that pauses too
        order += ")";
    });
    util::Pause(2);
    EXPECT_EQ(order, "a()");
    // The inner pause started at 10:00:00.600 and ended at 10:00:02.000,
    // which is also when the outer one is due.
    EXPECT_EQ(clock.ticks() - At(10, 0, 0, 0), 2000u);
}

TEST(Pause, AClockSetBackStretchesTheWaitByASecondAtMost) {
    VirtualClock clock(At(10, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    clock.Schedule(500, [&] { clock.ShiftTimeOfDay(-3600 * 1000); });
    util::Pause(1);
    EXPECT_LE(clock.ticks() - At(10, 0, 0, 0), 2500u);
}

TEST(Waits, AfterAQuitRequestPauseSleepsItsTimeAndWaitUntilStops) {
    VirtualClock clock(At(10, 0, 0, 700));
    util::ScopedWaitEnvironment scoped(clock);
    clock.quit = true;
    util::Pause(2);
    EXPECT_EQ(clock.ticks() - At(10, 0, 0, 700), 2300u) << "the pause keeps its length";
    EXPECT_EQ(clock.waits, 0) << "nothing waits for events the pending quit would end at once";
    EXPECT_EQ(clock.runs, 0) << "no event runs after the quit";
    EXPECT_GE(clock.quiet_sleeps, 1);

    const std::uint64_t before = clock.ticks();
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(5000)));
    EXPECT_EQ(clock.ticks(), before) << "a wait for something ends at once";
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
    EXPECT_EQ(clock.ticks() - At(8, 0, 0, 0), 250u);

    const std::uint64_t before = clock.ticks();
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(1000)));
    EXPECT_EQ(clock.ticks() - before, 1000u) << "ends exactly at its limit";
}

TEST(WaitUntil, TheLibraryLimitBoundsAWaitThatGivesNone) {
    VirtualClock clock(At(8, 0, 0, 0));
    util::ScopedWaitEnvironment scoped(clock);
    EXPECT_EQ(util::WaitLimit(), milliseconds(30000)) << "the default";
    {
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
    clock.Schedule(50, [&] { handler_ran = true; });

    int checks = 0;
    EXPECT_TRUE(util::WaitQuietlyUntil([&] { return ++checks == 3; }, milliseconds(1000)));
    EXPECT_EQ(clock.ticks() - At(8, 0, 0, 0), 20u) << "two sleeps of its 10 ms poll";

    const std::uint64_t before = clock.ticks();
    EXPECT_FALSE(util::WaitQuietlyUntil([] { return false; }, milliseconds(333)));
    EXPECT_EQ(clock.ticks() - before, 333u) << "ends exactly at its limit";
    EXPECT_FALSE(handler_ran) << "no event ran inside either wait";
    EXPECT_EQ(clock.runs + clock.waits, 0);
}

TEST(WaitUntil, SurvivesTheSteadyCountWrapping) {
    VirtualClock clock(UINT64_MAX - 100);
    util::ScopedWaitEnvironment scoped(clock);
    EXPECT_FALSE(util::WaitUntil([] { return false; }, milliseconds(300)));
    EXPECT_EQ(clock.ticks(), 199u);
}

}  // namespace
