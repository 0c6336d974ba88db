#pragma once
// Running the host's commands as a person picks them: from the frame's menu
// bar, by position or by an item's text, and from the popup menus that the
// toolbar's icons open, steered with arrow keys.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Sends the frame WM_COMMAND with the command of item `item_position` of
// menu `menu_position` (both 0-based). A position that does not exist gives
// the command 0xFFFFFFFF, which is sent all the same; without a host nothing
// is sent.
void RunHostMenuItem(std::int32_t menu_position, std::int32_t item_position);

// Runs the first item, menus left to right and items top to bottom, whose
// text read into a buffer of 100 blanks holds `text`, letter case ignored
// (host/menu_text.h). Nested menus are not entered. Nothing is sent when no
// item matches or the menus cannot be read.
void RunHostMenuItemByText(const std::wstring& text);

// How long PickToolbarMenu waits for the popup at most: no event of ours
// runs meanwhile, so the wait is short. A shorter library wait limit
// (util::WaitLimit) shortens it too.
inline constexpr std::chrono::milliseconds kPopupWaitLimit{4000};

// The longest a pick spends, after the keys, looking whether the pointer it
// put back stayed there; our events run meanwhile.
inline constexpr std::chrono::milliseconds kPointerRestoreLimit{2000};

// Clicks toolbar icon `icon` (1-based, in z-order), waits for the popup menu
// ("#32768") to show and posts each of `keys` to it as a key press, all at
// once. No event of ours runs while it waits for the popup. The pointer is
// moved out of the popup's way first and put back once the keys are posted,
// unless the user has moved it meanwhile; the move is made again only when
// it did not land (the pointer came back to where it was put aside), and
// never once the user has moved the pointer. Nothing is clicked for an icon
// that does not exist; no key is posted when no popup showed within its
// limit.
void PickToolbarMenu(int icon, const std::vector<unsigned>& keys);

// Icon 3's popup: DOWN four times, five times, UP and RIGHT, twice; each
// then RETURN.
void ToolbarMenuDown4();
void ToolbarMenuDown5();
void ToolbarMenuUpRight();
void ToolbarMenuDown2();

}  // namespace host
