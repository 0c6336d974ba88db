#include "platform/host/menu.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/host/hwnd.h"

namespace platform {
namespace {

HMENU ToHmenu(HostMenu menu) { return reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(menu)); }
HostMenu FromHmenu(HMENU menu) { return static_cast<HostMenu>(reinterpret_cast<std::uintptr_t>(menu)); }

}  // namespace

HostMenu WindowMenu(HostWindow window) { return window == 0 ? 0 : FromHmenu(GetMenu(ToHwnd(window))); }

HostMenu SubMenu(HostMenu menu, int position) {
    return menu == 0 ? 0 : FromHmenu(GetSubMenu(ToHmenu(menu), position));
}

int MenuItemCount(HostMenu menu) { return menu == 0 ? -1 : GetMenuItemCount(ToHmenu(menu)); }

std::uint32_t MenuItemId(HostMenu menu, int position) {
    return menu == 0 ? 0xFFFFFFFFu : GetMenuItemID(ToHmenu(menu), position);
}

std::wstring& MenuTextOverBlanks(HostMenu menu, std::uint32_t command, int size, std::wstring& into) {
    into.clear();
    if (size <= 0) return into;
    // On the stack for the sizes searches use: a heap block per item read
    // would cost a good part of what reading it does.
    char on_stack[256];
    std::vector<char> on_heap;
    char* buffer = on_stack;
    if (static_cast<std::size_t>(size) > sizeof on_stack) {
        on_heap.resize(static_cast<std::size_t>(size));
        buffer = on_heap.data();
    }
    std::memset(buffer, ' ', static_cast<std::size_t>(size));
    int n = 0;
    if (menu != 0) n = GetMenuStringA(ToHmenu(menu), command, buffer, size, MF_BYCOMMAND);
    // Wine fills the whole buffer with a text too long for it and leaves out
    // the NUL that Windows puts after the first size - 1 characters; the
    // NUL goes in here. A lookup that failed (0) wrote nothing.
    if (n > 0) buffer[static_cast<std::size_t>(std::min(n, size - 1))] = '\0';
    // Only the bytes up to the last that is not a blank need converting: a
    // blank byte is a blank in every ANSI code page, and never the second
    // byte of a character. No byte makes more than one UTF-16 character, so
    // `size` holds it all.
    int end = size;
    while (end > 0 && buffer[end - 1] == ' ') --end;
    // Bytes below 0x80 are the same characters in every ANSI code page:
    // such a text is widened as it is, without asking the system.
    const bool plain = std::all_of(buffer, buffer + end, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    into.resize(static_cast<std::size_t>(size));
    int written = end;
    if (plain) {
        std::copy(buffer, buffer + end, into.begin());
    } else {
        written = MultiByteToWideChar(CP_ACP, 0, buffer, end, into.data(), size);
    }
    into.resize(static_cast<std::size_t>(std::max(written, 0)));
    into.append(static_cast<std::size_t>(size - end), L' ');
    return into;
}

}  // namespace platform
