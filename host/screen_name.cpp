/*
 * Reads the name from the welcome window's caption, or gives an empty string without one.
 */
#include "host/screen_name.h"

#include "host/document_windows.h"
#include "host/screen_name_kinds.h"

namespace host {

std::wstring GetScreenName() {
    WindowSummary welcome;
    if (FindDocumentWindow(kinds::Welcome(), &welcome) == 0) return {};
    return ScreenNameFromWelcome(welcome.caption);
}

}  // namespace host
