/*
 * Builds the borderless main window and turns its Windows messages into calls on a WindowEvents
 * object. Create has to come first: it makes the window, controls and menu, calls OnLoad, then
 * builds the looks and shows the window. Run then dispatches messages until the window is
 * destroyed. Proc finds the Impl behind the window handle and Handle sorts the messages. Label
 * texts, check marks and the list's selection live in the Windows controls themselves, and the
 * getters read them back from there.
 */
#include "platform/ui/main_window.h"

#include <windows.h>


#include "platform/system/handles.h"
#include "platform/ui/input_box.h"
#include "platform/ui/layout.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/skin_picture.h"
#include "platform/ui/song_folder.h"
#include "platform/ui/window_face.h"

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"zandor";
constexpr wchar_t kCaption[] = L"z\u00E5Ndor [mif] v1";
constexpr int kSkinResource = 1;  // RCDATA: the JPEG skin
constexpr int kIconResource = 1;

using layout::Px;

COLORREF Colour(unsigned layout_value) { return static_cast<COLORREF>(layout_value & 0x00FFFFFF); }

HMENU ChildId(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

UniqueFont MakeFont(int tenths_of_points) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // 720 is 72 points to the inch times ten, and the minus sign asks for character height rather
    // than cell height: 83 tenths at 96 dpi give 83 * 96 / 720 = 11.07, so -11.
    const int height = -MulDiv(tenths_of_points, dpi, 720);
    return UniqueFont(CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma"));
}

std::wstring WindowText(HWND window) {
    const int n = GetWindowTextLengthW(window);
    if (n <= 0) return {};
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    const int got = GetWindowTextW(window, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

const layout::Button* ButtonOf(int id) {
    for (const auto& b : layout::kButtons)
        if (b.id == id) return &b;
    return nullptr;
}

int LabelId(HiddenLabel label) {
    for (const auto& s : layout::kStateLabels)
        if (s.label == label) return s.id;
    return 0;
}

}  // namespace

// What the window owns or tracks. The window handle is set from WM_NCCREATE on and null again
// after WM_NCDESTROY; events is borrowed and has to outlive the window, as destroying it can still
// call OnUnload.
struct MainWindow::Impl {
    WindowEvents* events = nullptr;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window = nullptr;
    HWND list = nullptr;
    UniqueMenu menu;  // the popup; its submenus are owned through it
    UniqueFont list_font;
    UniqueFont label_font;
    UniqueBrush list_brush;
    UniqueIcon icon_big;
    UniqueIcon icon_small;
    WindowFace face;
    SongFolder folder;
    MessageHook hook;
    bool loaded = false;
    bool unloaded = false;
    unsigned idler_interval = kIdlerIntervalMs;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    void CreateControls();
    // The fonts, the list's colours and the window's face.
    void Dress();
    void ShowMenu();
    void Paint();
    void DrawButton(const DRAWITEMSTRUCT& item);
    void OnControl(int id, int code);
    void Unload();
    HWND Label(HiddenLabel label) const { return GetDlgItem(window, LabelId(label)); }
};

MainWindow::MainWindow() : impl_(std::make_unique<Impl>()) {}

MainWindow::~MainWindow() {
    // Destroying the window sends WM_DESTROY before this call returns, so Unload and its handler
    // still run while impl_ is whole.
    if (impl_->window) DestroyWindow(impl_->window);
}

bool MainWindow::Create(WindowEvents& events) {
    Impl& m = *impl_;
    m.events = &events;

    m.icon_big.reset(static_cast<HICON>(LoadImageW(m.instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 32, 32, 0)));
    m.icon_small.reset(static_cast<HICON>(LoadImageW(m.instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 16, 16, 0)));

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &Impl::Proc;
    wc.hInstance = m.instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.hIcon = m.icon_big.get();
    wc.hIconSm = m.icon_small.get();
    wc.lpszClassName = kClassName;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

    const auto& w = layout::kWindow;
    // A tool window has no taskbar button; WS_POPUP gives no frame, title,
    // system menu or minimize and maximize boxes.
    m.window = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, kCaption, WS_POPUP | WS_CLIPCHILDREN, Px(w.left),
                               Px(w.top), Px(w.width), Px(w.height), nullptr, nullptr, m.instance, &m);
    if (!m.window) return false;
    // The controls and the menu have to exist before OnLoad, so that its handler can fill the
    // list, set captions and tick items.
    m.CreateControls();
    m.menu = BuildPopupMenu();

    m.events->OnLoad();
    m.loaded = true;
    // The first line needs none of the looks, and the fonts and the skin's
    // decoder cost more than all the rest of start-up: they come after it,
    // still before the window is first seen.
    m.Dress();
    ShowWindow(m.window, SW_SHOWNOACTIVATE);
    UpdateWindow(m.window);
    return true;
}

int MainWindow::Run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void MainWindow::Impl::CreateControls() {
    const auto& l = layout::kList;
    // LBS_NOTIFY makes the list report double clicks to OnControl, and LBS_WANTKEYBOARDINPUT makes
    // it send the WM_VKEYTOITEM that Handle uses for Enter. Without LBS_SORT the rows keep the
    // order of folder.files, so a list index is also an index there.
    list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                               LBS_WANTKEYBOARDINPUT,
                           Px(l.left), Px(l.top), Px(l.width), Px(l.height), window, ChildId(kIdMp3List), instance,
                           nullptr);

    // The buttons are drawn by the window from its face (WM_DRAWITEM); they
    // keep their captions as their text and take their own clicks.
    for (const auto& b : layout::kButtons) {
        CreateWindowExW(0, L"STATIC", b.caption, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY, Px(b.box.left),
                        Px(b.box.top), Px(b.box.width), Px(b.box.height), window, ChildId(b.id), instance, nullptr);
    }
    for (const auto& s : layout::kStateLabels) {
        CreateWindowExW(0, L"STATIC", s.caption, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, Px(s.box.left),
                        Px(s.box.top), Px(s.box.width), Px(s.box.height), window, ChildId(s.id), instance, nullptr);
    }
}

void MainWindow::Impl::Dress() {
    list_font = MakeFont(layout::kListPointsTenths);
    label_font = MakeFont(layout::kLabelPointsTenths);
    list_brush.reset(CreateSolidBrush(Colour(layout::kListBackground)));
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(list_font.get()), FALSE);
    for (const auto& b : layout::kButtons)
        SendMessageW(GetDlgItem(window, b.id), WM_SETFONT, reinterpret_cast<WPARAM>(label_font.get()), FALSE);
    const auto& w = layout::kWindow;
    face.Build(SkinPicture::FromResource(instance, kSkinResource), label_font.get(), Px(w.width), Px(w.height));
}

void MainWindow::Impl::ShowMenu() {
    POINT at;
    GetCursorPos(&at);
    // Needed so the menu closes when the user clicks elsewhere.
    SetForegroundWindow(window);
    // The choice is not returned here: it arrives in Handle as WM_COMMAND with a zero lparam.
    TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, window, nullptr);
    PostMessageW(window, WM_NULL, 0, 0);
}

void MainWindow::Impl::Paint() {
    PAINTSTRUCT ps;
    // BeginPaint marks the dirty area as painted; without it WM_PAINT would come again and again.
    // WS_CLIPCHILDREN keeps this painting off the child controls, so the buttons get their share
    // of the face through DrawButton.
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    face.Paint(dc, client, {0, 0});
    EndPaint(window, &ps);
}

void MainWindow::Impl::DrawButton(const DRAWITEMSTRUCT& item) {
    const layout::Button* b = ButtonOf(static_cast<int>(item.CtlID));
    if (!b) return;
    // rcItem counts from the button's own corner, while the face is built at the size of the whole
    // window. The button's place is added so that its piece lines up with the surface around it:
    // PLAY at 240, 1800 twips starts at pixel 16, 120 of the face.
    face.Paint(item.hDC, item.rcItem, {Px(b->box.left) + item.rcItem.left, Px(b->box.top) + item.rcItem.top});
}

void MainWindow::Impl::OnControl(int id, int code) {
    // LBN_DBLCLK differs from STN_CLICKED, so after a double click the next test returns and
    // OnPlay has run once.
    if (id == kIdMp3List && code == LBN_DBLCLK) events->OnPlay();
    if (code != STN_CLICKED) return;
    switch (id) {
        case kIdPlayButton: events->OnPlay(); break;
        case kIdStopButton: events->OnStop(); break;
        case kIdRandom: events->OnRandom(); break;
        case kIdMenuButton: ShowMenu(); break;
        default: break;
    }
}

void MainWindow::Impl::Unload() {
    // Any way of closing runs the unload once: the close item, WM_CLOSE, a
    // logoff, or the window being destroyed from outside.
    if (unloaded || !loaded) return;
    // Set before OnUnload is called, so that a handler that closes the window does not start a
    // second unload.
    unloaded = true;
    KillTimer(window, kIdlerTimerId);
    events->OnUnload();
}

LRESULT CALLBACK MainWindow::Impl::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // WM_NCCREATE carries the Impl that Create passed as the last argument. The handle is stored
    // here because CreateWindowExW has not returned yet, while Handle already needs it for the
    // messages sent during creation. Messages that come even earlier find no Impl and get the
    // default treatment.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Impl*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    return self->Handle(message, wparam, lparam);
}

LRESULT MainWindow::Impl::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the face covers the surface
        case WM_DRAWITEM:
            DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Any button on the window's own surface moves it.
            ReleaseCapture();
            SendMessageW(window, WM_SYSCOMMAND, 0xF012, 0);
            return 0;
        case WM_CTLCOLORLISTBOX:
            SetTextColor(reinterpret_cast<HDC>(wparam), Colour(layout::kListText));
            SetBkColor(reinterpret_cast<HDC>(wparam), Colour(layout::kListBackground));
            return reinterpret_cast<LRESULT>(list_brush.get());
        case WM_VKEYTOITEM:
            // The answer -2 tells the list that the key is dealt with; -1 leaves it to the list's
            // own handling, such as moving with the arrow keys.
            if (LOWORD(wparam) == VK_RETURN) {
                events->OnPlay();
                return -2;
            }
            return -1;
        case WM_COMMAND:
            // A control sends its own handle in lparam, a menu item sends zero. Menu ids that
            // stand for no command are dropped.
            if (lparam != 0) {
                OnControl(LOWORD(wparam), HIWORD(wparam));
            } else if (auto command = CommandOfItem(LOWORD(wparam))) {
                events->OnCommand(*command);
            }
            return 0;
        case WM_TIMER:
            if (wparam == kIdlerTimerId) events->OnIdlerTick();
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The unload waits for this message because a logoff can still be called off after
            // WM_QUERYENDSESSION; a zero wparam means it was.
            if (wparam) Unload();
            return 0;
        case WM_CLOSE:
            // OnUnload runs here while the window and its controls can still be read; the
            // WM_DESTROY that follows finds unloaded set and does not repeat it.
            Unload();
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            Unload();
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            // From here on Close and the destructor see no window and leave the dead handle alone.
            window = nullptr;
            return 0;
        default: {
            std::intptr_t result = 0;
            // The hook sees only messages that no case above takes, so painting, commands and
            // closing do not pass through it. When it returns true, its result replaces the
            // default handling.
            if (hook && hook(message, wparam, lparam, result)) return result;
            return DefWindowProcW(window, message, wparam, lparam);
        }
    }
}

// Zero falls back to kIdlerIntervalMs. A timer already running keeps its old interval until
// EnableIdler(true) sets it again.
void MainWindow::SetIdlerInterval(unsigned ms) { impl_->idler_interval = ms > 0 ? ms : kIdlerIntervalMs; }

void MainWindow::SetMessageHook(MessageHook hook) { impl_->hook = std::move(hook); }

void MainWindow::Close() {
    if (impl_->window) PostMessageW(impl_->window, WM_CLOSE, 0, 0);
}

void MainWindow::SetRoundRegion() {
    // Pixels from the window's own corner: of the 240 by 150 pixels, the 27 top rows and 3 left
    // columns are cut away. A region the system refuses is freed when this owner goes.
    UniqueRegion region(CreateRoundRectRgn(3, 27, 241, 162, 34, 34));
    // The window manager owns the region once it accepts it.
    if (region && SetWindowRgn(impl_->window, region.get(), TRUE)) region.release();
}

void MainWindow::MakeTopmost() {
    SetWindowPos(impl_->window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void MainWindow::Minimize() { ShowWindow(impl_->window, SW_MINIMIZE); }

std::wstring MainWindow::Caption(HiddenLabel label) const { return WindowText(impl_->Label(label)); }

void MainWindow::SetCaption(HiddenLabel label, const std::wstring& text) {
    SetWindowTextW(impl_->Label(label), text.c_str());
}

bool MainWindow::IsChecked(CheckItem item) const { return IsItemChecked(impl_->menu.get(), ItemOfCheck(item)); }

void MainWindow::SetChecked(CheckItem item, bool checked) {
    CheckMenuItem(impl_->menu.get(), static_cast<UINT>(ItemOfCheck(item)),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void MainWindow::EnableIdler(bool enabled) {
    // Enabling again restarts the interval, as a timer that is switched on does.
    if (enabled)
        SetTimer(impl_->window, kIdlerTimerId, impl_->idler_interval, nullptr);
    else
        KillTimer(impl_->window, kIdlerTimerId);
}

std::wstring MainWindow::ListDirectory() const { return impl_->folder.directory; }

bool MainWindow::SetListDirectory(const std::wstring& dir) {
    SongFolder folder;
    // The new folder is read into a local first, so a failure leaves the old directory and the
    // shown list as they were.
    if (!ListSongFolder(dir, folder)) return false;
    Impl& m = *impl_;
    m.folder = std::move(folder);
    SendMessageW(m.list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m.list, LB_RESETCONTENT, 0, 0);
    std::size_t chars = 0;
    for (const auto& name : m.folder.files) chars += name.size() + 1;
    // Reserves the room in one go, counting a terminator for each name and then bytes: a.mp3 and
    // bc.mp3 give 6 + 7 = 13 characters, or 26 bytes.
    SendMessageW(m.list, LB_INITSTORAGE, m.folder.files.size(), static_cast<LPARAM>(chars * sizeof(wchar_t)));
    for (const auto& name : m.folder.files)
        SendMessageW(m.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageW(m.list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m.list, nullptr, TRUE);
    return true;
}

std::size_t MainWindow::ListCount() const {
    const LRESULT n = SendMessageW(impl_->list, LB_GETCOUNT, 0, 0);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

int MainWindow::ListIndex() const {
    const LRESULT i = SendMessageW(impl_->list, LB_GETCURSEL, 0, 0);
    return i == LB_ERR ? -1 : static_cast<int>(i);
}

std::wstring MainWindow::ListFileName() const {
    const int i = ListIndex();
    if (i < 0) return {};
    const LRESULT n = SendMessageW(impl_->list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
    if (n == LB_ERR || n < 0) return {};
    std::wstring name(static_cast<std::size_t>(n) + 1, L'\0');
    const LRESULT got = SendMessageW(impl_->list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name.data()));
    name.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return name;
}

void MainWindow::SelectListIndex(int index) {
    SendMessageW(impl_->list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::wstring MainWindow::AskText(const std::wstring& prompt, const std::wstring& title,
                                 const std::wstring& default_text) {
    // The box runs its own message loop, so timer ticks and other messages still reach Handle, and
    // the WindowEvents handlers with them, before this returns.
    return InputBox(impl_->window, prompt, title, default_text);
}

void MainWindow::Tell(const std::wstring& message) {
    MessageBoxW(impl_->window, message.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace platform
