/*
 * Registers the host's control classes and creates windows of them. Registration fills each row of
 * g_kinds with its atom and, for an extended system class, the base procedure; ControlProc, shared
 * by all the rows, then finds a window's row by its atom and passes messages on accordingly.
 * RegisterControlClasses therefore has to succeed before CreateControl is used with these classes.
 */
#include "controls.h"

namespace standin {
namespace {

using ControlHook = bool (*)(HWND, UINT, WPARAM, LPARAM, LRESULT&);

// Enter in an editable box sends the line instead of starting a new one.
bool RichTextHook(HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_CHAR || wp != '\r') return false;
    // A read-only box leaves Enter to the EDIT procedure.
    if (GetWindowLongA(hwnd, GWL_STYLE) & ES_READONLY) return false;
    // The box goes along as lParam, so the parent knows whose line to send. Returning true then
    // keeps the character from EDIT, which would otherwise act on it.
    SendMessageA(GetParent(hwnd), kMsgSendLine, 0, reinterpret_cast<LPARAM>(hwnd));
    result = 0;
    return true;
}

// One host class: its name, the system class it extends (none for a plain
// container) and an optional hook that sees each message first.
struct ControlKind {
    const char* className;
    const char* baseClass;
    ControlHook hook;
    // Null and 0 until RegisterControlClasses fills them in; baseProc stays null for a plain
    // container.
    WNDPROC baseProc;
    ATOM atom;
};

ControlKind g_kinds[] = {
    {"RICHCNTL", "EDIT", RichTextHook, nullptr, 0},
    {"_AOL_Listbox", "LISTBOX", nullptr, nullptr, 0},
    {"_AOL_Icon", "BUTTON", nullptr, nullptr, 0},
    {"_AOL_Static", "STATIC", nullptr, nullptr, 0},
    {"AOL Toolbar", nullptr, nullptr, nullptr, 0},
    {"_AOL_Toolbar", nullptr, nullptr, nullptr, 0},
    {"_AOL_Combobox", nullptr, nullptr, nullptr, 0},
};

const ControlKind* KindOf(HWND hwnd) {
    const auto atom = static_cast<ATOM>(GetClassWord(hwnd, GCW_ATOM));
    for (const ControlKind& kind : g_kinds) {
        if (kind.atom == atom) return &kind;
    }
    return nullptr;
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const ControlKind* kind = KindOf(hwnd);
    LRESULT result = 0;
    if (kind && kind->hook && kind->hook(hwnd, msg, wp, lp, result)) return result;
    // The base procedure must go through CallWindowProcA, since a WNDPROC may be a handle rather
    // than a plain address.
    if (kind && kind->baseProc) return CallWindowProcA(kind->baseProc, hwnd, msg, wp, lp);
    // Containers pass their children's notifications up, as dialogs expect.
    if (msg == WM_COMMAND) return SendMessageA(GetParent(hwnd), msg, wp, lp);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

bool RegisterControlClasses(HINSTANCE instance) {
    for (ControlKind& kind : g_kinds) {
        WNDCLASSA wc{};
        if (kind.baseClass) {
            // Starting from the system class's own data keeps its extra window bytes, which the
            // base procedure may rely on.
            if (!GetClassInfoA(nullptr, kind.baseClass, &wc)) return false;
            kind.baseProc = wc.lpfnWndProc;
            // A superclass of a system control must not share its global style.
            wc.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
        } else {
            wc.style = CS_HREDRAW | CS_VREDRAW;
            wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        }
        wc.lpfnWndProc = ControlProc;
        wc.hInstance = instance;
        wc.lpszClassName = kind.className;
        kind.atom = RegisterClassA(&wc);
        // Stops at the first failure; rows before it stay registered.
        if (!kind.atom) return false;
    }
    return true;
}

HWND CreateControl(HWND parent, const char* className, const char* text, DWORD style, RECT box, int id) {
    HWND hwnd = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                                box.right - box.left, box.bottom - box.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
    if (!hwnd) return nullptr;
    // Putting each new control at the bottom makes sibling order match creation order.
    // FindWindowExA searches in that order, so of two RICHCNTLs the one created first is found
    // first.
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
    return hwnd;
}

// A stock font is shared by the controls and needs no deleting.
HFONT UiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

}  // namespace standin
