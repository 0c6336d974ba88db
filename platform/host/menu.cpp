#include "platform/host/menu.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "platform/host/hwnd.h"
#include "platform/system/ansi.h"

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

std::wstring MenuTextOverBlanks(HostMenu menu, std::uint32_t command, int size) {
    if (size <= 0) return {};
    std::string buffer(static_cast<std::size_t>(size), ' ');
    if (menu == 0) return FromAnsi(buffer);
    const int n = GetMenuStringA(ToHmenu(menu), command, buffer.data(), size, MF_BYCOMMAND);
    // Wine fills the whole buffer with a text too long for it and leaves out
    // the NUL that Windows puts after the first size - 1 characters; the
    // NUL goes in here. A lookup that failed (0) wrote nothing.
    if (n > 0) buffer[static_cast<std::size_t>(std::min(n, size - 1))] = '\0';
    return FromAnsi(buffer);
}

}  // namespace platform
