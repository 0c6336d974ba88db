#include "frame.h"

#include <string>

#include "popups.h"
#include "toolbar.h"
#include "windows/controls.h"
#include "windows/host_log.h"
#include "windows/watch.h"

namespace standin {
namespace {

constexpr const char* kFrameCaption = "Host Client (stand-in)";
constexpr UINT kFirstChildId = 0xFF00;

enum MenuId : UINT {
    kExit = 1,
    kCut,
    kCopy,
    kPaste,
    kCascade,
    kTile,
    kArrange,
    kAbout,
    kNew,
    kOpen,
    kInstantMessage,
    kBuddyLists,
    kPrivacy,
    kProfile,
    kPadded,
    kLong,
    kGo,
    kCafe,
};

struct MenuItem {
    const char* menu;  // the top-level menu the item belongs to
    const char* text;
    UINT id;
    // The menu inside `menu` that holds the item, for nested items; the
    // nested items of one menu follow each other.
    const char* nested = nullptr;
};

// Ampersands inside words, a letter beyond ASCII, a nested menu, a blank-padded and a long item
// text (longer than a 100-byte buffer holds) and a very short one.
const MenuItem kMenuItems[] = {
    {"&File", "&New", kNew},
    {"&File", "&Open...", kOpen},
    {"&File", "E&xit", kExit},
    {"&Edit", "Cu&t", kCut},
    {"&Edit", "&Copy", kCopy},
    {"&Edit", "&Paste", kPaste},
    {"&Edit", "&Caf\xe9", kCafe},  // a letter beyond ASCII (code page 1252)
    {"&Members", "Send an &Instant Message", kInstantMessage},
    {"&Members", "Get a Member's Pro&file", kProfile},
    {"&Members", "  Padded    Item  ", kPadded},
    {"&Members",
     "A long item text that goes on and on past the end of the buffer that a search reads it into, "
     "so its tail is never seen",
     kLong},
    {"&Members", "&Go", kGo},
    {"&Members", "&Buddy Lists", kBuddyLists, "&Lists"},
    {"&Members", "P&rivacy", kPrivacy, "&Lists"},
    {"&Window", "&Cascade", kCascade},
    {"&Window", "&Tile", kTile},
    {"&Window", "&Arrange Icons", kArrange},
    {"&Help", "&About", kAbout},
};

struct Frame {
    HWND frame = nullptr;
    HWND mdiClient = nullptr;
    HWND toolbar = nullptr;
};

Frame g_frame;

HMENU BuildMenuBar(HMENU& windowMenu) {
    HMENU bar = CreateMenu();
    HMENU current = nullptr, nested = nullptr;
    const char* currentName = nullptr;
    const char* nestedName = nullptr;
    for (const MenuItem& item : kMenuItems) {
        if (!currentName || lstrcmpA(currentName, item.menu) != 0) {
            current = CreatePopupMenu();
            currentName = item.menu;
            nestedName = nullptr;
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(current), item.menu);
            if (lstrcmpA(item.menu, "&Window") == 0) windowMenu = current;
        }
        if (item.nested && (!nestedName || lstrcmpA(nestedName, item.nested) != 0)) {
            nested = CreatePopupMenu();
            nestedName = item.nested;
            AppendMenuA(current, MF_POPUP, reinterpret_cast<UINT_PTR>(nested), item.nested);
        }
        AppendMenuA(item.nested ? nested : current, MF_STRING, item.id, item.text);
    }
    return bar;
}

// Edit commands act on whichever edit box has the focus.
void ForwardToFocus(UINT message) {
    if (HWND focus = GetFocus()) SendMessageA(focus, message, 0, 0);
}

bool RunMenuCommand(HWND hwnd, UINT id) {
    switch (id) {
    case kExit: PostMessageA(hwnd, WM_CLOSE, 0, 0); return true;
    case kCut: ForwardToFocus(WM_CUT); return true;
    case kCopy: ForwardToFocus(WM_COPY); return true;
    case kPaste: ForwardToFocus(WM_PASTE); return true;
    case kCascade: SendMessageA(g_frame.mdiClient, WM_MDICASCADE, 0, 0); return true;
    case kTile: SendMessageA(g_frame.mdiClient, WM_MDITILE, MDITILE_HORIZONTAL, 0); return true;
    case kArrange: SendMessageA(g_frame.mdiClient, WM_MDIICONARRANGE, 0, 0); return true;
    case kAbout:
        MessageBoxA(hwnd, "A stand-in for the host client, for tests and demos.", kFrameCaption, MB_OK);
        return true;
    default: return false;
    }
}

LRESULT HandleFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_CREATE: {
        g_frame.frame = hwnd;
        SetHostFrame(hwnd);
        HMENU windowMenu = nullptr;
        SetMenu(hwnd, BuildMenuBar(windowMenu));
        g_frame.toolbar = CreateToolbar(hwnd);
        CLIENTCREATESTRUCT ccs{windowMenu, kFirstChildId};
        g_frame.mdiClient = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                            WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0,
                                            kToolbarHeight, 0, 0, hwnd, nullptr,
                                            reinterpret_cast<LPCREATESTRUCTA>(lp)->hInstance, &ccs);
        return g_frame.mdiClient ? 0 : -1;
    }
    case WM_SIZE: {
        // Laid out here: the default frame handling would give the MDI
        // client the whole client area, under the toolbar.
        const int width = LOWORD(lp), height = HIWORD(lp);
        MoveWindow(g_frame.toolbar, 0, 0, width, kToolbarHeight, TRUE);
        MoveWindow(g_frame.mdiClient, 0, kToolbarHeight, width, height > kToolbarHeight ? height - kToolbarHeight : 0,
                   TRUE);
        return 0;
    }
    case WM_COMMAND:
        // lParam 0: a menu item (of the menu bar or a toolbar popup), not a
        // control's notification. Every one is logged, known or not.
        if (lp == 0) {
            LogHostEvent("command " + std::to_string(LOWORD(wp)));
            if (RunMenuCommand(hwnd, LOWORD(wp)) || RunPopupCommand(LOWORD(wp))) return 0;
        }
        if (lp != 0 && HIWORD(wp) == BN_CLICKED && RunToolbarIcon(reinterpret_cast<HWND>(lp))) return 0;
        break;
    case WM_CLOSE:
        // The windows the frame owns go before its WM_DESTROY: that is the
        // end too, not a close.
        EndHostLog();
        break;
    case WM_DESTROY:
        // The document windows go after this: that is the end, not a close.
        EndHostLog();
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefFrameProcA(hwnd, g_frame.mdiClient, msg, wp, lp);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Watch(hwnd, msg, wp, lp, false, [&](Origin) { return HandleFrameMessage(hwnd, msg, wp, lp); });
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
    return RegisterWindowClass(instance, kFrameClass, FrameProc, COLOR_APPWORKSPACE);
}

// Right of zandor's window (x 118 to 358), so a screenshot shows both whole.
HWND CreateFrame(HINSTANCE instance) {
    return CreateWindowExA(0, kFrameClass, kFrameCaption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 380, 50, 640, 480,
                           nullptr, nullptr, instance, nullptr);
}

}  // namespace standin
