#pragma once
// The popup menu that the MENU label opens: its items, their ids and states.
#include <windows.h>

#include <optional>

#include "platform/system/handles.h"
#include "platform/ui/window_controls.h"

namespace platform {

// The whole popup with its submenus, in their initial states.
UniqueMenu BuildPopupMenu();

// The command of a popup item id; nothing for any other id.
std::optional<Command> CommandOfItem(int id);
// The id of a check-marked item.
int ItemOfCheck(CheckItem item);

bool IsItemChecked(HMENU menu, int id);

}  // namespace platform
