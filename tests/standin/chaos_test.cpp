// The chaos option and the dice a chaos run draws its faults from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chaos.h"
#include "core/scenario.h"

namespace {

using standin::ChaosDice;
using standin::ChaosOptions;

// Pins the option text that yields a seed and a rate and the message given for text that doesn't,
// then the draws ChaosDice makes from such a pair. One test fixes exact numbers for a single seed,
// so a change in how draws are made shows up there first. The others check ranges, averages and
// that a run depends on its seed. Dice carry state from draw to draw, so the order of calls is
// part of what is pinned.
TEST(StandinChaosOption, ParsesSeedAndRateOrSaysWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;  // empty: parses
        unsigned seed;
        int rate;
    };
    // Without a comma the rate is 30. Numbers are read as decimal despite leading zeros, so
    // "007,0060" gives 7 and 60. The text splits at the first comma, which is why "7,3,4"
    // complains of the rate "3,4".
    const Case cases[] = {
        {"0", "", 0, 30},
        {"4294967295", "", 4294967295U, 30},
        {"7,1", "", 7, 1},
        {"7,600", "", 7, 600},
        {"007,0060", "", 7, 60},
        {"", "seed \"\" is not a whole number from 0 to 4294967295", 0, 0},
        {"4294967296", "seed \"4294967296\" is not", 0, 0},
        {"99999999999", "seed \"99999999999\" is not", 0, 0},
        {"-1", "seed \"-1\" is not", 0, 0},
        {"12a", "seed \"12a\" is not", 0, 0},
        {",30", "seed \"\" is not", 0, 0},
        {"7,0", "rate \"0\" is not a number of faults a minute from 1 to 600", 0, 0},
        {"7,601", "rate \"601\" is not", 0, 0},
        {"7,99999", "rate \"99999\" is not", 0, 0},
        {"7,", "rate \"\" is not", 0, 0},
        {"7,-5", "rate \"-5\" is not", 0, 0},
        {"7,3,4", "rate \"3,4\" is not", 0, 0},
    };
    for (const Case& c : cases) {
        ChaosOptions options;
        const std::string error = standin::ParseChaosOptions(c.text, options);
        // Accepted rows need this branch of their own: find("") succeeds in any string, so the
        // search below would let an unexpected error through.
        if (std::string(c.says).empty()) {
            EXPECT_EQ(error, "") << c.text;
            EXPECT_EQ(options.seed, c.seed) << c.text;
            EXPECT_EQ(options.ratePerMinute, c.rate) << c.text;
        } else {
            EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
            // rfind with position 0 can match only at the start, so this is a starts-with check.
            EXPECT_EQ(error.rfind("--chaos: ", 0), 0U) << error;
        }
    }
}

TEST(StandinChaosOption, OnTheCommandLineOnceWithAValue) {
    const standin::Vocabulary vocabulary = {{"room", "welcome"}, {}};
    const auto parsed = standin::ParseScenario({"--chaos", "12,90"}, vocabulary);
    ASSERT_EQ(parsed.error, "");
    ASSERT_TRUE(parsed.scenario.chaos.has_value());
    EXPECT_EQ(parsed.scenario.chaos->seed, 12U);
    EXPECT_EQ(parsed.scenario.chaos->ratePerMinute, 90);
    // Without the option chaos stays unset, which differs from a run with the default rate.
    EXPECT_FALSE(standin::ParseScenario({}, vocabulary).scenario.chaos.has_value());
    EXPECT_EQ(standin::ParseScenario({"--chaos"}, vocabulary).error, "--chaos needs a value");
    EXPECT_EQ(standin::ParseScenario({"--chaos", "1", "--chaos", "2"}, vocabulary).error, "--chaos given twice");
    EXPECT_NE(standin::ParseScenario({"--chaos", "1,0"}, vocabulary).error.find("rate \"0\""), std::string::npos);
    EXPECT_NE(standin::UsageText(vocabulary).find("--chaos SEED[,RATE]"), std::string::npos);
}

// What a seed draws, pinned: a seed kept as a regression case must replay
// the same faults on every build and after every change that is not meant
// to move them.
TEST(StandinChaosDice, ASeedDrawsTheSameGapsKindsAndChoicesEverywhere) {
    // At 60 faults a minute the mean gap is 1000 ms, and the gaps pinned below (1039, 566, 780,
    // 951) lie around it.
    ChaosDice dice({1, 60});
    std::vector<int> drawn;
    // Keep the three draws in this order: the expected list is read in threes, so 1039, 2, 4 is
    // the first round's gap, kind and choice. The 9s show that Between can return its upper bound.
    for (int i = 0; i < 4; ++i) {
        drawn.push_back(dice.NextGapMs());
        drawn.push_back(dice.ByWeight({10, 0, 5, 1}));
        drawn.push_back(dice.Between(0, 9));
    }
    EXPECT_EQ(drawn, (std::vector<int>{1039, 2, 4, 566, 3, 3, 780, 0, 9, 951, 0, 9}));
}

TEST(StandinChaosDice, GapsFollowTheRateAndKindsTheirWeights) {
    struct Case {
        int rate;
        int least, most;  // each gap, in ms
    };
    // The bounds are half and one and a half times the mean gap of 60000 / rate: at 30 a minute
    // the mean is 2000 ms, giving 1000 to 3000.
    const Case cases[] = {{1, 30000, 90000}, {30, 1000, 3000}, {600, 50, 150}};
    for (const Case& c : cases) {
        ChaosDice dice({99, c.rate});
        long long total = 0;
        for (int i = 0; i < 2000; ++i) {
            const int gap = dice.NextGapMs();
            ASSERT_GE(gap, c.least) << c.rate;
            ASSERT_LE(gap, c.most) << c.rate;
            total += gap;
        }
        // On average the rate asked for, within a few percent.
        EXPECT_NEAR(static_cast<double>(total) / 2000, 60000.0 / c.rate, 60000.0 / c.rate * 0.05) << c.rate;
    }

    ChaosDice dice({5, 30});
    std::vector<int> seen(4, 0);
    // The result indexes seen directly, which works because a positive weight exists; with none,
    // ByWeight returns -1, as checked below.
    for (int i = 0; i < 8000; ++i) ++seen[static_cast<size_t>(dice.ByWeight({6, 0, 2, 0}))];
    EXPECT_EQ(seen[1] + seen[3], 0) << "a kind of weight 0 never comes";
    // Weight 6 out of a total of 8 is 0.75.
    EXPECT_NEAR(seen[0] / 8000.0, 0.75, 0.03);
    EXPECT_EQ(dice.ByWeight({0, 0}), -1);
    EXPECT_EQ(dice.ByWeight({}), -1);
}

TEST(StandinChaosDice, DifferentSeedsDrawDifferentRuns) {
    auto run = [](unsigned seed) {
        ChaosDice dice({seed, 30});
        std::vector<int> drawn;
        for (int i = 0; i < 20; ++i) drawn.push_back(dice.NextGapMs());
        return drawn;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
    EXPECT_NE(run(0), run(4294967295U));
}

}  // namespace
