#pragma once
// Our windows by path (core/window_path.h): the path of a window, and the
// window at a path.
#include <windows.h>

#include <optional>

#include "core/window_path.h"

namespace standin {

// Nothing for a window that is not in our frame.
std::optional<WindowPath> PathOf(HWND hwnd);

// The first window at the path, as FindWindowExA finds it; 0 when none.
HWND FindWindowAt(HWND frame, const WindowPath& path);

// The document window that holds the window (or is it); 0 when it is in no
// document window.
HWND DocumentHolding(HWND hwnd);

}  // namespace standin
