// The toolbar's popup menus: a real popup menu ("#32768") shown with
// TrackPopupMenu under the icon, which keys posted to it steer. The command
// picked reaches the frame as WM_COMMAND, which logs "command ID"; what a
// command opens, the kinds declare.
//
// Settings read:
//   popups   "off": the icons open no popup (their click is still logged)
#include "popups.h"

#include <string>
#include <vector>

#include "windows/document.h"
#include "windows/host_frame.h"
#include "windows/popup_commands.h"
#include "windows/reasons.h"
#include "windows/window_kinds.h"

namespace standin {
namespace {

struct PopupItem {
    const char* text;
    UINT id;
    bool nested = false;  // in the menu that the item before the first nested one opens
};

struct Popup {
    int icon;
    std::vector<PopupItem> items;
    const char* nestedText = nullptr;
};

const Popup kPopups[] = {
    {3,
     {{"Read &New Mail", kReadNewMailCommand},
      {"&Old Mail", kOldMailCommand},
      {"&Sent Mail", kSentMailCommand},
      {"&Write Mail", kWriteMailCommand},
      {"Mail &Center", kMailCenterCommand},
      {"&Address Book", kAddressBookCommand, true},
      {"S&ignatures", kSignaturesCommand, true}},
     "Mail &Extras"},
    {6,
     {{"&Keywords", kKeywordsCommand},
      {"&Favorites", kFavoritesCommand},
      {"&Preferences", kPreferencesCommand},
      {"Pa&rental Controls", kParentalCommand}}},
    {10,
     {{"&Chat Now", kChatNowCommand},
      {"&Locate Member", kLocateCommand},
      {"Get a Member's &Profile", kMemberProfileCommand},
      {"&Buddy List", kBuddyListCommand}}},
};

HMENU BuildPopup(const Popup& popup) {
    HMENU menu = CreatePopupMenu();
    HMENU nested = nullptr;
    for (const PopupItem& item : popup.items) {
        if (item.nested && !nested) {
            nested = CreatePopupMenu();
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(nested), popup.nestedText);
        }
        AppendMenuA(item.nested ? nested : menu, MF_STRING, item.id, item.text);
    }
    return menu;
}

}  // namespace

bool ShowToolbarPopup(int icon) {
    for (const Popup& popup : kPopups) {
        if (popup.icon != icon) continue;
        if (Setting("popups") == std::optional<std::string>("off")) return true;
        HWND frame = HostFrame();
        HWND toolbar = FindWindowExA(FindWindowExA(frame, nullptr, "AOL Toolbar", nullptr), nullptr, "_AOL_Toolbar", nullptr);
        HWND button = nullptr;
        for (int i = 0; i < icon; ++i) button = FindWindowExA(toolbar, button, "_AOL_Icon", nullptr);
        RECT box{};
        GetWindowRect(button, &box);
        HMENU menu = BuildPopup(popup);
        SetForegroundWindow(frame);
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, box.left, box.bottom, 0, frame, nullptr);
        DestroyMenu(menu);
        return true;
    }
    return false;
}

bool RunPopupCommand(UINT id) {
    const OpenedBecause reason(kOpenedByPopup);
    for (const KindDeclaration* declaration : KindDeclarations()) {
        for (const PopupCommandAction& action : declaration->popupCommands) {
            if (action.id != id) continue;
            action.run();
            return true;
        }
    }
    for (const Popup& popup : kPopups) {
        for (const PopupItem& item : popup.items) {
            if (item.id == id) return true;
        }
    }
    return false;
}

}  // namespace standin
