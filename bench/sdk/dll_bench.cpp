// A routine called through zandorhost.dll beside the same routine called
// from the static library, in one process, rounds alternating: the DLL's
// own cost (argument and result conversion, the status) per call.
//   dll_bench [calls per round] [rounds]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/host/bench_timing.h"
#include "host/chat_room.h"
#include "standin_driver.h"
#include "text/lines.h"
#include "util/window_text.h"

namespace {

using benchhost::Median;
using benchhost::Now;

std::string DosPath(std::string path) {
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

using AnyFunction = void (*)();
template <class F>
F Find(HMODULE dll, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<AnyFunction>(GetProcAddress(dll, name)));
}

platform::HostWindow H(HWND w) { return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(w)); }

template <class F>
double MicrosecondsPerCall(int calls, F f) {
    const double t0 = Now();
    for (int i = 0; i < calls; ++i) f();
    return (Now() - t0) * 1e6 / calls;
}

// Median microseconds per call of `dll` and of `lib`; each round runs them
// in the order static, DLL, DLL, static, so a drift of the machine's load
// within a round weighs on both alike.
template <class Dll, class Lib>
void Compare(const char* what, int calls, int rounds, Dll dll, Lib lib) {
    std::vector<double> dll_us, lib_us;
    for (int r = 0; r < rounds; ++r) {
        lib_us.push_back(MicrosecondsPerCall(calls, lib));
        dll_us.push_back(MicrosecondsPerCall(calls, dll));
        dll_us.push_back(MicrosecondsPerCall(calls, dll));
        lib_us.push_back(MicrosecondsPerCall(calls, lib));
    }
    const double l = Median(lib_us), d = Median(dll_us);
    std::printf("  %-44s static %9.2f us   DLL %9.2f us   %.3fx\n", what, l, d, d / l);
}

}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 11;
    const HMODULE dll = LoadLibraryA(DosPath(ZANDORHOST_DLL).c_str());
    if (dll == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", ZANDORHOST_DLL);
        return 1;
    }
    using Caption = int(WINAPI*)(HWND, LPWSTR, int);
    using Window = HWND(WINAPI*)();
    using Text = int(WINAPI*)(LPCWSTR, LPWSTR, int);
    const auto caption = Find<Caption>(dll, "zhGetWindowCaptionW");
    const auto find_room = Find<Window>(dll, "zhFindChatRoom");
    const auto reverse = Find<Text>(dll, "zhReverseTextW");

    testsupport::StandinHost host;
    const HWND frame = host.frame();
    if (H(find_room()) != host::FindChatRoom() || host::FindChatRoom() == 0) {
        std::fprintf(stderr, "the two calls disagree or find no room\n");
        return 1;
    }
    std::printf("%d calls a round, %d rounds, median time per call\n", calls, rounds);
    wchar_t buffer[256];
    Compare("GetWindowCaption (the host's frame)", calls, rounds, [&] { caption(frame, buffer, 256); },
            [&] { util::GetWindowCaption(H(frame)); });
    Compare("FindChatRoom", calls / 10, rounds, [&] { find_room(); }, [&] { host::FindChatRoom(); });
    // A text routine that never leaves the process: the DLL's conversion in
    // and out against a caller of the static library who holds a pointer too.
    const wchar_t* line = L"a chat line of about sixty characters, as a script sends one";
    Compare("ReverseText (60 characters)", calls * 10, rounds, [&] { reverse(line, buffer, 256); },
            [&] { text::ReverseText(std::wstring(line)); });
    using Status = int(WINAPI*)();
    const auto status = Find<Status>(dll, "zhLastStatus");
    Compare("zhLastStatus (one per-thread read)", calls * 10, rounds, [&] { status(); }, [&] { GetLastError(); });
    FreeLibrary(dll);
    return 0;
}
