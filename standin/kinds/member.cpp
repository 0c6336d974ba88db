// A chat member's window: picture, name, the "Ignore" box and two icons.
// The host keeps whether a member is ignored, so a window opened again shows
// it, and logs each change.
#include "kinds/member.h"

#include <map>

#include "kinds/layout_styles.h"
#include "windows/document.h"
#include "windows/host_log.h"

namespace standin {

// A const at namespace scope is local to its file unless first declared extern; this also lets the
// functions below name the kind before its definition.
extern const WindowKind kMemberWindow;

namespace {

// Keyed by member name and kept outside the windows, so the state outlives each of them until the
// program ends.
std::map<std::string, bool> g_ignored;

bool IsIgnored(const std::string& name) {
    // Uses find rather than [], so that asking about a member adds no entry; an unknown name
    // counts as not ignored.
    const auto found = g_ignored.find(name);
    return found != g_ignored.end() && found->second;
}

void ToggleIgnored(const std::string& name, HWND box) {
    // The new state comes from the map, not from the box, which is then set to match. The first
    // click for a name finds no entry, stores true, ticks the box and logs "ignore NAME".
    const bool ignored = !IsIgnored(name);
    g_ignored[name] = ignored;
    SendMessageA(box, BM_SETCHECK, ignored ? BST_CHECKED : BST_UNCHECKED, 0);
    LogHostEvent((ignored ? "ignore " : "unignore ") + name);
}

bool MemberHook(Document& doc, HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kIgnoreBoxId) return false;
    // The window's caption is the member's name, and for BN_CLICKED lp is the handle of the box
    // clicked.
    ToggleIgnored(doc.caption, reinterpret_cast<HWND>(lp));
    result = 0;
    return true;
}

void SetUpName(HWND label, const Document& doc) { SetWindowTextA(label, doc.caption.c_str()); }

void SetUpGlyph(HWND glyph, const Document&) {
    // An icon loaded with a null instance is a shared system one, so it must not be destroyed
    // here.
    SendMessageA(glyph, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_INFORMATION))), 0);
}

void SetUpIgnoreBox(HWND box, const Document& doc) {
    SendMessageA(box, BM_SETCHECK, IsIgnored(doc.caption) ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

const WindowKind kMemberWindow = {
    "member",
    {300, 180},
    {
        {"_AOL_Glyph", "", SS_ICON, {12, 12, 44, 44}, kGlyphId, SetUpGlyph},
        {"_AOL_Static", "", kLabel, {56, 20, 280, 40}, kMemberNameId, SetUpName},
        {"_AOL_Checkbox", "Ignore", WS_TABSTOP, {56, 50, 180, 70}, kIgnoreBoxId, SetUpIgnoreBox},
        {"_AOL_Icon", "Send Message", kIcon, {12, 90, 132, 120}},
        {"_AOL_Icon", "Get Info", kIcon, {140, 90, 260, 120}},
    },
    {},
    MemberHook,
};

HWND OpenMemberWindow(const std::string& name) {
    // Looks for an open window under this name first, so asking again raises it instead of opening
    // a second.
    HWND window = FindDocument(kMemberWindow, name);
    if (window) {
        BringDocumentToTop(window);
    } else {
        window = OpenDocument(kMemberWindow.name, name);
    }
    // Logged for a raised window as well as a new one, but not when opening failed.
    if (window) LogHostEvent("open member " + name);
    return window;
}

namespace kinds {
extern const KindDeclaration member;
const KindDeclaration member = {
    {&kMemberWindow},
    {},
    {},
    {},
    {
        {"open member NAME", "a member window opened (or an open one came to the top)"},
        {"ignore NAME", "the member's Ignore box was ticked"},
        {"unignore NAME", "... and unticked"},
    },
};
}  // namespace kinds

}  // namespace standin
