#include "host/menus.h"

#include <algorithm>
#include <chrono>

#include "host/classes.h"
#include "host/document_windows.h"
#include "host/menu_text.h"
#include "platform/host/menu.h"
#include "platform/host/message.h"
#include "platform/host/pointer.h"
#include "util/wait.h"

namespace host {
namespace {

using platform::HostMenu;

void RunCommand(HostWindow frame, std::uint32_t command) {
    platform::SendHostMessage(frame, platform::msg::kCommand, command);
}

// Icon n of the toolbar, the n-th "_AOL_Icon" in z-order; 0 when there are
// fewer. The search stops at the first miss: a search after none would start
// again from the first icon and click the wrong one.
HostWindow ToolbarIcon(int n) {
    const HostWindow holder = platform::FindChildWindow(FindFrame(), 0, cls::kToolbarHolder);
    const HostWindow toolbar = platform::FindChildWindow(holder, 0, cls::kToolbar);
    HostWindow icon = 0;
    for (int i = 0; i < n; ++i) {
        icon = platform::FindChildWindow(toolbar, icon, cls::kIcon);
        if (icon == 0) return 0;
    }
    return icon;
}

void Pick(const ToolbarPick& pick) { PickToolbarMenu(pick.icon, pick.keys); }

bool SamePoint(platform::ScreenPoint a, platform::ScreenPoint b) { return a.x == b.x && a.y == b.y; }

// Puts the pointer back at `saved`. Under Wine each program learns of a
// pointer move from its own display events, in its own time: the host, busy
// with its popup, can take the move out of the way after this one and carry
// the pointer off again. So the host is asked for an answer (it takes its
// pending display events first) and the pointer is put back whenever it has
// left, until it has stayed put for kPointerSettle (within
// kPointerRestoreLimit).
void RestorePointer(platform::ScreenPoint saved) {
    using Clock = std::chrono::steady_clock;
    platform::MoveCursor(saved);
    Clock::time_point since = Clock::now();
    util::WaitQuietlyUntil(
        [saved, &since] {
            platform::TrySendHostMessage(FindFrame(), platform::msg::kNull);
            if (!SamePoint(platform::CursorPosition(), saved)) {
                platform::MoveCursor(saved);
                since = Clock::now();
                return false;
            }
            return Clock::now() - since >= kPointerSettle;
        },
        kPointerRestoreLimit);
}

}  // namespace

void RunHostMenuItem(std::int32_t menu_position, std::int32_t item_position) {
    const HostWindow frame = FindFrame();
    const HostMenu menu = platform::SubMenu(platform::WindowMenu(frame), menu_position);
    RunCommand(frame, platform::MenuItemId(menu, item_position));
}

void RunHostMenuItemByText(const std::wstring& text) {
    const HostWindow frame = FindFrame();
    const HostMenu bar = platform::WindowMenu(frame);
    MenuTextSearch search(text);
    std::wstring buffer;
    const int menus = platform::MenuItemCount(bar);
    for (int p = 0; p < menus; ++p) {
        const HostMenu menu = platform::SubMenu(bar, p);
        const int items = platform::MenuItemCount(menu);
        for (int i = 0; i < items; ++i) {
            const std::uint32_t command = platform::MenuItemId(menu, i);
            if (search.FoundIn(platform::MenuTextOverBlanks(menu, command, kMenuTextBufferLength, buffer))) {
                RunCommand(frame, command);
                return;
            }
        }
    }
}

void PickToolbarMenu(int icon, const std::vector<unsigned>& keys) {
    using namespace platform::msg;
    const HostWindow button = ToolbarIcon(icon);
    if (button == 0) return;

    const platform::ScreenPoint saved = platform::CursorPosition();
    const platform::ScreenPoint screen = platform::ScreenSize();
    platform::MoveCursor({screen.x * kTwipsPerPixel, screen.y * kTwipsPerPixel});

    platform::PostHostMessage(button, kLButtonDown);
    platform::PostHostMessage(button, kLButtonUp);
    HostWindow popup = 0;
    const auto limit = std::min(kPopupWaitLimit, util::WaitLimit());
    const bool shown = util::WaitQuietlyUntil(
        [&popup] {
            popup = platform::FindTopWindow(cls::kPopupMenu);
            return platform::WindowVisible(popup);
        },
        limit);
    if (shown) {
        for (const unsigned key : keys) {
            platform::PostHostMessage(popup, kKeyDown, key);
            platform::PostHostMessage(popup, kKeyUp, key);
        }
        // While its popup is open the host holds the pointer, and under Wine
        // a move of the pointer by another program is then refused by the
        // display (while the system already reports it done): the pointer
        // is put back once the popup has gone and the host answers again.
        util::WaitQuietlyUntil([popup] { return !platform::WindowVisible(popup); }, limit);
        platform::TrySendHostMessage(FindFrame(), platform::msg::kNull);
    }
    RestorePointer(saved);
}

void ToolbarMenuDown4() { Pick(picks::Down4()); }
void ToolbarMenuDown5() { Pick(picks::Down5()); }
void ToolbarMenuUpRight() { Pick(picks::UpRight()); }
void ToolbarMenuDown2() { Pick(picks::Down2()); }

}  // namespace host
