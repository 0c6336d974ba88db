#include "toolbar.h"

#include "controls.h"

namespace standin {
namespace {

// Icon n (1-based, in z-order) is the n-th entry.
const char* const kToolbarIcons[] = {"Read", "Write", "Mail", "People", "Chat", "Places", "Settings", "Sign Off"};

constexpr int kIconWidth = 54;
constexpr int kIconHeight = 28;
constexpr int kGap = 4;
constexpr int kKeywordWidth = 120;

}  // namespace

HWND CreateToolbar(HWND frame) {
    const int iconCount = static_cast<int>(sizeof kToolbarIcons / sizeof kToolbarIcons[0]);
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
    CreateControl(combo, "Edit", "", WS_BORDER | ES_AUTOHSCROLL, {0, 0, kKeywordWidth, 24}, id);
    return outer;
}

}  // namespace standin
