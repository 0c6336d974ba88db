#pragma once
#include "app/ports.h"

namespace app {

// floor(n * r + 1) for r in [0, 1), single precision: 1..n for n >= 1.
int PickFromDraw(int n, float r);

// Reseeds from the system clock on every call, then draws.
int PickRandom(int n);

class ClockRandom : public RandomSource {
public:
    int PickRandom(int n) override { return app::PickRandom(n); }
};

}  // namespace app
