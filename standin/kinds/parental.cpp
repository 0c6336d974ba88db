// The parental-controls window, which its link opens (and the Prefs icon's
// popup), and the host's answer to a click on its icon: a top-level
// "_AOL_Modal" whose first "_AOL_Static" holds the answer.
//
// Settings read:
//   parental.answer   the answer's text (default "Set Parental Controls");
//                     "\r" and "\n" stand for a carriage return and a line
//                     feed, so an answer may run over lines. Empty: the
//                     answer window opens with nothing in it.
//   parental.delay    ms from the click to the answer window (default 0)
//   parental.clicks   the click of the icon that brings the answer (default
//                     1): the clicks before it open nothing
//   accounts.delay    ms from the link to the window (default 0)
//
// Each click of the icon logs "parental click N", N counting the
// parental-controls windows in the order they were made (1 for the first).
// Each window opens its own answer, one at a time: the clicks that come
// while it is on its way or open change nothing, and an answer window that
// was there before (the user's) is none of its business.
#include <memory>
#include <string>

#include "kinds/account_window.h"
#include "kinds/layout_styles.h"
#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/later.h"
#include "windows/popup_commands.h"

namespace standin {

extern const WindowKind kParentalWindow;
extern const WindowKind kParentalAnswerWindow;

namespace {

constexpr int kAskIconId = 20;
constexpr int kOkIconId = 21;
constexpr const char* kCaption = "Parental Controls";
constexpr const char* kAnswerCaption = "Parental Controls Status";

std::string Unescaped(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == 'r' || value[i + 1] == 'n')) {
            out += value[++i] == 'r' ? '\r' : '\n';
        } else {
            out += value[i];
        }
    }
    return out;
}

void SetUpAnswer(HWND label, const Document&) {
    SetWindowTextA(label, Unescaped(Setting("parental.answer").value_or("Set Parental Controls")).c_str());
}

struct ParentalState : KindState {
    int ordinal = 0;
    int clicks = 0;
    bool answering = false;  // the answer is on its way
    HWND answer = nullptr;   // the answer this window opened
};

int g_made = 0;

std::unique_ptr<KindState> NewParentalState() {
    auto state = std::make_unique<ParentalState>();
    state->ordinal = ++g_made;
    return state;
}

void OpenAnswer(ParentalState& state) {
    state.answering = false;
    state.answer = OpenDocument(kParentalAnswerWindow.name, kAnswerCaption);
}

bool ParentalHook(Document& document, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kAskIconId) return false;
    result = 0;
    auto& state = static_cast<ParentalState&>(*document.state);
    LogHostEvent("parental click " + std::to_string(state.ordinal));
    if (++state.clicks < SettingNumber("parental.clicks", 1)) return true;
    if (state.answering || (state.answer && IsWindow(state.answer))) return true;
    const int delay = SettingNumber("parental.delay", 0);
    if (delay <= 0) {
        OpenAnswer(state);
    } else {
        state.answering = true;
        // Dropped with the window, so the state is still there when it runs.
        ParentalState* waiting = &state;
        RunLater(delay, [waiting] { OpenAnswer(*waiting); }, hwnd);
    }
    return true;
}

bool AnswerHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kOkIconId) return false;
    CloseDocument(hwnd);
    result = 0;
    return true;
}

}  // namespace

const WindowKind kParentalWindow = {
    "parental",
    {320, 160},
    {
        {"_AOL_Static", "Parental Controls", kLabel, {12, 12, 300, 32}},
        {"_AOL_Icon", "Settings", kIcon, {12, 48, 132, 78}, kAskIconId},
        {"_AOL_Icon", "Help", kIcon, {140, 48, 260, 78}},
    },
    {},
    ParentalHook,
    false,
    NewParentalState,
};

const WindowKind kParentalAnswerWindow = {
    "parental-answer",
    {320, 160},
    {
        {"_AOL_Static", "", kLabel, {12, 12, 300, 60}, kPlainControlId, SetUpAnswer},
        {"_AOL_Icon", "OK", kIcon, {110, 72, 190, 100}, kOkIconId},
    },
    {},
    AnswerHook,
    false,
    nullptr,
    "_AOL_Modal",
};

namespace {

void OpenParentalControls() { OpenAccountWindow(kParentalWindow.name, kCaption); }

void OpenLinkedParentalControls(const std::string&) { OpenParentalControls(); }

}  // namespace

namespace kinds {
extern const KindDeclaration parental;
const KindDeclaration parental = {
    {&kParentalWindow, &kParentalAnswerWindow},
    {{"Parental Controls", OpenLinkedParentalControls}},
    {},
    {{kParentalCommand, OpenParentalControls}},
    {{"parental click N", "a click on the icon of the N-th parental-controls window made"}},
};
}  // namespace kinds

}  // namespace standin
