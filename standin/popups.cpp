// The toolbar's popup menus: a real popup menu ("#32768") shown with
// TrackPopupMenu under the icon, which keys posted to it steer. The command
// picked reaches the frame as WM_COMMAND, which logs "command ID".
//
// Settings read:
//   popups           "off": the icons open no popup (their click is still
//                    logged)
//   accounts.delay   ms from a pick to the account window it opens (0)
#include "popups.h"

#include <string>

#include "windows/document.h"
#include "windows/host_frame.h"
#include "windows/later.h"

namespace standin {
namespace {

enum PopupCommand : UINT {
    // Icon 3.
    kReadNewMail = 301,
    kOldMail,
    kSentMail,
    kWriteMail,
    kMailCenter,
    kAddressBook = 311,
    kSignatures,
    // Icon 6.
    kKeywords = 601,
    kFavorites,
    kPreferences,
    kParental,
    // Icon 10.
    kChatNow = 1001,
    kLocate,
    kMemberProfile,
    kBuddyList,
};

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
     {{"Read &New Mail", kReadNewMail},
      {"&Old Mail", kOldMail},
      {"&Sent Mail", kSentMail},
      {"&Write Mail", kWriteMail},
      {"Mail &Center", kMailCenter},
      {"&Address Book", kAddressBook, true},
      {"S&ignatures", kSignatures, true}},
     "Mail &Extras"},
    {6, {{"&Keywords", kKeywords}, {"&Favorites", kFavorites}, {"&Preferences", kPreferences}, {"Pa&rental Controls", kParental}}},
    {10,
     {{"&Chat Now", kChatNow},
      {"&Locate Member", kLocate},
      {"Get a Member's &Profile", kMemberProfile},
      {"&Buddy List", kBuddyList}}},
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

// Shows the popup under the icon and returns once it has closed; the pick
// is posted to the frame as WM_COMMAND.
void ShowPopup(int icon) {
    if (Setting("popups") == std::optional<std::string>("off")) return;
    for (const Popup& popup : kPopups) {
        if (popup.icon != icon) continue;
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
        return;
    }
}

}  // namespace

void ShowMailPopup() { ShowPopup(3); }
void ShowPreferencesPopup() { ShowPopup(6); }
void ShowPeoplePopup() { ShowPopup(10); }

// Defined beside what they open.
void OpenParentalControls();  // kinds/parental.cpp

// Opens a window of the kind, `accounts.delay` ms late when that is set.
void OpenAccountWindow(const char* kind, const char* caption) {
    const int delay = SettingNumber("accounts.delay", 0);
    if (delay <= 0) {
        OpenDocument(kind, caption);
    } else {
        RunLater(delay, [kind, caption] { OpenDocument(kind, caption); }, HostFrame());
    }
}

bool RunPopupCommand(UINT id) {
    switch (id) {
    case kMemberProfile: OpenAccountWindow("profile-request", "Get a Member's Profile"); return true;
    case kPreferences: OpenAccountWindow("preferences", "Preferences"); return true;
    case kParental: OpenParentalControls(); return true;
    default: break;
    }
    for (const Popup& popup : kPopups) {
        for (const PopupItem& item : popup.items) {
            if (item.id == id) return true;
        }
    }
    return false;
}

}  // namespace standin
