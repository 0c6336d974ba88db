#pragma once
// The library that the stand-in host loads for the menu tests and benchmark
// (--set load=PATH): inside the host's process the host library's menu
// routines can read the frame's menus, which Wine keeps from other
// processes. A hidden window of class kInHostClass takes requests as
// WM_COPYDATA: dwData says what to do, the data carries its arguments as
// ANSI text, and the send's answer is the result.
#include <windows.h>

#include <string>

namespace inhost {

inline constexpr const char* kInHostClass = "ZandorInHostRequests";

enum Request : ULONG_PTR {
    kRunMenuItem = 1,        // "MENU ITEM": RunHostMenuItem; answers 1
    kRunMenuItemByText = 2,  // TEXT: RunHostMenuItemByText; answers 1
    kMenuBuffer = 3,         // "MENU ITEM": answers 1 when the item's buffer,
                             // as the routine reads it, is the one a text of
                             // that item leaves (NUL, then blanks), else 0
    kLargeMenuBar = 4,       // "MENUS ITEMS": puts a bar of MENUS menus of ITEMS
                             // items, "Item M-I" (1-based), ids from 5000
    kTimeRoutine = 5,        // "ROUNDS TEXT": microseconds for ROUNDS calls of
                             // RunHostMenuItemByText(TEXT)
    kTimeFloor = 6,          // "ROUNDS TEXT": the same for the bare menu calls
};

// Sends a request to the library in the host (found by its class) and gives
// its answer; -1 when it is not there or did not answer within `timeoutMs`.
inline LONG_PTR Ask(Request request, const std::string& arguments, DWORD timeoutMs = 30000) {
    HWND window = FindWindowA(kInHostClass, nullptr);
    if (!window) return -1;
    COPYDATASTRUCT data{request, static_cast<DWORD>(arguments.size() + 1), const_cast<char*>(arguments.c_str())};
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeoutMs, &answer)) {
        return -1;
    }
    return static_cast<LONG_PTR>(answer);
}

// The DOS form of a path this build was given (Wine's Z: is the root).
inline std::string DosPath(std::string path) {
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

}  // namespace inhost
