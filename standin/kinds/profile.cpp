// "Get a Member's Profile", which the People icon's popup opens: a screen
// name box and a request icon. The request logs "profile NAME" and answers
// with the "Member Profile" window, whose view holds the profile, or with the
// host's message box when there is none.
//
// Settings read:
//   profile.answer   "view" (default), "none" (the message box), "both" (the
//                    box, then the profile window), "never" (nothing)
//   profile.text     the profile's text (default "Profile of NAME")
//   accounts.delay   ms from the request to the answer (default 0)
#include <string>

#include "kinds/account_window.h"
#include "kinds/layout_styles.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/later.h"
#include "windows/message_box.h"
#include "windows/popup_commands.h"

namespace standin {

extern const WindowKind kProfileRequestWindow;
extern const WindowKind kMemberProfileWindow;

namespace {

constexpr int kNameBoxId = 30;
constexpr int kRequestIconId = 31;

std::string g_requested;  // the name last asked for

void SetUpProfile(HWND view, const Document&) {
    SetWindowTextA(view, Setting("profile.text").value_or("Profile of " + g_requested).c_str());
}

void Answer() {
    const std::string answer = Setting("profile.answer").value_or("view");
    if (answer == "none" || answer == "both") OpenMessageBox(g_requested + " has no profile.");
    if (answer == "view" || answer == "both") OpenDocument(kMemberProfileWindow.name, "Member Profile");
}

bool RequestHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kRequestIconId) return false;
    g_requested = WindowText(GetDlgItem(hwnd, kNameBoxId));
    LogHostEvent("profile " + g_requested);
    const int delay = SettingNumber("accounts.delay", 0);
    if (delay <= 0) {
        Answer();
    } else {
        RunLater(delay, Answer, hwnd);
    }
    result = 0;
    return true;
}

void OpenProfileRequest() { OpenAccountWindow(kProfileRequestWindow.name, "Get a Member's Profile"); }

}  // namespace

const WindowKind kProfileRequestWindow = {
    "profile-request",
    {320, 140},
    {
        {"_AOL_Static", "Screen Name:", kLabel, {12, 12, 120, 32}},
        {"_AOL_Edit", "", kBox, {124, 10, 300, 34}, kNameBoxId},
        {"_AOL_Icon", "OK", kIcon, {12, 50, 132, 80}, kRequestIconId},
        {"_AOL_Icon", "Cancel", kIcon, {140, 50, 260, 80}},
    },
    {},
    RequestHook,
};

const WindowKind kMemberProfileWindow = {
    "member-profile",
    {360, 220},
    {
        {"_AOL_Static", "Member Profile", kLabel, {12, 12, 300, 32}},
        {"_AOL_View", "", WS_VSCROLL, {12, 40, 340, 180}, kPlainControlId, SetUpProfile},
    },
};

namespace kinds {
extern const KindDeclaration profile;
const KindDeclaration profile = {
    {&kProfileRequestWindow, &kMemberProfileWindow},
    {},
    {},
    {{kMemberProfileCommand, OpenProfileRequest}},
    {{"profile NAME", "\"Get a Member's Profile\" was asked for NAME"}},
};
}  // namespace kinds

}  // namespace standin
