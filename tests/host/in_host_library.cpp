// Loaded by the stand-in host (--set load=PATH) for the menu tests and the
// menu benchmark; see in_host_library.h. Not part of zandor.
#include "in_host_library.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "host/menu_text.h"
#include "host/menus.h"
#include "platform/host/menu.h"
#include "platform/system/ansi.h"

namespace {

// Lets another process run, check and time the menu routines from inside the host's own.
// StandinLoaded keeps the frame here and then makes the request window; RequestProc copies the
// data of a WM_COPYDATA message into a string, and Handle parses it and picks the work. The result
// goes back as the answer to the send, so the sender waits while the work runs.
HWND g_frame = nullptr;

std::uint32_t H(HMENU menu) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(menu)); }

// Reads the item through the host library by id, reads its text again by position, and compares
// the whole buffers, so a difference in what follows the text also answers 0.
LONG_PTR MenuBufferAsRead(int menu, int item) {
    HMENU sub = GetSubMenu(GetMenu(g_frame), menu);
    const UINT id = GetMenuItemID(sub, item);
    char text[256] = {};
    GetMenuStringA(sub, item, text, sizeof text, MF_BYPOSITION);
    std::wstring read;
    platform::MenuTextOverBlanks(H(sub), id, host::kMenuTextBufferLength, read);
    return read == host::MenuTextBuffer(platform::FromAnsi(text)) ? 1 : 0;
}

LONG_PTR PutLargeMenuBar(int menus, int items) {
    HMENU bar = CreateMenu();
    for (int m = 1; m <= menus; ++m) {
        HMENU menu = CreatePopupMenu();
        for (int i = 1; i <= items; ++i) {
            const std::string text = "Item " + std::to_string(m) + "-" + std::to_string(i);
            // Ids run on across the menus so that no two items share one: with 3 items a menu,
            // item 2-1 gets 5000 + 3 + 1 = 5004.
            AppendMenuA(menu, MF_STRING, static_cast<UINT_PTR>(5000 + (m - 1) * items + i), text.c_str());
        }
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), ("Menu " + std::to_string(m)).c_str());
    }
    HMENU old = GetMenu(g_frame);
    SetMenu(g_frame, bar);
    // SetMenu does not destroy the bar it replaces, so that is done here, once the frame no longer
    // uses it.
    DestroyMenu(old);
    return 1;
}

// The same menu calls as the routine, written out bare: the frame found anew,
// the text matched as it is given, byte for byte, and the match run.
void BareSearch(const char* wanted) {
    HWND frame = FindWindowA("AOL Frame25", nullptr);
    HMENU bar = GetMenu(frame);
    const int menus = GetMenuItemCount(bar);
    for (int p = 0; p < menus; ++p) {
        HMENU menu = GetSubMenu(bar, p);
        const int items = GetMenuItemCount(menu);
        for (int i = 0; i < items; ++i) {
            const UINT id = GetMenuItemID(menu, i);
            char buffer[host::kMenuTextBufferLength];
            std::memset(buffer, ' ', sizeof buffer);
            GetMenuStringA(menu, id, buffer, sizeof buffer, MF_BYCOMMAND);
            // When no text is copied the buffer is still all blanks, and this NUL is what stops
            // strstr at its end.
            buffer[sizeof buffer - 1] = '\0';
            if (std::strstr(buffer, wanted)) {
                SendMessageA(frame, WM_COMMAND, id, 0);
                return;
            }
        }
    }
}

LONG_PTR Time(bool routine, int rounds, const std::string& text) {
    const std::wstring wide = platform::FromAnsi(text);
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    for (int r = 0; r < rounds; ++r) {
        if (routine) {
            host::RunHostMenuItemByText(wide);
        } else {
            BareSearch(text.c_str());
        }
    }
    QueryPerformanceCounter(&end);
    // The total for all rounds. Multiplying first keeps fractions of a second: 25000 ticks at
    // 10000000 a second give 2500, where dividing first would give 0.
    return static_cast<LONG_PTR>((end.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart);
}

LONG_PTR Handle(ULONG_PTR request, const std::string& arguments) {
    int a = 0, b = 0, used = 0;
    const bool numbers = std::sscanf(arguments.c_str(), "%d %d", &a, &b) == 2;
    // "100 Item 2-1" sets a to 100 and used to 4, where the text starts; without a leading number
    // used stays 0 and the timing requests answer -1.
    std::sscanf(arguments.c_str(), "%d %n", &a, &used);
    switch (request) {
    case inhost::kRunMenuItem:
        if (!numbers) return -1;
        host::RunHostMenuItem(a, b);
        return 1;
    case inhost::kRunMenuItemByText: host::RunHostMenuItemByText(platform::FromAnsi(arguments)); return 1;
    case inhost::kMenuBuffer: return numbers ? MenuBufferAsRead(a, b) : -1;
    case inhost::kLargeMenuBar: return numbers ? PutLargeMenuBar(a, b) : -1;
    case inhost::kTimeRoutine:
    case inhost::kTimeFloor:
        return used > 0 ? Time(request == inhost::kTimeRoutine, a, arguments.substr(static_cast<size_t>(used))) : -1;
    default: return -1;
    }
}

LRESULT CALLBACK RequestProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != WM_COPYDATA) return DefWindowProcA(hwnd, msg, wp, lp);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lp);
    const char* bytes = static_cast<const char*>(data->lpData);
    // The sender counts the closing NUL in cbData, so one byte is dropped; the test for zero keeps
    // the subtraction from wrapping.
    const std::string arguments = bytes && data->cbData > 0 ? std::string(bytes, data->cbData - 1) : std::string();
    return Handle(data->dwData, arguments);
}

}  // namespace

extern "C" __declspec(dllexport) void StandinLoaded(HWND frame) {
    // Set before the window is made, so that no request can meet a null frame.
    g_frame = frame;
    WNDCLASSA wc{};
    wc.lpfnWndProc = RequestProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = inhost::kInHostClass;
    RegisterClassA(&wc);
    CreateWindowA(inhost::kInHostClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
}
