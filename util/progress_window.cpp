/*
 * Forwards caption reads and writes to the window helpers and caches nothing, so SavedCaption must
 * be constructed before the first SetCaption.
 */
#include "util/progress_window.h"

#include "util/window_actions.h"
#include "util/window_text.h"

namespace util {

std::wstring WindowProgress::Caption() const { return GetWindowCaption(window_); }

void WindowProgress::SetCaption(const std::wstring& caption) { SetControlText(window_, caption); }

}  // namespace util
