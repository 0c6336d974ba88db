// Start-up benchmark: time from process start to the first line arriving in
// the stand-in host's chat room, and the program's peak working set, for
// zandor.exe and for the floor program, alternating in one run.
//   startup_bench [runs]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "standin_driver.h"

namespace {

struct Sample {
    double ms;
    double peak_kib;
};

HWND FindOwnWindow(const wchar_t* cls, DWORD pid) {
    for (HWND w = FindWindowW(cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid) return w;
    }
    return nullptr;
}

bool MeasureOnce(testsupport::StandinHost& host, const std::string& exe, const wchar_t* cls, Sample& out) {
    const std::size_t before = host.ReceivedLines(1).size();
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t0);
    auto child = testsupport::ChildProcess::Start(exe, {});
    const DWORD start = GetTickCount();
    bool arrived = false;
    while (GetTickCount() - start < 30000) {
        if (host.ReceivedLines(1).size() > before) {
            arrived = true;
            break;
        }
        Sleep(1);
    }
    QueryPerformanceCounter(&t1);
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(child.handle(), &pmc, sizeof pmc);
    out.ms = 1000.0 * static_cast<double>(t1.QuadPart - t0.QuadPart) / static_cast<double>(freq.QuadPart);
    out.peak_kib = static_cast<double>(pmc.PeakWorkingSetSize) / 1024.0;
    // Close it as a person would and let it finish before the next run.
    for (int i = 0; i < 100; ++i) {
        HWND w = FindOwnWindow(cls, child.id());
        if (w) {
            PostMessageW(w, WM_CLOSE, 0, 0);
            break;
        }
        Sleep(20);
    }
    if (!child.WaitForExit(10000)) child.Kill();
    // zandor posts its disengaged line; wait for it so runs do not overlap.
    Sleep(200);
    return arrived;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const std::string zandor = testsupport::ToWindowsPath(ZANDOR_EXE);
    const std::string floor = testsupport::ToWindowsPath(FLOOR_EXE);
    testsupport::StandinHost host;
    std::vector<double> zt, zm, ft, fm;
    Sample s{};
    // One warm-up of each, then alternate so drift hits both alike.
    MeasureOnce(host, zandor, L"zandor", s);
    MeasureOnce(host, floor, L"zandor-floor", s);
    for (int i = 0; i < runs; ++i) {
        if (!MeasureOnce(host, zandor, L"zandor", s)) return std::fprintf(stderr, "zandor: no line\n"), 1;
        zt.push_back(s.ms);
        zm.push_back(s.peak_kib);
        if (!MeasureOnce(host, floor, L"zandor-floor", s)) return std::fprintf(stderr, "floor: no line\n"), 1;
        ft.push_back(s.ms);
        fm.push_back(s.peak_kib);
    }
    std::printf("runs: %d each, alternating\n", runs);
    std::printf("start to line, median: zandor %.1f ms, floor %.1f ms, ratio %.2f\n", Median(zt), Median(ft),
                Median(zt) / Median(ft));
    std::printf("peak working set, median: zandor %.0f KiB, floor %.0f KiB, ratio %.2f\n", Median(zm), Median(fm),
                Median(zm) / Median(fm));
    host.Stop();
    return 0;
}
