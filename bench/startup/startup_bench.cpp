// Start-up benchmark: time from process start to the first line arriving in
// the stand-in host's chat room, and the program's peak working set then,
// for zandor.exe and for the floor program, alternating in one run. Then,
// for the whole start-up, the time until the program's window shows and the
// peak working set at that moment: work moved past the line still counts
// there.
//   startup_bench [runs] [zandor.exe]
// A second program (an older zandor.exe, say) takes the place of the one
// built beside this benchmark.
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
    double ms;         // to the line
    double peak_kib;   // when the line arrived
    double shown_ms;   // to the window showing
    double shown_peak_kib;
};

double PeakKib(HANDLE process) {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    GetProcessMemoryInfo(process, &pmc, sizeof pmc);
    return static_cast<double>(pmc.PeakWorkingSetSize) / 1024.0;
}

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
    out.peak_kib = PeakKib(child.handle());
    const auto ms_since_start = [&](const LARGE_INTEGER& t) {
        return 1000.0 * static_cast<double>(t.QuadPart - t0.QuadPart) / static_cast<double>(freq.QuadPart);
    };
    out.ms = ms_since_start(t1);
    HWND w = nullptr;
    while (GetTickCount() - start < 30000) {
        w = FindOwnWindow(cls, child.id());
        if (w && IsWindowVisible(w)) break;
        Sleep(1);
    }
    QueryPerformanceCounter(&t1);
    out.shown_ms = ms_since_start(t1);
    out.shown_peak_kib = PeakKib(child.handle());
    // Close it as a person would and let it finish before the next run.
    if (w) PostMessageW(w, WM_CLOSE, 0, 0);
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
    const std::string zandor = testsupport::ToWindowsPath(argc > 2 ? argv[2] : ZANDOR_EXE);
    const std::string floor = testsupport::ToWindowsPath(FLOOR_EXE);
    testsupport::StandinHost host;
    std::vector<double> zt, zm, ft, fm, zst, zsm, fst, fsm;
    Sample s{};
    // One warm-up of each, then alternate so drift hits both alike.
    MeasureOnce(host, zandor, L"zandor", s);
    MeasureOnce(host, floor, L"zandor-floor", s);
    for (int i = 0; i < runs; ++i) {
        if (!MeasureOnce(host, zandor, L"zandor", s)) return std::fprintf(stderr, "zandor: no line\n"), 1;
        zt.push_back(s.ms);
        zm.push_back(s.peak_kib);
        zst.push_back(s.shown_ms);
        zsm.push_back(s.shown_peak_kib);
        if (!MeasureOnce(host, floor, L"zandor-floor", s)) return std::fprintf(stderr, "floor: no line\n"), 1;
        ft.push_back(s.ms);
        fm.push_back(s.peak_kib);
        fst.push_back(s.shown_ms);
        fsm.push_back(s.shown_peak_kib);
    }
    std::printf("runs: %d each, alternating; %s\n", runs, zandor.c_str());
    std::printf("start to line, median: zandor %.1f ms, floor %.1f ms, ratio %.2f\n", Median(zt), Median(ft),
                Median(zt) / Median(ft));
    std::printf("peak working set, median: zandor %.0f KiB, floor %.0f KiB, ratio %.2f\n", Median(zm), Median(fm),
                Median(zm) / Median(fm));
    std::printf("start to window shown, median: zandor %.1f ms, floor %.1f ms, ratio %.2f\n", Median(zst),
                Median(fst), Median(zst) / Median(fst));
    std::printf("peak working set once shown, median: zandor %.0f KiB, floor %.0f KiB, ratio %.2f\n", Median(zsm),
                Median(fsm), Median(zsm) / Median(fsm));
    host.Stop();
    return 0;
}
