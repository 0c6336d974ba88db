/*
 * Builds the frame's toolbar and turns a click on one of its icons into the popup or actions that
 * belong to it. CreateToolbar makes the icons in table order, and RunToolbarIcon works out an
 * icon's number by counting its siblings, so the order of creation ties a click to its effect.
 */
#include "toolbar.h"

#include <string>

#include "links.h"
#include "popups.h"
#include "windows/controls.h"
#include "windows/host_log.h"
#include "windows/reasons.h"
#include "windows/window_kinds.h"

namespace standin {
namespace {

// Icon n is the n-th entry.
const char* const kToolbarIcons[] = {"Read", "Write", "Mail",     "Print", "Chat",
                                     "Prefs", "Places", "Sign Off", "Help", "People"};

constexpr int kIconWidth = 46;
constexpr int kIconHeight = 28;
constexpr int kGap = 4;
constexpr int kKeywordWidth = 120;

// Enter in the keyword box opens what it holds; the text stays, as a
// person typed it.
bool KeywordBoxHook(HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    // Other messages go on to the edit control; Enter is taken here and never reaches it.
    if (msg != WM_CHAR || wp != '\r') return false;
    OpenKeyword(WindowText(hwnd));
    result = 0;
    return true;
}

bool IsClass(HWND hwnd, const char* className) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return lstrcmpiA(name, className) == 0;
}

}  // namespace

HWND CreateToolbar(HWND frame) {
    const int iconCount = static_cast<int>(sizeof kToolbarIcons / sizeof kToolbarIcons[0]);
    // Ten icons give 4 + 10 * 50 + 120 + 4 = 628, within the 640 of the outer window; an eleventh
    // would make it 678.
    const int innerWidth = kGap + iconCount * (kIconWidth + kGap) + kKeywordWidth + kGap;
    HWND outer = CreateControl(frame, "AOL Toolbar", "", WS_CLIPCHILDREN, {0, 0, 640, kToolbarHeight}, 0);
    HWND inner = CreateControl(outer, "_AOL_Toolbar", "", WS_CLIPCHILDREN, {0, 0, innerWidth, kToolbarHeight}, 0);
    int x = kGap;
    int id = 100;
    for (const char* caption : kToolbarIcons) {
        CreateControl(inner, "_AOL_Icon", caption, BS_PUSHBUTTON, {x, 6, x + kIconWidth, 6 + kIconHeight}, id++);
        x += kIconWidth + kGap;
    }
    HWND combo = CreateControl(inner, "_AOL_Combobox", "", WS_CLIPCHILDREN, {x, 8, x + kKeywordWidth, 32}, id++);
    CreateControl(combo, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, {0, 0, kKeywordWidth, 24}, id, KeywordBoxHook);
    return outer;
}

bool RunToolbarIcon(HWND icon) {
    HWND toolbar = GetParent(icon);
    if (!IsClass(icon, "_AOL_Icon") || !IsClass(toolbar, "_AOL_Toolbar")) return false;
    int n = 1;
    // Counts from the top of the z-order: the third icon has two before it, so n ends at 3. The
    // combo box has another class and is not counted.
    for (HWND before = FindWindowExA(toolbar, nullptr, "_AOL_Icon", nullptr); before && before != icon;
         before = FindWindowExA(toolbar, before, "_AOL_Icon", nullptr)) {
        ++n;
    }
    LogHostEvent("toolbar " + std::to_string(n));
    const OpenedBecause reason(kOpenedByToolbar);
    ShowToolbarPopup(n);
    for (const KindDeclaration* declaration : KindDeclarations()) {
        // Every action declared for the icon runs, not just the first match.
        for (const ToolbarAction& action : declaration->toolbar) {
            if (action.icon == n) action.run();
        }
    }
    return true;
}

}  // namespace standin
