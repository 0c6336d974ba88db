/*
 * Builds a modeless dialog by hand, reports how it was answered and cleans up after it.
 * OpenMessageBox allocates a BoxState, hands it to the dialog through WM_INITDIALOG, then adds
 * controls, size and caption before showing the box. A button press or a cancel reaches
 * MessageBoxProc as WM_COMMAND and goes on to Answer, which destroys the box and then runs the
 * callback. WM_DESTROY frees the state, so nothing may use it after DestroyWindow.
 */
#include "windows/message_box.h"

#include <algorithm>
#include <utility>

#include "windows/controls.h"
#include "windows/host_frame.h"
#include "windows/host_log.h"
#include "windows/reasons.h"
#include "windows/watch.h"

namespace standin {
namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kTextWidth = 280;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kFirstButtonId = 1000;
constexpr int kStaticId = -1;  // as dialogs number their labels

struct BoxState {
    MessageBoxAnswer answered;
    bool pressed = false;
};

// Null before WM_INITDIALOG has stored the pointer and again after WM_DESTROY has cleared it, so
// callers check it.
BoxState* StateOf(HWND box) { return reinterpret_cast<BoxState*>(GetWindowLongPtrA(box, DWLP_USER)); }

// Closes the box first, so that whoever the answer goes to no longer finds
// it; a button is answered once, however often it is pressed.
void Answer(HWND box, const std::string& button) {
    BoxState* state = StateOf(box);
    if (!state || state->pressed) return;
    // An empty button text means closed without an answer. The flag then stays false, and
    // WM_DESTROY logs the close instead of a press.
    state->pressed = !button.empty();
    if (state->pressed) LogHostEvent("press " + button);
    // Moved out before DestroyWindow, because WM_DESTROY deletes the state while that call is
    // still running.
    MessageBoxAnswer answered = std::move(state->answered);
    DestroyWindow(box);
    if (answered) answered(button);
}

INT_PTR CALLBACK MessageBoxProc(HWND box, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(box, DWLP_USER, lp);
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wp);
        // The dialog manager turns WM_CLOSE and Escape into IDCANCEL. No control here has that id,
        // so the control handle in lp is null.
        if (id == IDCANCEL && lp == 0) {
            Answer(box, "");
        } else if (id >= kFirstButtonId && HIWORD(wp) == BN_CLICKED) {
            // The button's text has to be read now, while the button still exists; Answer destroys
            // it along with the box.
            Answer(box, WindowText(reinterpret_cast<HWND>(lp)));
        }
        return TRUE;
    }
    case WM_DESTROY: {
        BoxState* state = StateOf(box);
        if (state && !state->pressed) LogHostEvent(std::string("close ") + kMessageBoxCaption);
        LogClosed(box);
        delete state;
        SetWindowLongPtrA(box, DWLP_USER, 0);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// The size the text takes, wrapped at kTextWidth.
SIZE TextSize(const std::string& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, UiFont());
    RECT box{0, 0, kTextWidth, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    ReleaseDC(nullptr, dc);
    // At least as tall as the icon, so a one-line text doesn't let the buttons move up into it.
    return {std::max<LONG>(box.right, 1), std::max<LONG>(box.bottom, kIconSize)};
}

// An empty, hidden dialog: its controls and caption come after it is made.
HWND CreateEmptyDialog(BoxState* state) {
    // The three zero words after the header stand for no menu, the standard dialog class and an
    // empty title. Dialog templates must be aligned to four bytes.
    struct alignas(4) EmptyTemplate {
        DLGTEMPLATE dialog;
        WORD menu, windowClass, title;
    } empty{};
    empty.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    HWND frame = HostFrame();
    return CreateDialogIndirectParamA(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(frame, GWLP_HINSTANCE)),
                                      &empty.dialog, frame, MessageBoxProc, reinterpret_cast<LPARAM>(state));
}

// Sized to its text and buttons, in the middle of the frame.
void PlaceBox(HWND box, SIZE client) {
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(box, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(box, GWL_EXSTYLE)));
    RECT frame{};
    GetWindowRect(HostFrame(), &frame);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    // Centres on the frame's midpoint: a frame from 100 to 900 and a width of 300 give (1000 -
    // 300) / 2 = 350, so the box spans 350 to 650.
    SetWindowPos(box, HWND_TOP, (frame.left + frame.right - width) / 2, (frame.top + frame.bottom - height) / 2, width,
                 height, SWP_NOACTIVATE);
}

}  // namespace

HWND OpenMessageBox(const std::string& text, const std::vector<std::string>& buttons, MessageBoxAnswer answered) {
    auto* state = new BoxState{std::move(answered)};
    HWND box = CreateEmptyDialog(state);
    if (!box) {
        delete state;
        return nullptr;
    }
    WatchSystemControl(box);
    const SIZE textSize = TextSize(text);
    const int textLeft = kMargin + kIconSize + kMargin;
    const int buttonsTop = kMargin + textSize.cy + kMargin;
    const int buttonCount = static_cast<int>(buttons.size());
    // Gaps are half a margin: two buttons take 2 * 75 + 6 = 156, and no buttons take 0. The step
    // of x in the loop below must match this, or the row is off centre.
    const int buttonsWidth = buttonCount * kButtonWidth + std::max(buttonCount - 1, 0) * kMargin / 2;
    const SIZE client{std::max<LONG>(textLeft + textSize.cx + kMargin, buttonsWidth + 2 * kMargin),
                      buttonsTop + kButtonHeight + kMargin};

    // The icon comes before the text because SetMessageBoxText takes the second "Static" as the
    // label.
    HWND icon = CreateControl(box, "Static", "", SS_ICON, {kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize},
                              kStaticId);
    SendMessageA(icon, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_EXCLAMATION))), 0);
    CreateControl(box, "Static", text.c_str(), SS_LEFT | SS_NOPREFIX,
                  {textLeft, kMargin, textLeft + textSize.cx, kMargin + textSize.cy}, kStaticId);
    int x = (client.cx - buttonsWidth) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        CreateControl(box, "Button", buttons[static_cast<size_t>(i)].c_str(), BS_PUSHBUTTON | WS_TABSTOP,
                      {x, buttonsTop, x + kButtonWidth, buttonsTop + kButtonHeight}, kFirstButtonId + i,
                      PressButtonHook);
        x += kButtonWidth + kMargin / 2;
    }
    PlaceBox(box, client);
    // The caption is set once the controls are in place, so whoever finds the box by its caption
    // finds them too.
    SetWindowTextA(box, kMessageBoxCaption);
    LogHostEvent("message box " + text);
    LogOpened(box);
    ShowWindow(box, SW_SHOW);
    return box;
}

void SetMessageBoxText(HWND box, const std::string& text) {
    // The inner search finds the icon and the outer one continues after it, to the text.
    HWND label = FindWindowExA(box, FindWindowExA(box, nullptr, "Static", nullptr), "Static", nullptr);
    if (!label) return;
    SetWindowTextA(label, text.c_str());
    LogHostEvent("message box " + text);
}

}  // namespace standin
