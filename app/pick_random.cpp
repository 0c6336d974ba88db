/*
 * Scales a clock-seeded draw to a whole number counted from 1; no generator outlives its call.
 */
#include "app/pick_random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace app {

int PickFromDraw(int n, float r) {
    // With n = 4, r = 0 gives 1 and r = 0.5 gives floor(3.0) = 3.
    return static_cast<int>(std::floor(static_cast<float>(n) * r + 1.0f));
}

int PickRandom(int n) {
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Folds the upper half of the clock count into the 32 bits the generator accepts.
    std::mt19937 gen(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    float r = draw(gen);
    if (r >= 1.0f) r = 0.0f;  // some library versions can round up to 1
    return PickFromDraw(n, r);
}

}  // namespace app
