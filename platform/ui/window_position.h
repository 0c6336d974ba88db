#pragma once
// Where a window of ours stands and how large it is, in pixels, and the
// screen's density for converting to twips.
#include <cstdint>
#include <optional>

namespace platform {

// A window of this program, by its handle value; 0 means none. Unlike a
// HostWindow, which another program owns, ours is ours to move.
enum class OwnWindow : std::uint32_t {};

// The window's outer rectangle: for a top-level window relative to the
// screen, for a child window relative to its parent's client area.
struct WindowBox {
    int left = 0, top = 0, width = 0, height = 0;
};

// Nothing for a window that has gone.
std::optional<WindowBox> ReadWindowBox(OwnWindow window);
// SetWindowPos to (left, top), keeping size, z-order and activation. For a
// window of another thread the move is handed to that thread without
// waiting for it, and lands when the thread next runs: the result is true
// then, false when the move was made before the call returned.
bool MoveWindowTo(OwnWindow window, int left, int top);
// Minimized (iconic) or maximized (zoomed): such a window keeps its place.
bool IsWindowMinimizedOrMaximized(OwnWindow window);

// Twips per pixel across and down: 1440 over the screen's dots per inch
// (15 at the standard 96).
double TwipsPerPixelX();
double TwipsPerPixelY();
int ScreenWidthPixels();

}  // namespace platform
