#pragma once
// The ids of the commands the toolbar's popup menus (popups.cpp) send to the
// frame, for the kinds whose windows a command opens.
#include <windows.h>

namespace standin {

enum PopupCommand : UINT {
    // Icon 3, "Mail".
    kReadNewMailCommand = 301,
    kOldMailCommand,
    kSentMailCommand,
    kWriteMailCommand,
    kMailCenterCommand,
    kAddressBookCommand = 311,
    kSignaturesCommand,
    // Icon 6, "Prefs".
    kKeywordsCommand = 601,
    kFavoritesCommand,
    kPreferencesCommand,
    kParentalCommand,
    // Icon 10, "People".
    kChatNowCommand = 1001,
    kLocateCommand,
    kMemberProfileCommand,
    kBuddyListCommand,
};

}  // namespace standin
