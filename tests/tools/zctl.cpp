// zctl: works a running zandor from outside, for the run command's scripted
// session. Commands:
//   zctl wait [ms]          wait until zandor's window shows
//   zctl menu ITEM          choose a popup item: adv editDIR repeatmp3s
//                           randommp3s edithandle idleron idleroff min exit
//   zctl click LABEL        click play, stop or random
//   zctl close              ask the window to close
// Exit code 0 on success, 1 when zandor's window is not there, 2 on usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/zandor_ids.h"

namespace {

struct Name {
    const char* name;
    int id;
};

const Name kItems[] = {{"adv", platform::kIdAdv},
                       {"editDIR", platform::kIdEditDir},
                       {"repeatmp3s", platform::kIdRepeatMp3s},
                       {"randommp3s", platform::kIdRandomMp3s},
                       {"edithandle", platform::kIdEditHandle},
                       {"idleron", platform::kIdIdlerOn},
                       {"idleroff", platform::kIdIdlerOff},
                       {"min", platform::kIdMin},
                       {"exit", platform::kIdExit}};
const Name kLabels[] = {{"play", platform::kIdPlayButton}, {"stop", platform::kIdStopButton}, {"random", platform::kIdRandom}};

int Lookup(const Name* names, std::size_t n, const char* name) {
    for (std::size_t i = 0; i < n; ++i)
        if (std::strcmp(names[i].name, name) == 0) return names[i].id;
    return -1;
}

int Usage() {
    std::fprintf(stderr, "usage: zctl wait [ms] | menu ITEM | click LABEL | close\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const char* command = argv[1];
    if (std::strcmp(command, "wait") == 0) {
        const DWORD limit = argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : 30000;
        const DWORD start = GetTickCount();
        do {
            HWND w = FindWindowW(L"zandor", nullptr);
            if (w && IsWindowVisible(w)) return 0;
            Sleep(100);
        } while (GetTickCount() - start < limit);
        return 1;
    }
    HWND w = FindWindowW(L"zandor", nullptr);
    if (!w) {
        std::fprintf(stderr, "zctl: zandor is not running\n");
        return 1;
    }
    if (std::strcmp(command, "close") == 0) {
        PostMessageW(w, WM_CLOSE, 0, 0);
        return 0;
    }
    if (argc < 3) return Usage();
    if (std::strcmp(command, "menu") == 0) {
        const int id = Lookup(kItems, sizeof kItems / sizeof kItems[0], argv[2]);
        if (id < 0) return Usage();
        PostMessageW(w, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        return 0;
    }
    if (std::strcmp(command, "click") == 0) {
        const int id = Lookup(kLabels, sizeof kLabels / sizeof kLabels[0], argv[2]);
        if (id < 0) return Usage();
        PostMessageW(w, WM_COMMAND, MAKEWPARAM(id, STN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(w, id)));
        return 0;
    }
    return Usage();
}
