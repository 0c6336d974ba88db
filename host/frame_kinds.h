#pragma once
// What every topic shares of the host: the toolbar and its keyword box in
// the frame, and the host's message box.
#include "host/classes.h"
#include "host/parts.h"

namespace host::kinds {

namespace frame {
// From the frame.
inline constexpr Part kToolbar{Part{cls::kToolbarHolder, 1}, cls::kToolbar, 1};
inline constexpr Part kKeywordBox{Part{kToolbar, cls::kCombobox, 1}, cls::kKeywordEdit, 1};
// Toolbar icon `n` (from 1, in z-order).
constexpr Part ToolbarIcon(int n) { return Part{kToolbar, cls::kIcon, n}; }
inline constexpr int kNewMailIcon = 2;
}  // namespace frame

// A top-level "#32770" of the host's process; its second "Static" holds the
// message.
namespace message_box {
inline constexpr wchar_t kCaption[] = L"America Online";
inline constexpr char kOk[] = "OK";
inline constexpr Part kText{cls::kDialogStatic, 2};
inline constexpr Part kFirstButton{cls::kButton, 1};
}  // namespace message_box

}  // namespace host::kinds
