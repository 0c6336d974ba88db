// Finding the chat room below other document windows of the stand-in host:
// FindChatRoom (one summary of each candidate's children, matched against
// the room's criteria) beside the floor, a transcription of four
// FindWindowExA lookups per candidate. Rounds alternate.
//   find_bench [windows above the room] [calls per round] [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "host/chat_room.h"
#include "standin_driver.h"

namespace {

using benchhost::Median;
using benchhost::Now;

// Returns the first document window that has all four kinds of child, or null when none does. Each
// search resumes after the previous candidate, so the time grows with the number of windows ahead
// of the room.
HWND FloorFindChatRoom() {
    HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    for (HWND child = FindWindowExA(mdi, nullptr, "AOL Child", nullptr); child != nullptr;
         child = FindWindowExA(mdi, child, "AOL Child", nullptr)) {
        const HWND rich = FindWindowExA(child, nullptr, "RICHCNTL", nullptr);
        const HWND list = FindWindowExA(child, nullptr, "_AOL_Listbox", nullptr);
        const HWND icon = FindWindowExA(child, nullptr, "_AOL_Icon", nullptr);
        const HWND label = FindWindowExA(child, nullptr, "_AOL_Static", nullptr);
        // The test comes after all four lookups, so a candidate lacking the first child still
        // costs four.
        if (rich && list && icon && label) return child;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const int above = argc > 1 ? std::atoi(argv[1]) : 10;
    const int calls = argc > 2 ? std::atoi(argv[2]) : 200;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
    const char* kinds[] = {"im", "compose", "mail", "member", "welcome"};
    testsupport::StandinScenario scenario;
    for (int i = 0; i < above; ++i) {
        testsupport::StandinWindow w;
        // The kinds repeat every five windows. Window 0 is an "im" captioned "Window 0"; window 4
        // is a "welcome" captioned "Welcome, N4!".
        w.kind = kinds[i % 5];
        w.caption = std::string(i % 5 == 4 ? "Welcome, N" : "Window ") + std::to_string(i) + (i % 5 == 4 ? "!" : "");
        scenario.windows.push_back(w);
    }
    // The room goes in last, behind the others, and only its caption is set.
    testsupport::StandinWindow room;
    room.caption = "Room";
    scenario.windows.push_back(room);
    testsupport::StandinHost host(scenario);
    // The handle is turned into the integer type FindChatRoom returns so the two can be compared.
    // Timing starts only once both searches name the same window, otherwise the ratio would
    // compare different work.
    const auto expected = static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(FloorFindChatRoom()));
    if (expected == 0 || host::FindChatRoom() != expected) {
        std::fprintf(stderr, "the two searches disagree or find no room\n");
        return 1;
    }
    std::vector<double> floor_us, find_us;
    for (int r = 0; r < rounds; ++r) {
        double t0 = Now();
        for (int i = 0; i < calls; ++i) FloorFindChatRoom();
        // Seconds for the batch become microseconds per call: 0.01 s over 200 calls is 50 us.
        floor_us.push_back((Now() - t0) * 1e6 / calls);
        t0 = Now();
        for (int i = 0; i < calls; ++i) host::FindChatRoom();
        find_us.push_back((Now() - t0) * 1e6 / calls);
    }
    const double f = Median(floor_us), s = Median(find_us);
    std::printf("room below %d document windows, %d calls a round, %d rounds, median time per call\n", above, calls,
                rounds);
    std::printf("  floor (4 FindWindowExA per candidate)   %9.1f us\n", f);
    std::printf("  FindChatRoom (summary + criteria)       %9.1f us   %.2fx floor\n", s, s / f);
    return 0;
}
