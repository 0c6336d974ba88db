// "Preferences", which the Prefs icon's popup opens: four labels ("General",
// "Mail", "Font", "Marketing") and an icon for each of the first three; the
// third opens "Mail Preferences", a top-level "_AOL_Modal" with six check
// boxes and an OK icon. OK logs "mail preferences S" (S the six states, 1 for
// ticked, top first) and closes it.
//
// Settings read:
//   mailprefs.checks   the boxes' states as the window opens, six of 0 and 1
//                      (default "101010")
//   accounts.delay     ms from the click to "Mail Preferences" (default 0)
//
// Each "Preferences" window opens a "Mail Preferences" of its own, one at a
// time; one that was open before (the user's) changes nothing.
#include <memory>
#include <string>

#include "kinds/account_window.h"
#include "kinds/layout_styles.h"
#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/later.h"
#include "windows/popup_commands.h"

namespace standin {

extern const WindowKind kPreferencesWindow;
extern const WindowKind kMailPreferencesWindow;

namespace {

constexpr int kMailIconId = 40;
constexpr int kFirstBoxId = 41;  // to 46
constexpr int kBoxCount = 6;
constexpr int kOkIconId = 47;
constexpr const char* kMailCaption = "Mail Preferences";

void SetUpBox(HWND box, const Document&) {
    const std::string states = Setting("mailprefs.checks").value_or("101010");
    const auto n = static_cast<size_t>(GetDlgCtrlID(box) - kFirstBoxId);
    SendMessageA(box, BM_SETCHECK, n < states.size() && states[n] == '1' ? BST_CHECKED : BST_UNCHECKED, 0);
}

struct PreferencesState : KindState {
    bool opening = false;  // its "Mail Preferences" is on its way
    HWND mail = nullptr;   // the one it opened
};

std::unique_ptr<KindState> NewPreferencesState() { return std::make_unique<PreferencesState>(); }

void OpenMail(PreferencesState& state) {
    state.opening = false;
    state.mail = OpenDocument(kMailPreferencesWindow.name, kMailCaption);
}

bool PreferencesHook(Document& document, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kMailIconId) return false;
    result = 0;
    auto& state = static_cast<PreferencesState&>(*document.state);
    if (state.opening || (state.mail && IsWindow(state.mail))) return true;
    const int delay = SettingNumber("accounts.delay", 0);
    if (delay <= 0) {
        OpenMail(state);
    } else {
        state.opening = true;
        // Dropped with the window, so the state is still there when it runs.
        PreferencesState* waiting = &state;
        RunLater(delay, [waiting] { OpenMail(*waiting); }, hwnd);
    }
    return true;
}

bool MailPreferencesHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kOkIconId) return false;
    std::string states;
    for (int i = 0; i < kBoxCount; ++i) {
        states += SendDlgItemMessageA(hwnd, kFirstBoxId + i, BM_GETCHECK, 0, 0) == BST_CHECKED ? '1' : '0';
    }
    LogHostEvent("mail preferences " + states);
    CloseDocument(hwnd);
    result = 0;
    return true;
}

ControlSpec Box(int n, const char* text) {
    const int top = 12 + n * 24;
    return {"_AOL_Checkbox", text, WS_TABSTOP, {12, top, 300, top + 20}, kFirstBoxId + n, SetUpBox};
}

void OpenPreferences() { OpenAccountWindow(kPreferencesWindow.name, "Preferences"); }

}  // namespace

const WindowKind kPreferencesWindow = {
    "preferences",
    {420, 180},
    {
        {"_AOL_Static", "General", kLabel, {12, 12, 100, 32}},
        {"_AOL_Static", "Mail", kLabel, {112, 12, 200, 32}},
        {"_AOL_Static", "Font", kLabel, {212, 12, 300, 32}},
        {"_AOL_Static", "Marketing", kLabel, {312, 12, 400, 32}},
        {"_AOL_Icon", "General", kIcon, {12, 40, 100, 70}},
        {"_AOL_Icon", "Font", kIcon, {112, 40, 200, 70}},
        {"_AOL_Icon", "Mail", kIcon, {212, 40, 300, 70}, kMailIconId},
    },
    {},
    PreferencesHook,
    false,
    NewPreferencesState,
};

const WindowKind kMailPreferencesWindow = {
    "mail-preferences",
    {340, 240},
    {
        Box(0, "Confirm before sending"),
        Box(1, "Close mail after sending"),
        Box(2, "Confirm when mail is deleted"),
        Box(3, "Show addresses as links"),
        Box(4, "Keep a copy of sent mail"),
        Box(5, "Use white mail headers"),
        {"_AOL_Icon", "OK", kIcon, {120, 170, 220, 200}, kOkIconId},
    },
    {},
    MailPreferencesHook,
    false,
    nullptr,
    "_AOL_Modal",
};

namespace kinds {
extern const KindDeclaration preferences;
const KindDeclaration preferences = {
    {&kPreferencesWindow, &kMailPreferencesWindow},
    {},
    {},
    {{kPreferencesCommand, OpenPreferences}},
    {{"mail preferences S", "\"Mail Preferences\" was confirmed with the six boxes in states S (1 ticked, 0 not, "
                            "top first)"}},
};
}  // namespace kinds

}  // namespace standin
