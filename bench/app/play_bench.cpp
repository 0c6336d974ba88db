// PLAY benchmark (under Wine, not a test): time from a click on PLAY to the
// playing line arriving in the stand-in host's chat room, beside the floor:
// the two cross-process SendMessageA that put a line into the same room
// (WM_SETTEXT, then WM_CHAR 13), sent straight from here. Alternating, one run.
//   play_bench [rounds]
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "platform/ui/zandor_ids.h"
#include "standin_driver.h"

namespace {

LONGLONG FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

double Now() {
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

// Runs `send`, then polls the room's record until it grows; milliseconds.
template <typename Send>
double TimeOneLine(const std::string& record, Send send) {
    const LONGLONG before = FileSize(record);
    const double t0 = Now();
    send();
    while (FileSize(record) == before) {
        if (Now() - t0 > 10000) return -1;
        Sleep(0);
    }
    return Now() - t0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

HWND FindZandor(DWORD pid) {
    for (int i = 0; i < 600; ++i) {
        for (HWND w = FindWindowW(L"zandor", nullptr); w; w = FindWindowExW(nullptr, w, L"zandor", nullptr)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == pid && IsWindowVisible(w)) return w;
        }
        Sleep(50);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    // One song that plays nothing: the line is posted before the player is
    // asked, so the player stays out of the figure.
    testsupport::TempDir songs;
    std::ofstream(songs.path() + "\\song.mp3", std::ios::binary);
    char windows_dir[MAX_PATH] = {};
    GetWindowsDirectoryA(windows_dir, MAX_PATH);
    const std::string settings = std::string(windows_dir) + "\\zandor.file";
    DeleteFileA(settings.c_str());
    WritePrivateProfileStringA("Directory", "SET:", songs.path().c_str(), "zandor.file");

    testsupport::StandinHost host;
    auto zandor = testsupport::ChildProcess::Start(testsupport::ToWindowsPath(ZANDOR_EXE), {});
    HWND window = FindZandor(zandor.id());
    if (!window || !host.WaitForLines(1, 1, 30000)) return std::fprintf(stderr, "zandor did not start\n"), 1;
    HWND list = GetDlgItem(window, platform::kIdMp3List);
    HWND play = GetDlgItem(window, platform::kIdPlayButton);
    SendMessageW(list, LB_SETCURSEL, 0, 0);

    // The room's input box: the second "RICHCNTL" of the first document
    // window that has one.
    HWND mdi = FindWindowExA(host.frame(), nullptr, "MDIClient", nullptr);
    HWND input = nullptr;
    for (HWND doc = FindWindowExA(mdi, nullptr, "AOL Child", nullptr); doc && !input;
         doc = FindWindowExA(mdi, doc, "AOL Child", nullptr)) {
        HWND view = FindWindowExA(doc, nullptr, "RICHCNTL", nullptr);
        if (view) input = FindWindowExA(doc, view, "RICHCNTL", nullptr);
    }
    if (!input) return std::fprintf(stderr, "no room input\n"), 1;
    const std::string record = host.RecordPath(1);
    const std::string line = "floor line";

    // The floor's two sends come from a thread of their own, already
    // running, so the clock stops when the line arrives, as for PLAY, and not
    // when the host has also redrawn its view.
    HANDLE go = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        while (WaitForSingleObject(go, INFINITE) == WAIT_OBJECT_0 && !stop) {
            SendMessageA(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
            SendMessageA(input, WM_CHAR, 13, 0);
            SetEvent(done);
        }
    });
    std::vector<double> z, f;
    for (int i = 0; i < rounds + 5; ++i) {
        const double zt = TimeOneLine(record, [&] {
            PostMessageW(window, WM_COMMAND, MAKEWPARAM(platform::kIdPlayButton, STN_CLICKED),
                         reinterpret_cast<LPARAM>(play));
        });
        // Both wait alike between lines; for PLAY this covers the open that
        // follows its line, which would otherwise hold up the next click.
        Sleep(400);
        const double ft = TimeOneLine(record, [&] { SetEvent(go); });
        WaitForSingleObject(done, 10000);
        Sleep(400);
        if (zt < 0 || ft < 0) {
            std::fprintf(stderr, "a line did not arrive\n");
            std::exit(1);
        }
        if (i >= 5) {  // the first rounds warm up
            z.push_back(zt);
            f.push_back(ft);
        }
    }
    stop = true;
    SetEvent(go);
    sender.join();
    std::printf("rounds: %d each, alternating\n", rounds);
    std::printf("click to line, median: PLAY %.3f ms, floor %.3f ms, ratio %.2f\n", Median(z), Median(f),
                Median(z) / Median(f));
    PostMessageW(window, WM_CLOSE, 0, 0);
    zandor.WaitForExit(10000);
    host.Stop();
    DeleteFileA(settings.c_str());
    return 0;
}
