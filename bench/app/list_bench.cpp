// List benchmark (under Wine, not a test): filling zandor's song list from a
// directory of 10,000 files, half of them not MP3s, beside the floor: a bare
// FindFirstFileW/FindNextFileW loop over the same directory. Alternating.
//   list_bench [rounds] [files]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/main_window.h"
#include "platform/ui/song_folder.h"
#include "standin_driver.h"

namespace {

// The window needs an event receiver to be created; empty handlers keep application work out of
// the measured times.
struct NoEvents : platform::WindowEvents {
    void OnLoad() override {}
    void OnUnload() override {}
    void OnPlay() override {}
    void OnStop() override {}
    void OnRandom() override {}
    void OnCommand(platform::Command) override {}
    void OnIdlerTick() override {}
};

// Ticks divided by ticks per second, times 1000, gives milliseconds: at 10,000,000 ticks per
// second, a difference of 25,000 ticks is 2.5 ms. Only differences between two calls mean
// anything.
double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Takes a copy, so sorting leaves the caller's samples in order. Fifteen samples give the eighth
// smallest; an even count gives the upper of the two middle ones, and none gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::size_t FloorLoop(const std::wstring& dir) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &data);
    std::size_t n = 0;
    if (find == INVALID_HANDLE_VALUE) return 0;
    // FindFirstFileW has already delivered one entry, so counting comes before the next fetch. The
    // "." and ".." entries count as well, which is why the total can exceed the number of files
    // created.
    do ++n;
    while (FindNextFileW(find, &data));
    FindClose(find);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, and max raises that to 1, so at least one round
    // is recorded and the medians have a sample.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int files = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    testsupport::TempDir dir;
    // Picked by i % 4, so indexes 0 and 2 make every second file an MP3: 10,000 files give 5,000.
    // The upper-case form makes the listing handle both spellings.
    const char* kinds[] = {".mp3", ".txt", ".MP3", ".jpg"};
    for (int i = 0; i < files; ++i) {
        const std::string name = dir.path() + "\\track " + std::to_string(i) + kinds[i % 4];
        HANDLE f = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
    }
    // Widens character by character without a code page conversion, which is right only for an
    // ASCII path.
    const std::wstring wdir(dir.path().begin(), dir.path().end());

    platform::MainWindow window;
    NoEvents events;
    if (!window.Create(events)) return std::fprintf(stderr, "no window\n"), 1;
    std::vector<double> list, folder, floor;
    std::size_t listed = 0, seen = 0;
    // Two extra rounds run first and are not recorded, so 15 rounds mean 17 passes. The three
    // measurements take turns within each pass, so a slow spell on the machine does not fall on
    // just one of them.
    for (int i = 0; i < rounds + 2; ++i) {
        double t0 = Now();
        window.SetListDirectory(wdir);
        const double lt = Now() - t0;
        listed = window.ListCount();
        t0 = Now();
        // A new SongFolder for each pass, built inside the timed span, so its construction is part
        // of the figure and no earlier content carries over.
        platform::SongFolder songs;
        platform::ListSongFolder(wdir, songs);
        const double st = Now() - t0;
        t0 = Now();
        seen = FloorLoop(wdir);
        const double ft = Now() - t0;
        if (i >= 2) {
            list.push_back(lt);
            folder.push_back(st);
            floor.push_back(ft);
        }
    }
    std::printf("files: %d (%zu entries seen by the floor), listed: %zu; rounds: %d each, alternating\n", files, seen,
                listed, rounds);
    std::printf("fill the list, median: zandor %.2f ms, floor %.2f ms, ratio %.2f\n", Median(list), Median(floor),
                Median(list) / Median(floor));
    std::printf("of which reading the folder (no list): %.2f ms\n", Median(folder));
    // Rebuilds each name with the same expression as the creation loop; the two must change
    // together or files are left behind.
    for (int i = 0; i < files; ++i) DeleteFileA((dir.path() + "\\track " + std::to_string(i) + kinds[i % 4]).c_str());
    return 0;
}
