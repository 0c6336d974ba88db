#pragma once
// The menu bar of a window, also of another program's window, read as a
// person sees it: menus and items by position, an item's command and text.
// Across programs this works on Windows; under Wine only the window's own
// process can read its menus (elsewhere a menu reads as having no items).
#include <cstdint>
#include <string>

#include "platform/host/window.h"

namespace platform {

// A menu handle; 0 for none. Like window handles, menu handles keep 32
// significant bits, so the value is the same in every process.
using HostMenu = std::uint32_t;

// GetMenu: the window's menu bar; 0 for window 0 or a window without one.
HostMenu WindowMenu(HostWindow window);
// GetSubMenu: the menu that the item at `position` opens; 0 when there is
// none.
HostMenu SubMenu(HostMenu menu, int position);
// GetMenuItemCount: -1 for menu 0 or a menu that cannot be read.
int MenuItemCount(HostMenu menu);
// GetMenuItemID: the item's command; 0xFFFFFFFF for an item that opens a
// menu, a position that does not exist and menu 0.
std::uint32_t MenuItemId(HostMenu menu, int position);

// GetMenuStringA for the item with command `command` (looked up by command,
// not by position) into a buffer of `size` blanks: the whole buffer comes
// back, the item's text and its terminating NUL over the start and the
// blanks after them, the text cut to `size` - 1 characters. A lookup that
// fails (an item that opens a menu has no command to look up) leaves the
// blanks as they were.
// `into` is filled and returned; its room is kept from call to call, as a
// search reads every item of a menu this way.
std::wstring& MenuTextOverBlanks(HostMenu menu, std::uint32_t command, int size, std::wstring& into);

}  // namespace platform
