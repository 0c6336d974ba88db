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

// What the three routines above reach of the system. Tests put in a pointer
// of their own, to play a user's hand or a display that refuses a move.
class PointerSystem {
public:
    virtual ~PointerSystem() = default;
    virtual ScreenPoint CursorPosition() = 0;
    virtual void MoveCursor(ScreenPoint point) = 0;
    virtual ScreenPoint ScreenSize() = 0;
};

// Puts `pointer` in place of the system's for as long as it lives.
class ScopedPointerSystem {
public:
    explicit ScopedPointerSystem(PointerSystem& pointer);
    ScopedPointerSystem(const ScopedPointerSystem&) = delete;
    ScopedPointerSystem& operator=(const ScopedPointerSystem&) = delete;
    ~ScopedPointerSystem();

private:
    PointerSystem* previous_;
};

}  // namespace platform
