#include "host/menus.h"

#include <algorithm>
#include <chrono>

#include "host/child_windows.h"
#include "host/document_windows.h"
#include "host/frame_kinds.h"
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

// The toolbar's popup menus are the system's.
constexpr char kPopupMenu[] = "#32768";

void Pick(const ToolbarPick& pick) { PickToolbarMenu(pick.icon, pick.keys); }

constexpr std::chrono::milliseconds kPopupGonePoll{5};

bool SamePoint(platform::ScreenPoint a, platform::ScreenPoint b) { return a.x == b.x && a.y == b.y; }

// Under Wine the position a program reads lags a pointer move by up to
// 100 ms: until then it is the point asked for, landed or not. A look this
// long after the move sees where the pointer really is.
constexpr std::chrono::milliseconds kPointerReportLag{150};

// Puts the pointer back at `saved` once the popup has gone, unless the user
// has moved it since it was put `aside`. Under Wine a move by another
// program is refused while the host holds the pointer, so the pointer is
// looked at again once the report can be trusted: still at `aside`, the move
// did not land and is made again; anywhere else, it landed or the user has
// it, and it is left alone.
void RestorePointer(platform::ScreenPoint saved, platform::ScreenPoint aside, HostWindow popup) {
    const util::WaitDeadline end(std::min(kPointerRestoreLimit, util::WaitLimit()));
    const auto left = [&end] { return end.Left(); };
    // The keys close the popup at once; a popup they leave open holds the
    // pointer until the user closes it.
    util::WaitUntil([popup] { return !platform::WindowVisible(popup); }, left(), kPopupGonePoll);
    if (!SamePoint(platform::CursorPosition(), aside) || SamePoint(saved, aside)) return;
    platform::MoveCursor(saved);
    while (left().count() > 0) {
        util::WaitUntil([] { return false; }, std::min(kPointerReportLag, left()));
        if (!SamePoint(platform::CursorPosition(), aside)) return;
        platform::MoveCursor(saved);
    }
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
    const HostWindow button = FindPart(FindFrame(), kinds::frame::ToolbarIcon(icon));
    if (button == 0) return;

    const platform::ScreenPoint saved = platform::CursorPosition();
    const platform::ScreenPoint screen = platform::ScreenSize();
    platform::MoveCursor({screen.x * kTwipsPerPixel, screen.y * kTwipsPerPixel});
    // Where the system let the pointer come to rest: a pointer still there
    // later is ours, one anywhere else the user's.
    const platform::ScreenPoint aside = platform::CursorPosition();

    PostClick(button);
    HostWindow popup = 0;
    const bool shown = util::WaitQuietlyUntil(
        [&popup] {
            popup = platform::FindTopWindow(kPopupMenu);
            return platform::WindowVisible(popup);
        },
        std::min(kPopupWaitLimit, util::WaitLimit()));
    if (shown) {
        for (const unsigned key : keys) {
            platform::PostHostMessage(popup, kKeyDown, key);
            platform::PostHostMessage(popup, kKeyUp, key);
        }
    }
    RestorePointer(saved, aside, shown ? popup : 0);
}

void ToolbarMenuDown4() { Pick(picks::Down4()); }
void ToolbarMenuDown5() { Pick(picks::Down5()); }
void ToolbarMenuUpRight() { Pick(picks::UpRight()); }
void ToolbarMenuDown2() { Pick(picks::Down2()); }

}  // namespace host
