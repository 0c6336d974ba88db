#pragma once
// The clock and the statistic the host benchmarks share.
#include <windows.h>

#include <algorithm>
#include <vector>

namespace benchhost {

// Seconds on the performance counter.
inline double Now() {
    LARGE_INTEGER freq, t;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace benchhost
