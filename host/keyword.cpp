/*
 * Walks from the frame through the toolbar and its combobox to the keyword edit, then sends text,
 * space and Enter in order.
 */
#include "host/keyword.h"

#include "host/child_windows.h"
#include "host/document_windows.h"
#include "host/frame_kinds.h"
#include "platform/host/window.h"

namespace host {

void OpenKeyword(const std::wstring& keyword) {
    const HostWindow box = FindPart(FindFrame(), kinds::frame::kKeywordBox);
    if (!platform::SendSetText(box, keyword)) return;
    platform::SendChar(box, 32);
    platform::SendChar(box, 13);
}

}  // namespace host
