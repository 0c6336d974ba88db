#include "windows/controls.h"

#include <algorithm>

#include "windows/host_log.h"
#include "windows/watch.h"

namespace standin {
namespace {

constexpr const char* kPressedProp = "standin.pressed";

}  // namespace

// A press and a release make a click, reported to the parent as BN_CLICKED:
// the left button inside the control, or the space key. Done here rather than
// by the button's own capture logic, which loses a press posted by another
// program to a window that is not active.
bool PressButtonHook(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    const bool key = msg == WM_KEYDOWN || msg == WM_KEYUP;
    if (key && wp != VK_SPACE) return false;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
        SetPropA(hwnd, kPressedProp, reinterpret_cast<HANDLE>(1));
        result = 0;
        return true;
    case WM_LBUTTONUP:
    case WM_KEYUP: {
        const bool pressed = RemovePropA(hwnd, kPressedProp) != nullptr;
        RECT client;
        GetClientRect(hwnd, &client);
        const POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        if (pressed && (key || PtInRect(&client, at))) {
            SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
                         reinterpret_cast<LPARAM>(hwnd));
        }
        result = 0;
        return true;
    }
    case WM_NCDESTROY:
        RemovePropA(hwnd, kPressedProp);
        return false;
    default:
        return false;
    }
}

namespace {

// Enter in an editable box is the parent's to take as "send".
bool RichTextHook(HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_CHAR || wp != '\r') return false;
    if (GetWindowLongA(hwnd, GWL_STYLE) & ES_READONLY) return false;
    if (SendMessageA(GetParent(hwnd), kMsgSendLine, 0, reinterpret_cast<LPARAM>(hwnd)) == 0) return false;
    result = 0;
    return true;
}

// The list's own double-click handling is skipped: a posted double-click
// carries no position, and the host acts on the current selection.
bool ListHook(HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (msg != WM_LBUTTONDBLCLK) return false;
    SendMessageA(GetParent(hwnd), kMsgListDoubleClick, 0, reinterpret_cast<LPARAM>(hwnd));
    result = 0;
    return true;
}

// What the read-only chat view is given to show is the host's event, logged
// as "view CAPTION: TEXT" with the caption of the window it is in.
bool ReadOnlyViewHook(HWND hwnd, UINT msg, WPARAM, LPARAM lp, LRESULT&) {
    if (msg != WM_SETTEXT) return false;
    const char* text = reinterpret_cast<const char*>(lp);
    LogHostEvent("view " + WindowText(GetParent(hwnd)) + ": " + (text ? text : ""));
    return false;
}

// Enter opens the selected entry: the document window holding the tree,
// however deep, decides what that means. The key's release is taken too.
bool TreeHook(HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if ((msg != WM_KEYDOWN && msg != WM_KEYUP) || wp != VK_RETURN) return false;
    if (msg == WM_KEYDOWN) {
        HWND document = GetParent(hwnd);
        char name[64] = {};
        while (document && GetClassNameA(document, name, sizeof name) && lstrcmpiA(name, kDocumentClass) != 0) {
            document = GetParent(document);
        }
        if (document) SendMessageA(document, kMsgTreeOpen, 0, reinterpret_cast<LPARAM>(hwnd));
    }
    result = 0;
    return true;
}

// One host class: its name, the system class it extends (none for a plain
// container), an optional hook that sees each message first, the style
// every control of the class has, and the style of a plain one.
struct ControlKind {
    const char* className;
    const char* baseClass;
    ControlHook hook;
    DWORD classStyle;
    DWORD plainStyle;
    WNDPROC baseProc;
    ATOM atom;
};

ControlKind g_kinds[] = {
    {"RICHCNTL", "EDIT", RichTextHook, 0, WS_BORDER | ES_AUTOHSCROLL, nullptr, 0},
    {"_AOL_Listbox", "LISTBOX", ListHook, 0, WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, nullptr, 0},
    {"_AOL_Icon", "BUTTON", PressButtonHook, 0, BS_PUSHBUTTON, nullptr, 0},
    {"_AOL_Static", "STATIC", nullptr, 0, SS_LEFT | SS_NOPREFIX, nullptr, 0},
    {"_AOL_Edit", "EDIT", nullptr, 0, WS_BORDER | ES_AUTOHSCROLL, nullptr, 0},
    {"_AOL_View", "EDIT", nullptr, ES_READONLY, WS_BORDER | ES_MULTILINE, nullptr, 0},
    {"richcntlreadonly", "EDIT", ReadOnlyViewHook, ES_READONLY, WS_BORDER | ES_AUTOHSCROLL, nullptr, 0},
    {"_AOL_Checkbox", "BUTTON", PressButtonHook, BS_CHECKBOX, 0, nullptr, 0},
    {"_AOL_Glyph", "STATIC", nullptr, 0, SS_LEFT | SS_NOPREFIX, nullptr, 0},
    {"AOL Toolbar", nullptr, nullptr, 0, 0, nullptr, 0},
    {"_AOL_Toolbar", nullptr, nullptr, 0, 0, nullptr, 0},
    {"_AOL_Combobox", nullptr, nullptr, WS_CLIPCHILDREN, 0, nullptr, 0},
    {"_AOL_FontCombo", nullptr, nullptr, WS_CLIPCHILDREN, 0, nullptr, 0},
    {"_AOL_TabControl", nullptr, nullptr, WS_CLIPCHILDREN, 0, nullptr, 0},
    {"_AOL_TabPage", nullptr, nullptr, WS_CLIPCHILDREN, 0, nullptr, 0},
    {"_AOL_Tree", "LISTBOX", TreeHook, LBS_NOTIFY, WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, nullptr, 0},
};

const ControlKind* KindOf(HWND hwnd) {
    const auto atom = static_cast<ATOM>(GetClassWord(hwnd, GCW_ATOM));
    for (const ControlKind& kind : g_kinds) {
        if (kind.atom == atom) return &kind;
    }
    return nullptr;
}

const ControlKind* KindNamed(const char* className) {
    for (const ControlKind& kind : g_kinds) {
        if (lstrcmpiA(kind.className, className) == 0) return &kind;
    }
    return nullptr;
}

LRESULT HandleControlMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const ControlKind* kind = KindOf(hwnd);
    LRESULT result = 0;
    if (kind && kind->hook && kind->hook(hwnd, msg, wp, lp, result)) return result;
    if (kind && kind->baseProc) return CallWindowProcA(kind->baseProc, hwnd, msg, wp, lp);
    // Containers pass their children's notifications up, as dialogs expect.
    if (msg == WM_COMMAND) return SendMessageA(GetParent(hwnd), msg, wp, lp);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Watch(hwnd, msg, wp, lp, false, [&](Origin) { return HandleControlMessage(hwnd, msg, wp, lp); });
}

}  // namespace

bool RegisterControlClasses(HINSTANCE instance) {
    for (ControlKind& kind : g_kinds) {
        WNDCLASSA wc{};
        if (kind.baseClass) {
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
        if (!kind.atom) return false;
    }
    return true;
}

std::vector<std::string> ControlClassNames() {
    std::vector<std::string> names;
    for (const ControlKind& kind : g_kinds) names.emplace_back(kind.className);
    return names;
}

HWND CreateControl(HWND parent, const char* className, const char* text, DWORD style, RECT box, int id,
                   ControlHook hook) {
    const ControlKind* kind = KindNamed(className);
    if (kind) style |= kind->classStyle;
    HWND hwnd = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                                box.right - box.left, box.bottom - box.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)), nullptr);
    if (!hwnd) return nullptr;
    if (!kind) WatchSystemControl(hwnd, hook);
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
    return hwnd;
}

HWND CreatePlainControl(HWND parent, const char* className, RECT box, int id) {
    const ControlKind* kind = KindNamed(className);
    if (!kind) return nullptr;
    return CreateControl(parent, kind->className, kind->className, kind->plainStyle, box, id);
}

bool RegisterWindowClass(HINSTANCE instance, const char* className, WNDPROC proc, int backgroundColour) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(backgroundColour + 1));
    wc.lpszClassName = className;
    return RegisterClassA(&wc) != 0;
}

HFONT UiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

std::string WindowText(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const int got = GetWindowTextA(hwnd, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<size_t>(std::clamp(got, 0, length)));
}

}  // namespace standin
