// Two figures of the room and instant-message routines, each beside its
// floor, rounds alternating:
// - SendIm's round trip to the stand-in host (call to return), beside the
//   same messages sent raw in one loop with no waiting: the link into the
//   keyword box, the message into the window that opens, the send icon
//   clicked. The host closes the window as it sends, inside the click.
// - WaitForRoom's reaction: from the moment the room window is made to the
//   routine's return, beside a loop that looks every millisecond, with the
//   CPU time the waiting thread spends as a share of the waits. The room is
//   made by a second thread of this program, which notes the moment.
// - What waiting alone costs, with nothing to find (when asked for).
//   im_bench [sends per round] [rounds] [room waits] [seconds of each idle wait]
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench_timing.h"
#include "host/chat.h"
#include "host/room_entry.h"
#include "host/room_name.h"
#include "standin_driver.h"
#include "util/wait.h"
#include "util/window_text.h"

namespace {

using benchhost::Median;
using benchhost::Now;

// --- SendIm ---------------------------------------------------------------

HWND KeywordBox() {
    HWND w = FindWindowA("AOL Frame25", nullptr);
    for (const char* cls : {"AOL Toolbar", "_AOL_Toolbar", "_AOL_Combobox", "Edit"}) w = FindWindowExA(w, nullptr, cls, nullptr);
    return w;
}

void FloorSendIm(HWND box, HWND mdi, const char* link, const char* message) {
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(link));
    SendMessageA(box, WM_CHAR, 32, 0);
    SendMessageA(box, WM_CHAR, 13, 0);
    HWND window = FindWindowExA(mdi, nullptr, "AOL Child", "Send Instant Message");
    HWND text = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    HWND icon = nullptr;
    for (int i = 0; i < 9; ++i) icon = FindWindowExA(window, icon, "_AOL_Icon", nullptr);
    SendMessageA(text, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(message));
    SendMessageA(icon, WM_LBUTTONDOWN, 0, 0);
    SendMessageA(icon, WM_LBUTTONUP, 0, 0);
}

int BenchSendIm(int sends, int rounds) {
    testsupport::StandinScenario scenario;
    scenario.settings = {{"im.online", "Ann"}};
    testsupport::StandinHost host(scenario);
    HWND box = KeywordBox();
    HWND mdi = FindWindowExA(host.frame(), nullptr, "MDIClient", nullptr);
    host::SendIm(L"Ann", L"warm-up");
    if (host::FindSendImWindow() != 0) {
        std::fprintf(stderr, "the Send Instant Message window stayed open\n");
        return 1;
    }
    std::vector<double> floor_us, ours_us;
    for (int r = 0; r < rounds; ++r) {
        double t0 = Now();
        for (int i = 0; i < sends; ++i) FloorSendIm(box, mdi, "host:im/send/Ann", "hello there");
        floor_us.push_back((Now() - t0) * 1e6 / sends);
        t0 = Now();
        for (int i = 0; i < sends; ++i) host::SendIm(L"Ann", L"hello there");
        ours_us.push_back((Now() - t0) * 1e6 / sends);
    }
    const double f = Median(floor_us), s = Median(ours_us);
    std::printf("SendIm round trip, %d sends a round, %d rounds, median time per send\n", sends, rounds);
    std::printf("  floor (the messages, raw)   %9.1f us\n", f);
    std::printf("  SendIm                      %9.1f us   %.2fx floor\n", s, s / f);
    return 0;
}

// --- WaitForRoom ------------------------------------------------------------

constexpr UINT kMsgMakeRoomIn = WM_APP + 1;  // wParam: ms from now
constexpr UINT kMsgDropRoom = WM_APP + 2;
constexpr UINT_PTR kRoomTimer = 1;

std::atomic<double> g_made{0};
HWND g_mdi = nullptr, g_room = nullptr;
int g_rooms = 0;

void MakeRoom() {
    g_room = CreateWindowExA(0, "AOL Child", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, g_mdi, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    for (const char* cls : {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
        CreateWindowExA(0, cls, "", WS_CHILD, 0, 0, 10, 10, g_room, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    // Captioned last, as the host does: found by its caption only whole.
    SetWindowTextA(g_room, ("Bench Room " + std::to_string(++g_rooms)).c_str());
    g_made = Now();
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case kMsgMakeRoomIn: SetTimer(hwnd, kRoomTimer, static_cast<UINT>(wp), nullptr); return 0;
    case WM_TIMER:
        KillTimer(hwnd, kRoomTimer);
        MakeRoom();
        return 0;
    case kMsgDropRoom:
        DestroyWindow(g_room);
        g_room = nullptr;
        return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

// The frame, its MDI client and the rooms, on a thread of their own.
class RoomHost {
public:
    RoomHost() {
        HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, ready] {
            WNDCLASSA wc{};
            wc.lpfnWndProc = FrameProc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "AOL Frame25";
            RegisterClassA(&wc);
            wc.lpfnWndProc = DefWindowProcA;
            for (const char* cls : {"AOL Child", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
                wc.lpszClassName = cls;
                RegisterClassA(&wc);
            }
            frame_ = CreateWindowExA(0, "AOL Frame25", "Bench host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                     nullptr, GetModuleHandleA(nullptr), nullptr);
            CLIENTCREATESTRUCT ccs{};
            g_mdi = CreateWindowExA(0, "MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, frame_, nullptr,
                                    GetModuleHandleA(nullptr), &ccs);
            thread_id_ = GetCurrentThreadId();
            SetEvent(ready);
            MSG msg;
            while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
            DestroyWindow(frame_);
        });
        WaitForSingleObject(ready, INFINITE);
        CloseHandle(ready);
    }
    ~RoomHost() {
        PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
        thread_.join();
    }
    void MakeRoomIn(int ms) { PostMessageA(frame_, kMsgMakeRoomIn, static_cast<WPARAM>(ms), 0); }
    void DropRoom() { SendMessageA(frame_, kMsgDropRoom, 0, 0); }

private:
    std::thread thread_;
    DWORD thread_id_ = 0;
    HWND frame_ = nullptr;
};

double ThreadCpuSeconds() {
    FILETIME created, ended, kernel, user;
    GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}

// The floor: looks for the room every millisecond.
void PollEveryMillisecond(const std::wstring& target) {
    for (;;) {
        std::wstring caption = util::GetWindowCaption(host::FindChatRoom());
        if (host::NormaliseRoomName(caption) == target) return;
        Sleep(1);
    }
}

struct Wait {
    double reaction_ms, cpu_s, wall_s;
};

template <typename Run>
Wait TimeOneWait(RoomHost& rooms, int n, Run run) {
    const int delay = 300 + (n * 37) % 200;  // not in step with any poll
    g_made = 0;
    const double cpu0 = ThreadCpuSeconds(), t0 = Now();
    rooms.MakeRoomIn(delay);
    run(host::NormaliseRoomName(L"Bench Room " + std::to_wstring(n)));
    const double t1 = Now(), cpu1 = ThreadCpuSeconds();
    rooms.DropRoom();
    return {(t1 - g_made) * 1e3, cpu1 - cpu0, t1 - t0};
}

int BenchWaitForRoom(int waits) {
    RoomHost rooms;
    // The system counts a thread's CPU time in ticks of 10 ms or so: the
    // share is the sum over all waits, not a median of single ones.
    std::vector<double> floor_ms, ours_ms;
    double floor_cpu = 0, floor_wall = 0, ours_cpu = 0, ours_wall = 0;
    int n = 0;
    for (int i = 0; i < waits; ++i) {
        const Wait f = TimeOneWait(rooms, ++n, PollEveryMillisecond);
        floor_ms.push_back(f.reaction_ms);
        floor_cpu += f.cpu_s;
        floor_wall += f.wall_s;
        const Wait w = TimeOneWait(rooms, ++n, [](std::wstring target) { host::WaitForRoom(target); });
        ours_ms.push_back(w.reaction_ms);
        ours_cpu += w.cpu_s;
        ours_wall += w.wall_s;
    }
    std::printf("WaitForRoom reaction, %d waits each, the room made 300 to 500 ms into the wait\n", waits);
    std::printf("  floor (a look every ms)   median %6.2f ms, max %6.2f ms, CPU %5.2f %% of the waits\n",
                Median(floor_ms), *std::max_element(floor_ms.begin(), floor_ms.end()), 100 * floor_cpu / floor_wall);
    std::printf("  WaitForRoom               median %6.2f ms, max %6.2f ms, CPU %5.2f %% of the waits\n",
                Median(ours_ms), *std::max_element(ours_ms.begin(), ours_ms.end()), 100 * ours_cpu / ours_wall);
    return 0;
}

// --- Waiting with nothing to find -------------------------------------------

// What waiting alone costs, as a share of one core over `seconds`: a loop
// that only sleeps 15 ms at a time, one that blocks 15 ms at a time in the
// kernel wait for messages (as every wait of the library does), the wait
// loop at a 15 ms poll with a check that looks at nothing, and WaitForRoom
// for a room that never comes. Rounds alternate.
// The thread's CPU time and the wall time of one run, added to `sum`.
struct Share {
    double cpu_s = 0, wall_s = 0;
    double Percent() const { return 100 * cpu_s / wall_s; }
};
template <typename Run>
void AddShare(Share& sum, Run run) {
    const double cpu0 = ThreadCpuSeconds(), t0 = Now();
    run();
    sum.cpu_s += ThreadCpuSeconds() - cpu0;
    sum.wall_s += Now() - t0;
}

int BenchIdle(double seconds, int rounds) {
    const auto until = [seconds](double t0) { return Now() - t0 < seconds; };
    const auto limit = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    // Summed over the rounds, as the system counts a thread's time in ticks.
    Share sleep, kernel, loop, room;
    for (int r = 0; r < rounds; ++r) {
        AddShare(sleep, [&] {
            for (const double t0 = Now(); until(t0);) Sleep(15);
        });
        AddShare(kernel, [&] {
            for (const double t0 = Now(); until(t0);) {
                MsgWaitForMultipleObjectsEx(0, nullptr, 15, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            }
        });
        AddShare(loop, [&] {
            util::WaitUntil(util::kRunEventsFirst, [] { return false; }, limit, std::chrono::milliseconds(15));
        });
        AddShare(room, [&] {
            util::ScopedWaitLimit scoped(limit);
            std::wstring name = L"No Such Room";
            host::WaitForRoom(name);
        });
    }
    std::printf("Waiting with nothing to find, %d rounds of %.1f s each, CPU share of a core\n", rounds, seconds);
    std::printf("  Sleep(15) in a loop                          %5.2f %%\n", sleep.Percent());
    std::printf("  the kernel wait for messages, 15 ms a time   %5.2f %%\n", kernel.Percent());
    std::printf("  the wait loop, 15 ms poll, no look           %5.2f %%\n", loop.Percent());
    std::printf("  WaitForRoom, no room comes                   %5.2f %%\n", room.Percent());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int sends = argc > 1 ? std::atoi(argv[1]) : 50;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    const int waits = argc > 3 ? std::atoi(argv[3]) : 21;
    const double idle_seconds = argc > 4 ? std::atof(argv[4]) : 0;
    // The rooms of this program first: no other host may be about while
    // WaitForRoom looks for one.
    if (const int failed = BenchWaitForRoom(waits)) return failed;
    if (idle_seconds > 0) {
        if (const int failed = BenchIdle(idle_seconds, 5)) return failed;
    }
    return BenchSendIm(sends, rounds);
}
