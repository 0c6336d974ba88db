// zctl: works a running zandor from outside, for the run command's scripted
// session. Commands:
//   zctl wait [ms]          wait until zandor's window shows
//   zctl host [ms]          wait until the stand-in host's frame shows
//   zctl menu ITEM          choose a popup item: adv editDIR repeatmp3s
//                           randommp3s edithandle idleron idleroff min exit
//   zctl click LABEL        click play, stop or random
//   zctl close              ask the window to close
//   zctl select N           make list entry N current, as a click does
//   zctl answer TITLE TEXT  type TEXT into the input box titled TITLE, press OK
// Exit code 0 on success, 1 when the window waited for is not there, 2 on usage.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/input_box.h"
#include "platform/ui/zandor_ids.h"
#include "wait_for.h"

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
    std::fprintf(stderr, "usage: zctl wait [ms] | host [ms] | menu ITEM | click LABEL | close | select N | answer TITLE TEXT\n");
    return 2;
}

std::wstring Wide(const char* s) {
    const int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
    std::wstring out(n > 0 ? static_cast<std::size_t>(n) : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, s, -1, out.data(), n);
    out.resize(out.size() - 1);
    return out;
}

int Answer(const char* title, const char* text) {
    const std::wstring t = Wide(title);
    const HWND box = testsupport::WaitForDialog(t, 15000);
    if (!box) {
        std::fprintf(stderr, "zctl: no input box \"%s\"\n", title);
        return 1;
    }
    const std::wstring answer = Wide(text);
    SendMessageW(GetDlgItem(box, platform::kInputBoxEditId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.c_str()));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    testsupport::WaitForWindowGone(box, 10000);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const char* command = argv[1];
    // The stand-in shows its frame once its rooms are made, so a host shown
    // is a host that can take zandor's lines.
    const bool waitHost = std::strcmp(command, "host") == 0;
    if (waitHost || std::strcmp(command, "wait") == 0) {
        const DWORD limit = argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : 30000;
        const bool shown = testsupport::WaitFor(
            [waitHost] {
                HWND w = waitHost ? FindWindowA("AOL Frame25", nullptr) : FindWindowW(L"zandor", nullptr);
                return w && IsWindowVisible(w);
            },
            limit, 100);
        return shown ? 0 : 1;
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
    if (std::strcmp(command, "select") == 0) {
        HWND list = GetDlgItem(w, platform::kIdMp3List);
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(std::strtoul(argv[2], nullptr, 10)), 0);
        return 0;
    }
    if (std::strcmp(command, "answer") == 0) return argc < 4 ? Usage() : Answer(argv[2], argv[3]);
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
