/*
 * Keeps one frame handle for the host and looks up a frame's MDI client by class.
 */
#include "windows/host_frame.h"

namespace standin {
namespace {

HWND g_frame = nullptr;

}  // namespace

void SetHostFrame(HWND frame) { g_frame = frame; }

HWND HostFrame() { return g_frame; }

HWND MdiClientOf(HWND frame) { return FindWindowExA(frame, nullptr, "MDIClient", nullptr); }

}  // namespace standin
