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
#include <string>

#include "document.h"
#include "host_log.h"
#include "kinds/layout_styles.h"
#include "later.h"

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

// One answer window at a time: the clicks that come while it is open or on
// its way change nothing.
bool g_answering = false;

void OpenAnswer() {
    g_answering = false;
    if (!FindDocument(kParentalAnswerWindow, kAnswerCaption)) OpenDocument(kParentalAnswerWindow.name, kAnswerCaption);
}

bool ParentalHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kAskIconId) return false;
    result = 0;
    if (g_answering || FindDocument(kParentalAnswerWindow, kAnswerCaption)) return true;
    const int delay = std::stoi(Setting("parental.delay").value_or("0"));
    if (delay <= 0) {
        OpenAnswer();
    } else {
        g_answering = true;
        RunLater(delay, OpenAnswer, hwnd);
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

void OpenParentalControls() {
    if (HWND open = FindDocument(kParentalWindow, kCaption)) {
        BringDocumentToTop(open);
    } else {
        OpenDocument(kParentalWindow.name, kCaption);
    }
}

void OpenLinkedParentalControls(const std::string&) { OpenParentalControls(); }

}  // namespace standin
