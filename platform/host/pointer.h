#pragma once
// The mouse pointer on the screen, and the screen's size.
namespace platform {

struct ScreenPoint {
    int x;
    int y;
};

// GetCursorPos; {0, 0} when it cannot be read.
ScreenPoint CursorPosition();
// SetCursorPos: the system keeps the pointer on the screen, so a point
// beyond it leaves the pointer at the nearest edge.
void MoveCursor(ScreenPoint point);
// The primary screen's width and height in pixels.
ScreenPoint ScreenSize();

}  // namespace platform
