// Reading a room of many members out of the stand-in host, per entry: the
// floor (one list message and two memory reads, nothing else), the walk
// through ReadMemberName, and ListRoomMembers as a caller runs it (which also
// asks for the user's screen name on every entry). Rounds alternate.
//   members_bench [members] [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "host/chat_room.h"
#include "host/members.h"
#include "platform/host/process.h"
#include "standin_driver.h"
#include "util/list_control.h"

namespace {

using benchhost::Median;
using benchhost::Now;

// The handle that host::FindChatRoom returns as an integer is cast back through uintptr_t; the
// list is then looked up among the room window's direct children only.
HWND MemberList() {
    const auto room = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(host::FindChatRoom()));
    return FindWindowExA(room, nullptr, "_AOL_Listbox", nullptr);
}

// The floor: exactly the messages and reads an entry needs.
std::size_t FloorWalk(HWND list) {
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    // The item data are addresses in the host's address space, so they can't be dereferenced here;
    // PROCESS_VM_READ is the right that ReadProcessMemory needs to fetch what they point to.
    HANDLE process = OpenProcess(STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ, FALSE, pid);
    const auto n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    std::size_t bytes = 0;
    for (int i = 0; i < n; ++i) {
        // The item data is taken as a 32-bit address: the four bytes at offset 24 hold a second
        // address, and the name starts 6 bytes past that one. This layout belongs to the host, so
        // a change there must be followed here.
        const auto a = static_cast<std::uint32_t>(SendMessageA(list, LB_GETITEMDATA, i, 0));
        std::uint32_t p = 0;
        char name[16] = {};
        ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a + 24)), &p, 4, nullptr);
        ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(p + 6)), name, 16, nullptr);
        // A name that fills all 16 bytes has no terminator in the buffer, so the length is
        // bounded.
        bytes += strnlen(name, 16);
    }
    CloseHandle(process);
    return bytes;
}

// The process is opened and the count read once, before the loop, as in FloorWalk, so the two
// walks differ per entry only in what ReadMemberName adds.
std::size_t NameWalk(HWND list) {
    const auto handle = static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(list));
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    const platform::HostProcess process = platform::HostProcess::Open(pid);
    const auto n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    std::size_t chars = 0;
    for (int i = 0; i < n; ++i) chars += host::ReadMemberName(handle, process, i).size();
    return chars;
}

}  // namespace

int main(int argc, char** argv) {
    const int members = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    testsupport::StandinScenario scenario;
    scenario.screenName = "Tester";
    scenario.members = std::vector<std::string>{"Tester"};
    // Starts at 1 because "Tester" already holds the first place: 1000 members are "Tester" plus
    // "Member1" to "Member999".
    for (int i = 1; i < members; ++i) scenario.members->push_back("Member" + std::to_string(i));
    testsupport::StandinHost host(scenario);
    const HWND list = MemberList();
    const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // Later figures are divided by n, so a room of another size would skew them.
    if (n != members) {
        std::fprintf(stderr, "the room holds %d members, not %d\n", n, members);
        return 1;
    }
    HWND own = CreateWindowExA(0, "LISTBOX", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);

    std::vector<double> floor_us, walk_us, list_us;
    for (int r = 0; r < rounds; ++r) {
        double t0 = Now();
        FloorWalk(list);
        // Seconds become microseconds per entry: 0.05 s over 1000 entries gives 50.
        floor_us.push_back((Now() - t0) * 1e6 / n);
        t0 = Now();
        NameWalk(list);
        walk_us.push_back((Now() - t0) * 1e6 / n);
        // Emptied before the clock starts, so every round fills an empty list and the clearing
        // isn't timed.
        SendMessageA(own, LB_RESETCONTENT, 0, 0);
        util::ListBoxControl control(static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(own)));
        t0 = Now();
        host::ListRoomMembers(control, false);
        list_us.push_back((Now() - t0) * 1e6 / n);
    }
    const double f = Median(floor_us), w = Median(walk_us), l = Median(list_us);
    std::printf("%d members, %d rounds, median time per entry\n", n, rounds);
    std::printf("  floor (LB_GETITEMDATA + 2 reads)   %8.2f us\n", f);
    std::printf("  ReadMemberName walk                %8.2f us   %.2fx floor\n", w, w / f);
    std::printf("  ListRoomMembers (+ screen name)    %8.2f us   %.2fx floor\n", l, l / f);
    DestroyWindow(own);
    return 0;
}
