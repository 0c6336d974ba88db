#pragma once
// The faults a chaos run injects, drawn from one seeded generator: when the
// next fault comes, which kind it is, and every other choice a fault makes
// (its window, its length, its text). A run replays from its seed as long
// as the host is asked the same things at the same moments.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace standin {

struct ChaosOptions {
    std::uint32_t seed = 0;
    int ratePerMinute = 30;
};

inline constexpr int kDefaultChaosRate = 30;
inline constexpr int kMostChaosRate = 600;  // ten a second

// SEED[,RATE]: SEED a 32-bit unsigned decimal, RATE faults a minute from 1
// to kMostChaosRate. An empty text when it parsed, else what is wrong.
std::string ParseChaosOptions(const std::string& text, ChaosOptions& options);

class ChaosDice {
public:
    explicit ChaosDice(const ChaosOptions& options) : rate_(options.ratePerMinute), generator_(options.seed) {}

    // Milliseconds to the next fault: from half to one and a half times the
    // mean gap the rate gives, so faults neither bunch nor starve.
    int NextGapMs();
    // From `least` to `most`, both included.
    int Between(int least, int most);
    // An index into `weights` drawn by weight; -1 when every weight is 0.
    int ByWeight(const std::vector<int>& weights);
    // True with the chance `percent` in a hundred.
    bool Chance(int percent) { return Between(1, 100) <= percent; }

private:
    int rate_;
    std::mt19937 generator_;
};

}  // namespace standin
