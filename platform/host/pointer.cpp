#include "platform/host/pointer.h"

#include <windows.h>

namespace platform {
namespace {

class SystemPointer final : public PointerSystem {
public:
    ScreenPoint CursorPosition() override {
        POINT point{};
        if (!GetCursorPos(&point)) return {0, 0};
        return {point.x, point.y};
    }
    void MoveCursor(ScreenPoint point) override { SetCursorPos(point.x, point.y); }
    ScreenPoint ScreenSize() override { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }
};

SystemPointer g_system;
PointerSystem* g_pointer = &g_system;

}  // namespace

ScreenPoint CursorPosition() { return g_pointer->CursorPosition(); }
void MoveCursor(ScreenPoint point) { g_pointer->MoveCursor(point); }
ScreenPoint ScreenSize() { return g_pointer->ScreenSize(); }

ScopedPointerSystem::ScopedPointerSystem(PointerSystem& pointer) : previous_(g_pointer) { g_pointer = &pointer; }
ScopedPointerSystem::~ScopedPointerSystem() { g_pointer = previous_; }

}  // namespace platform
