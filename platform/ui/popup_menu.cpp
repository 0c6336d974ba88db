/*
 * Builds the popup from the bottom up, submenus first, and translates item ids to commands and
 * check items to ids. Both translations search tables in the layout header, so those tables and
 * the menu built here must agree on the ids. Check marks have no copy here: they are read back
 * from the menu itself.
 */
#include "platform/ui/popup_menu.h"

#include "platform/ui/layout.h"

namespace platform {

UniqueMenu BuildPopupMenu() {
    HMENU idler = CreatePopupMenu();
    AppendMenuW(idler, MF_STRING, kIdIdlerOn, L"Enabled");
    // Disabled alone starts marked; Enabled, Repeat Song and Random Play start without a mark.
    AppendMenuW(idler, MF_STRING | MF_CHECKED, kIdIdlerOff, L"Disabled");

    HMENU user = CreatePopupMenu();
    AppendMenuW(user, MF_STRING, kIdEditHandle, L"Edit Handle");
    AppendMenuW(user, MF_POPUP, reinterpret_cast<UINT_PTR>(idler), L"z\u00E5Ndor Idler");

    HMENU mp3 = CreatePopupMenu();
    AppendMenuW(mp3, MF_STRING, kIdEditDir, L"Edit Directory");
    AppendMenuW(mp3, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(mp3, MF_STRING, kIdRepeatMp3s, L"Repeat Song");
    AppendMenuW(mp3, MF_STRING, kIdRandomMp3s, L"Random Play");

    // The submenus are owned through the popup from here on.
    UniqueMenu menu(CreatePopupMenu());
    HMENU m = menu.get();
    AppendMenuW(m, MF_STRING | MF_GRAYED, kIdMenuZandor, L"z\u00E5Ndor");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING, kIdAdv, L"Advertise");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(mp3), L"Mp3 Options");
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(user), L"User Options");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING, kIdMin, L"min Z\u00E5Ndor");
    AppendMenuW(m, MF_STRING, kIdExit, L"exit Z\u00E5Ndor");
    return menu;
}

std::optional<Command> CommandOfItem(int id) {
    for (const auto& c : layout::kCommandItems)
        if (c.id == id) return c.command;
    return std::nullopt;
}

int ItemOfCheck(CheckItem item) {
    for (const auto& c : layout::kCheckedItems)
        if (c.item == item) return c.id;
    return 0;
}

bool IsItemChecked(HMENU menu, int id) {
    // MF_BYCOMMAND searches submenus too, so the top popup's handle is enough to find items nested
    // under Mp3 Options or User Options.
    return (GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

}  // namespace platform
