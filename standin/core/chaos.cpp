/*
 * Parses a chaos run's seed and rate, then turns one seeded generator into gaps, ranged numbers
 * and weighted picks. The draws all go through Between, which advances the shared generator, so
 * adding, dropping or reordering a draw changes what a given seed produces from there on.
 */
#include "chaos.h"

#include <algorithm>
#include <numeric>

namespace standin {
namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ParseChaosOptions(const std::string& text, ChaosOptions& options) {
    const auto comma = text.find(',');
    const std::string seed = text.substr(0, comma);
    // The length is tested before stoull runs: ten digits fit 64 bits, while a longer run of
    // digits could make it throw.
    if (!AllDigits(seed) || seed.size() > 10 || std::stoull(seed) > 0xFFFFFFFFULL) {
        return "--chaos: seed \"" + seed + "\" is not a whole number from 0 to 4294967295";
    }
    options.seed = static_cast<std::uint32_t>(std::stoull(seed));
    options.ratePerMinute = kDefaultChaosRate;
    if (comma == std::string::npos) return {};
    const std::string rate = text.substr(comma + 1);
    if (!AllDigits(rate) || rate.size() > 4 || std::stoi(rate) < 1 || std::stoi(rate) > kMostChaosRate) {
        return "--chaos: rate \"" + rate + "\" is not a number of faults a minute from 1 to " +
               std::to_string(kMostChaosRate);
    }
    options.ratePerMinute = std::stoi(rate);
    return {};
}

int ChaosDice::NextGapMs() {
    // At 30 faults a minute the mean is 60000 / 30 = 2000 ms, so the gap is 1000 to 3000 ms.
    const int mean = 60000 / rate_;
    return std::max(1, Between(mean / 2, mean + mean / 2));
}

// Drawn by hand rather than with the library's distributions, whose results
// differ between standard libraries: a seed gives the same run on every build.
int ChaosDice::Between(int least, int most) {
    // A range of one value, or none, returns without advancing the generator.
    if (most <= least) return least;
    const std::uint32_t span = static_cast<std::uint32_t>(most - least) + 1;
    return least + static_cast<int>(generator_() % span);
}

int ChaosDice::ByWeight(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return -1;
    // With weights {2, 0, 3} the roll is 0 to 4: 0 and 1 pick index 0, while 2 to 4 shrink to 0 to
    // 2 and pick index 2.
    int roll = Between(0, total - 1);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return static_cast<int>(i);
        roll -= weights[i];
    }
    return -1;
}

}  // namespace standin
