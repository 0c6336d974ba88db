#include "platform/host/pointer.h"

#include <windows.h>

namespace platform {

ScreenPoint CursorPosition() {
    POINT point{};
    if (!GetCursorPos(&point)) return {0, 0};
    return {point.x, point.y};
}

void MoveCursor(ScreenPoint point) { SetCursorPos(point.x, point.y); }

ScreenPoint ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

}  // namespace platform
