// RunHostMenuItemByText on a menu bar of MENUS menus of ITEMS items,
// searching for the very last item, beside the floor: the same menu calls
// (GetSubMenu, GetMenuItemCount, GetMenuItemID, GetMenuStringA into a
// 100-byte buffer) and the command sent, written out bare, matching the text
// as given byte for byte. Both run inside the stand-in host's process, the
// only one that can read its menus under Wine, through the library it loads;
// rounds alternate. Figures are per menu item searched.
//   menus_bench [calls per round] [rounds] [menus] [items]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "in_host_library.h"
#include "standin_driver.h"

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::atoi(argv[1]) : 200;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    const int menus = argc > 3 ? std::atoi(argv[3]) : 10;
    const int items = argc > 4 ? std::atoi(argv[4]) : 30;
    testsupport::StandinScenario scenario;
    scenario.settings = {{"load", inhost::DosPath(IN_HOST_LIBRARY)}};
    testsupport::StandinHost host(scenario);
    if (!testsupport::PollUntil(10000, [] { return FindWindowA(inhost::kInHostClass, nullptr) != nullptr; }) ||
        inhost::Ask(inhost::kLargeMenuBar, std::to_string(menus) + " " + std::to_string(items)) != 1) {
        std::fprintf(stderr, "the stand-in did not load the library\n");
        return 1;
    }
    const std::string last = "Item " + std::to_string(menus) + "-" + std::to_string(items);
    const std::string request = std::to_string(calls) + " " + last;
    const double per_item = static_cast<double>(calls) * menus * items;
    std::vector<double> floor_ns, routine_ns;
    for (int r = 0; r < rounds; ++r) {
        floor_ns.push_back(static_cast<double>(inhost::Ask(inhost::kTimeFloor, request, 600000)) * 1000 / per_item);
        routine_ns.push_back(static_cast<double>(inhost::Ask(inhost::kTimeRoutine, request, 600000)) * 1000 / per_item);
    }
    const double f = benchhost::Median(floor_ns), s = benchhost::Median(routine_ns);
    std::printf("%d menus x %d items, searching for \"%s\", %d calls a round, %d rounds, median time per item\n", menus,
                items, last.c_str(), calls, rounds);
    std::printf("  floor (bare menu calls)     %8.1f ns\n", f);
    std::printf("  RunHostMenuItemByText       %8.1f ns   %.2fx floor\n", s, s / f);
    return 0;
}
