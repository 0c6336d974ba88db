#include "platform/ui/main_window.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>
#include <shlobj.h>

#include <array>
#include <vector>

#include "platform/system/handles.h"
#include "platform/ui/input_box.h"
#include "platform/ui/song_folder.h"
#include "platform/ui/zandor_ids.h"

namespace platform {
namespace {

constexpr wchar_t kClassName[] = L"zandor";
constexpr wchar_t kCaption[] = L"z\u00E5Ndor [mif] v1";
constexpr int kSkinResource = 1;  // RCDATA: the JPEG skin
constexpr int kIconResource = 1;

// The layout is drawn at 15 twips per pixel; every value divides evenly.
constexpr int Px(int twips) { return twips / 15; }

COLORREF FromLayout(unsigned value) { return static_cast<COLORREF>(value & 0x00FFFFFF); }  // 0x00BBGGRR

struct LineSpec {
    int x1, y1, x2, y2;
    unsigned colour;
};
// Line7, Line2, Line1, Line6, Line3, Line4, Line5: the frame of the button row.
constexpr std::array<LineSpec, 7> kLines{{{240, 1800, 3360, 1800, 0x00FFFFFF},
                                          {240, 2040, 3360, 2040, 0x00E0E0E0},
                                          {240, 1800, 240, 2040, 0x00FFFFFF},
                                          {3360, 2040, 3360, 1800, 0x00FFFFFF},
                                          {960, 2040, 960, 1800, 0x00FFFFFF},
                                          {1680, 2040, 1680, 1800, 0x00EEEEEE},
                                          {2640, 2040, 2640, 1800, 0x00EEEEEE}}};

struct LabelSpec {
    int id;
    const wchar_t* caption;
    int left, top, width, height;  // twips
    unsigned colour;
};
constexpr std::array<LabelSpec, 4> kButtons{{{kIdPlayButton, L"  PLAY", 240, 1800, 735, 255, 0x00FF0000},
                                             {kIdStopButton, L"  STOP", 960, 1800, 735, 255, 0x00FF0000},
                                             {kIdRandom, L" RANDOM", 1680, 1800, 975, 255, 0x00FF0000},
                                             {kIdMenuButton, L"MENU", 2760, 1800, 495, 255, 0x00E0E0E0}}};
// Hidden state holders, placed below the window's height.
constexpr std::array<LabelSpec, 4> kHidden{{{kIdAsciiLabel, L"\u2022", 1200, 2640, 375, 255, 0x00FFFFFF},
                                            {kIdHandleLabel, L"m\u00EDf", 1200, 2880, 375, 255, 0x00FFFFFF},
                                            {kIdRepeatModeLabel, L"off", 2160, 2640, 615, 255, 0x00FFFFFF},
                                            {kIdRandomModeLabel, L"off", 2160, 2880, 615, 255, 0x00FFFFFF}}};

int HiddenId(HiddenLabel label) {
    switch (label) {
        case HiddenLabel::ascii: return kIdAsciiLabel;
        case HiddenLabel::handle: return kIdHandleLabel;
        case HiddenLabel::repeatmode: return kIdRepeatModeLabel;
        case HiddenLabel::randommode: return kIdRandomModeLabel;
    }
    return 0;
}

int CheckId(CheckItem item) {
    switch (item) {
        case CheckItem::repeatmp3s: return kIdRepeatMp3s;
        case CheckItem::randommp3s: return kIdRandomMp3s;
        case CheckItem::idleron: return kIdIdlerOn;
        case CheckItem::idleroff: return kIdIdlerOff;
    }
    return 0;
}

bool IsItemChecked(HMENU menu, int id) {
    return (GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

UniqueFont MakeFont(int tenths_of_points) {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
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

// The skin picture, decoded from the JPEG in the resources.
struct Skin {
    IPicture* picture = nullptr;
    ~Skin() {
        if (picture) picture->Release();
    }
    void Load(HINSTANCE instance) {
        HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(kSkinResource), MAKEINTRESOURCEW(10));  // RT_RCDATA
        if (!found) return;
        const DWORD size = SizeofResource(instance, found);
        const void* bytes = LockResource(LoadResource(instance, found));
        if (!bytes || size == 0) return;
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
        if (!copy) return;
        void* dst = GlobalLock(copy);
        CopyMemory(dst, bytes, size);
        GlobalUnlock(copy);
        IStream* stream = nullptr;
        if (SUCCEEDED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
            OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture, reinterpret_cast<void**>(&picture));
            stream->Release();
        } else {
            GlobalFree(copy);
        }
    }
    void Draw(HDC dc) const {
        if (!picture) return;
        OLE_XSIZE_HIMETRIC w = 0;
        OLE_YSIZE_HIMETRIC h = 0;
        picture->get_Width(&w);
        picture->get_Height(&h);
        // Drawn at its own size (243 x 152) from the top-left corner.
        picture->Render(dc, 0, 0, 243, 152, 0, h, w, -h, nullptr);
    }
};

}  // namespace

struct MainWindow::Impl {
    MainWindowEvents* events = nullptr;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window = nullptr;
    HWND list = nullptr;
    std::array<HWND, 4> hidden{};
    UniqueMenu menu;  // the popup; its submenus are owned through it
    UniqueFont list_font;
    UniqueFont label_font;
    UniqueBrush list_brush;
    UniqueIcon icon_big;
    UniqueIcon icon_small;
    Skin skin;
    SongFolder folder;
    bool loaded = false;
    bool unloaded = false;
    unsigned idler_interval = kIdlerIntervalMs;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
    void CreateControls();
    void BuildMenu();
    void ShowMenu();
    void Paint();
    void Unload();
    HWND Hidden(HiddenLabel label) const { return GetDlgItem(window, HiddenId(label)); }
};

MainWindow::MainWindow() : impl_(std::make_unique<Impl>()) {}

MainWindow::~MainWindow() {
    if (impl_->window) DestroyWindow(impl_->window);
}

bool MainWindow::Create(MainWindowEvents& events) {
    Impl& m = *impl_;
    m.events = &events;
    OleInitialize(nullptr);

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

    m.skin.Load(m.instance);
    m.list_font = MakeFont(83);   // 8.25 pt
    m.label_font = MakeFont(98);  // 9.75 pt
    m.list_brush.reset(CreateSolidBrush(FromLayout(0x00C00000)));

    // A tool window has no taskbar button; WS_POPUP gives no frame or title.
    m.window = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, kCaption, WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX,
                               Px(1770), Px(1875), Px(3600), Px(2250), nullptr, nullptr, m.instance, &m);
    if (!m.window) return false;
    m.CreateControls();
    m.BuildMenu();

    m.events->OnLoad();
    m.loaded = true;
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
    list = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                               LBS_WANTKEYBOARDINPUT,
                           Px(240), Px(720), Px(3135), Px(1035), window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdMp3List)), instance, nullptr);
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(list_font.get()), FALSE);

    for (const auto& b : kButtons) {
        HWND label = CreateWindowExW(0, L"STATIC", b.caption, WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_LEFT, Px(b.left),
                                     Px(b.top), Px(b.width), Px(b.height), window,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), instance, nullptr);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(label_font.get()), FALSE);
    }
    for (const auto& h : kHidden) {
        CreateWindowExW(0, L"STATIC", h.caption, WS_CHILD | WS_VISIBLE | SS_LEFT, Px(h.left), Px(h.top), Px(h.width),
                        Px(h.height), window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(h.id)), instance, nullptr);
    }
}

void MainWindow::Impl::BuildMenu() {
    HMENU idler = CreatePopupMenu();
    AppendMenuW(idler, MF_STRING, kIdIdlerOn, L"Enabled");
    AppendMenuW(idler, MF_STRING | MF_CHECKED, kIdIdlerOff, L"Disabled");

    HMENU user = CreatePopupMenu();
    AppendMenuW(user, MF_STRING, kIdEditHandle, L"Edit Handle");
    AppendMenuW(user, MF_POPUP, reinterpret_cast<UINT_PTR>(idler), L"z\u00E5Ndor Idler");

    HMENU mp3 = CreatePopupMenu();
    AppendMenuW(mp3, MF_STRING, kIdEditDir, L"Edit Directory");
    AppendMenuW(mp3, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(mp3, MF_STRING, kIdRepeatMp3s, L"Repeat Song");
    AppendMenuW(mp3, MF_STRING, kIdRandomMp3s, L"Random Play");

    menu.reset(CreatePopupMenu());
    HMENU m = menu.get();
    AppendMenuW(m, MF_STRING | MF_GRAYED, kIdMenuZandor, L"z\u00E5Ndor");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING, kIdAdv, L"Advertise");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(mp3), L"Mp3 Options");
    AppendMenuW(m, MF_POPUP, reinterpret_cast<UINT_PTR>(user), L"User Options");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING, kIdMin, L"min Z\u00E5Ndor");
    AppendMenuW(m, MF_STRING, kIdExit, L"exit Z\u00E5Ndor");
}

void MainWindow::Impl::ShowMenu() {
    POINT at;
    GetCursorPos(&at);
    // Needed so the menu closes when the user clicks elsewhere.
    SetForegroundWindow(window);
    TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, window, nullptr);
    PostMessageW(window, WM_NULL, 0, 0);
}

void MainWindow::Impl::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    skin.Draw(dc);
    for (const auto& l : kLines) {
        UniquePen pen(CreatePen(PS_SOLID, 1, FromLayout(l.colour)));
        HGDIOBJ old = SelectObject(dc, pen.get());
        MoveToEx(dc, Px(l.x1), Px(l.y1), nullptr);
        LineTo(dc, Px(l.x2), Px(l.y2));
        SetPixel(dc, Px(l.x2), Px(l.y2), FromLayout(l.colour));  // LineTo leaves the end point out
        SelectObject(dc, old);
    }
    EndPaint(window, &ps);
}

void MainWindow::Impl::Unload() {
    // Any way of closing runs the unload once: the close item, WM_CLOSE, a
    // logoff, or the window being destroyed from outside.
    if (unloaded || !loaded) return;
    unloaded = true;
    KillTimer(window, kIdlerTimerId);
    events->OnUnload();
}

LRESULT CALLBACK MainWindow::Impl::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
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
            return 1;  // the skin covers the surface
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Any button on the window's own surface moves it.
            ReleaseCapture();
            SendMessageW(window, WM_SYSCOMMAND, 0xF012, 0);
            return 0;
        case WM_CTLCOLORLISTBOX:
            SetTextColor(reinterpret_cast<HDC>(wparam), RGB(255, 255, 255));
            SetBkColor(reinterpret_cast<HDC>(wparam), FromLayout(0x00C00000));
            return reinterpret_cast<LRESULT>(list_brush.get());
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wparam);
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
            COLORREF colour = RGB(255, 255, 255);
            for (const auto& b : kButtons)
                if (b.id == id) colour = FromLayout(b.colour);
            SetTextColor(dc, colour);
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        case WM_VKEYTOITEM:
            if (LOWORD(wparam) == VK_RETURN) {
                events->OnPlay();
                return -2;
            }
            return -1;
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            const int code = HIWORD(wparam);
            if (lparam != 0) {  // from a control
                if (id == kIdMp3List && code == LBN_DBLCLK) events->OnPlay();
                if (code == STN_CLICKED) {
                    if (id == kIdPlayButton) events->OnPlay();
                    if (id == kIdStopButton) events->OnStop();
                    if (id == kIdRandom) events->OnRandom();
                    if (id == kIdMenuButton) ShowMenu();
                }
                return 0;
            }
            switch (id) {
                case kIdAdv: events->OnMenu(MenuCommand::adv); break;
                case kIdEditDir: events->OnMenu(MenuCommand::editDIR); break;
                case kIdRepeatMp3s: events->OnMenu(MenuCommand::repeatmp3s); break;
                case kIdRandomMp3s: events->OnMenu(MenuCommand::randommp3s); break;
                case kIdEditHandle: events->OnMenu(MenuCommand::edithandle); break;
                case kIdIdlerOn: events->OnMenu(MenuCommand::idleron); break;
                case kIdIdlerOff: events->OnMenu(MenuCommand::idleroff); break;
                case kIdMin: events->OnMenu(MenuCommand::min); break;
                case kIdExit: events->OnMenu(MenuCommand::exit); break;
                default: break;
            }
            return 0;
        }
        case WM_TIMER:
            if (wparam == kIdlerTimerId) events->OnIdlerTick();
            return 0;
        case kMsgTestIdlerInterval:
            idler_interval = static_cast<unsigned>(wparam) > 0 ? static_cast<unsigned>(wparam) : kIdlerIntervalMs;
            return 0;
        case kMsgTestQueryCheck:
            return IsItemChecked(menu.get(), static_cast<int>(wparam)) ? 1 : 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wparam) Unload();
            return 0;
        case WM_CLOSE:
            Unload();
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            Unload();
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            window = nullptr;
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

void MainWindow::Close() {
    if (impl_->window) PostMessageW(impl_->window, WM_CLOSE, 0, 0);
}

void MainWindow::SetRoundRegion() {
    UniqueRegion region(CreateRoundRectRgn(3, 27, 241, 162, 34, 34));
    // The window manager owns the region once it accepts it.
    if (region && SetWindowRgn(impl_->window, region.get(), TRUE)) region.release();
}

void MainWindow::MakeTopmost() {
    SetWindowPos(impl_->window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void MainWindow::Minimize() { ShowWindow(impl_->window, SW_MINIMIZE); }

std::wstring MainWindow::Caption(HiddenLabel label) const { return WindowText(impl_->Hidden(label)); }

void MainWindow::SetCaption(HiddenLabel label, const std::wstring& text) {
    SetWindowTextW(impl_->Hidden(label), text.c_str());
}

bool MainWindow::IsChecked(CheckItem item) const {
    return IsItemChecked(impl_->menu.get(), CheckId(item));
}

void MainWindow::SetChecked(CheckItem item, bool checked) {
    CheckMenuItem(impl_->menu.get(), static_cast<UINT>(CheckId(item)),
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
    if (!ListSongFolder(dir, folder)) return false;
    Impl& m = *impl_;
    m.folder = std::move(folder);
    SendMessageW(m.list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m.list, LB_RESETCONTENT, 0, 0);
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
    return InputBox(impl_->window, prompt, title, default_text);
}

void MainWindow::Tell(const std::wstring& message) {
    MessageBoxW(impl_->window, message.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

std::wstring MainWindow::MusicFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_MYMUSIC, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

}  // namespace platform
