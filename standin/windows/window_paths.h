#pragma once
// Our windows by path (core/window_path.h): the path of a window, and the
// window at a path.
#include <windows.h>

#include <optional>

#include "core/window_path.h"

namespace standin {

// Nothing for a window that is neither in our frame nor in a top-level
// window of ours.
std::optional<WindowPath> PathOf(HWND hwnd);

// The first window at the path, as FindWindowExA finds it; 0 when none. A
// caption names a document window first, else a top-level window of ours.
HWND FindWindowAt(HWND frame, const WindowPath& path);

// The document window or top-level window of ours that holds the window (or
// is it); 0 when it is in neither.
HWND DocumentHolding(HWND hwnd);

}  // namespace standin
