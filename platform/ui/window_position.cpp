/*
 * Reads and changes window positions through Win32, in pixels, and derives twips per pixel from
 * the screen's density. The window functions turn the 32-bit handle value back into an HWND and
 * treat 0 as no window. Nothing is kept between calls, so they need no order.
 */
#include "platform/ui/window_position.h"

#include <windows.h>

namespace platform {
namespace {

// Window handles keep 32 significant bits on every Windows.
HWND ToHwnd(OwnWindow w) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(w)); }

double TwipsPerPixel(int axis) {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, axis) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    // A missing or zero density falls back to 96, which also avoids dividing by zero; 120 dots
    // give 12 twips.
    return 1440.0 / (dpi > 0 ? dpi : 96);
}

}  // namespace

std::optional<WindowBox> ReadWindowBox(OwnWindow window) {
    const HWND hwnd = ToHwnd(window);
    RECT r;
    if (window == OwnWindow{} || !GetWindowRect(hwnd, &r)) return std::nullopt;
    if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
        // Both corners are mapped as two points, so width and height can still be taken from their
        // difference.
        MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    }
    return WindowBox{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

bool MoveWindowTo(OwnWindow window, int left, int top) {
    if (window == OwnWindow{}) return false;
    const HWND hwnd = ToHwnd(window);
    // SetWindowPos waits for the thread of the window, without limit: the
    // asynchronous form hands the move over instead.
    const bool elsewhere = GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId();
    // These flags make SetWindowPos ignore the zero size and the null insert-after handle passed
    // below.
    UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    if (elsewhere) flags |= SWP_ASYNCWINDOWPOS;
    SetWindowPos(hwnd, nullptr, left, top, 0, 0, flags);
    return elsewhere;
}

bool IsWindowMinimizedOrMaximized(OwnWindow window) {
    return window != OwnWindow{} && (IsIconic(ToHwnd(window)) || IsZoomed(ToHwnd(window)));
}

double TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
double TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }
int ScreenWidthPixels() { return GetSystemMetrics(SM_CXSCREEN); }

}  // namespace platform
