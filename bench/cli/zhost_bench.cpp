// What a routine costs through zhost.exe (a process started, the DLL
// loaded, the call, the output), beside the same routine called from C++ in
// one process, through the static library and through zandorhost.dll,
// alternating in one run against one stand-in host. zhost --version (no
// DLL, no call) is the floor of a process start.
//   zhost_bench [ROUNDS] [CALLS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "host/members.h"
#include "standin_driver.h"

namespace {

// Returns the seconds from just before the process is created until it has ended, so the child's
// start and its shutdown both count. A command that cannot be started ends the whole benchmark
// with exit code 1, so no failed start ever enters a median.
double RunProcess(const std::string& command_line) {
    // CreateProcessA takes a non-const command line, so the argument is copied into a string whose
    // buffer may be written to.
    std::string line = command_line;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    // The child can use this handle only if it is marked inheritable and CreateProcessA is called
    // with handle inheritance on, as it is below. Both output streams then go to NUL, and console
    // drawing stays out of the time.
    SetHandleInformation(nul, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    si.hStdOutput = nul;
    si.hStdError = nul;
    PROCESS_INFORMATION pi{};
    const double start = benchhost::Now();
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "cannot start %s\n", command_line.c_str());
        std::exit(1);
    }
    WaitForSingleObject(pi.hProcess, 60000);
    const double took = benchhost::Now() - start;
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    CloseHandle(nul);
    return took;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    const int calls = argc > 2 ? std::atoi(argv[2]) : 200;
    const std::string zhost = testsupport::ToWindowsPath(ZANDOR_ZHOST_EXE);
    HMODULE dll = LoadLibraryA(testsupport::ToWindowsPath(ZANDOR_ZHOST_DLL).c_str());
    auto dll_count = reinterpret_cast<int(WINAPI*)()>(reinterpret_cast<void*>(GetProcAddress(dll, "zhCountRoomMembers")));
    if (!dll_count) {
        std::fprintf(stderr, "cannot load zandorhost.dll\n");
        return 1;
    }
    testsupport::StandinScenario scenario;
    // These four names are the answer time_calls checks for: change the list and the 4 there must
    // change with it.
    scenario.members = std::vector<std::string>{"Tester", "Ann", "Bob", "Cy"};
    testsupport::StandinHost host(scenario);

    std::vector<double> through_zhost, process_floor, static_call, dll_call;
    for (int r = 0; r < rounds; ++r) {
        // The quotes keep a path with spaces together as one program name.
        through_zhost.push_back(RunProcess("\"" + zhost + "\" count-members"));
        process_floor.push_back(RunProcess("\"" + zhost + "\" --version"));
        // The two in-process ways take turns going first, after the processes.
        auto time_calls = [&](auto&& call) {
            // Returns seconds per call, averaged over the batch. A count other than 4 ends the
            // program at once, since the time of a wrong answer is worth nothing.
            const double start = benchhost::Now();
            for (int i = 0; i < calls; ++i) {
                if (call() != 4) std::exit(1);
            }
            return (benchhost::Now() - start) / calls;
        };
        // Even rounds start with the static library and odd ones with the DLL. With the default 11
        // rounds the static library goes first 6 times and the DLL 5, so neither gains steadily
        // from a warmed-up host.
        if (r % 2 == 0) {
            static_call.push_back(time_calls([] { return host::CountRoomMembers(); }));
            dll_call.push_back(time_calls(dll_count));
        } else {
            dll_call.push_back(time_calls(dll_count));
            static_call.push_back(time_calls([] { return host::CountRoomMembers(); }));
        }
    }
    const double z = benchhost::Median(through_zhost) * 1e3;
    const double f = benchhost::Median(process_floor) * 1e3;
    const double s = benchhost::Median(static_call) * 1e6;
    const double d = benchhost::Median(dll_call) * 1e6;
    std::printf("count-members, medians of %d rounds (%d calls a round in one process)\n", rounds, calls);
    std::printf("  zhost count-members           %8.1f ms  (a process start, the DLL, the call)\n", z);
    std::printf("  zhost --version (floor)       %8.1f ms  (a process start alone)\n", f);
    std::printf("  host::CountRoomMembers        %8.1f us  (static library, one process)\n", s);
    std::printf("  zhCountRoomMembers            %8.1f us  (zandorhost.dll, one process)\n", d);
    // z is in milliseconds and s in microseconds, hence the factor: 20 ms against 50 us gives 20 *
    // 1000 / 50 = 400 calls for the price of one process.
    std::printf("  zhost / in-process call       %8.0f\n", z * 1e3 / s);
    std::printf("  zhost above its floor         %8.1f ms\n", z - f);
    std::printf("  DLL / static library          %8.2f\n", d / s);
    return 0;
}
