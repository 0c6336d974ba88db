// CPU time that a wait of whole seconds costs: Pause, which sleeps until the
// next event or its deadline, beside a transcription of the plain spinning
// loop (read the clock, let events run, read again), alternating in one run.
// A timer ticks every 100 ms throughout, so both have events to run.
//   pause_bench [seconds] [rounds]
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_timing.h"
#include "platform/system/clock.h"
#include "platform/system/message_loop.h"
#include "util/wait.h"

namespace {

// The spinning wait: the time of day rounded at the start, no sleep at all.
void SpinningPause(int seconds) {
    const double start = std::nearbyint(platform::TimeOfDayMs() / 1000.0);
    for (;;) {
        if (platform::TimeOfDayMs() / 1000.0 - start >= seconds) return;
        platform::PumpPendingEvents();
    }
}

double CpuSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](FILETIME t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

struct Share {
    double cpu_s, wall_s;
};

template <typename Wait>
Share Measure(Wait wait, int seconds) {
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    const double cpu0 = CpuSeconds();
    QueryPerformanceCounter(&t0);
    wait(seconds);
    QueryPerformanceCounter(&t1);
    return {CpuSeconds() - cpu0, static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(freq.QuadPart)};
}

int g_ticks = 0;
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

using benchhost::Median;

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, Tick);
    std::vector<double> pause_share, spin_share, pause_wall, spin_wall;
    for (int i = 0; i < rounds; ++i) {
        const Share p = Measure([](int s) { util::Pause(s); }, seconds);
        const Share s = Measure(SpinningPause, seconds);
        pause_share.push_back(100 * p.cpu_s / p.wall_s);
        spin_share.push_back(100 * s.cpu_s / s.wall_s);
        pause_wall.push_back(p.wall_s);
        spin_wall.push_back(s.wall_s);
    }
    KillTimer(nullptr, timer);
    std::printf("wait of %d s, %d rounds each, medians (timer ticks seen: %d)\n", seconds, rounds, g_ticks);
    std::printf("  Pause          wall %.3f s   CPU %.2f %% of wall\n", Median(pause_wall), Median(pause_share));
    std::printf("  spinning loop  wall %.3f s   CPU %.2f %% of wall\n", Median(spin_wall), Median(spin_share));
    return 0;
}
