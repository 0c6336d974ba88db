// waitwindow: waits for a program's window to show, for scripts:
//   waitwindow CLASS [TIMEOUT_MS]
// Exit code 0 once a visible top-level window of that class is there, 1 when
// none showed within the time (30 s by default), 2 on usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "wait_for.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: waitwindow CLASS [TIMEOUT_MS]\n");
        return 2;
    }
    const std::string name = argv[1];
    const DWORD timeout = argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : 30000;
    const HWND found = testsupport::WaitForWindow({std::wstring(name.begin(), name.end()), L"", 0, true}, timeout);
    if (!found) std::fprintf(stderr, "waitwindow: no \"%s\" window within %lu ms\n", argv[1], timeout);
    return found ? 0 : 1;
}
