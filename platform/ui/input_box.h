#pragma once
// The modal input box: a prompt, a one-line text field and OK / Cancel.
#include <windows.h>

#include <string>

namespace platform {

// Control ids inside the box, for code that drives it from outside.
constexpr int kInputBoxPromptId = 1000;
constexpr int kInputBoxEditId = 1001;

// Shows the box modally over `owner` (may be null) and returns the typed
// text on OK or Enter, or the empty text on Cancel, Esc or closing the box.
// The field starts with `default_text`, focused and wholly selected, so
// typing replaces it.
std::wstring InputBox(HWND owner, const std::wstring& prompt, const std::wstring& title,
                      const std::wstring& default_text);

}  // namespace platform
