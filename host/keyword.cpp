#include "host/keyword.h"

#include "host/classes.h"
#include "host/document_windows.h"
#include "platform/host/window.h"

namespace host {

void OpenKeyword(const std::wstring& keyword) {
    const HostWindow toolbar = platform::FindChildWindow(FindFrame(), 0, cls::kToolbarHolder);
    const HostWindow inner = platform::FindChildWindow(toolbar, 0, cls::kToolbar);
    const HostWindow combo = platform::FindChildWindow(inner, 0, cls::kCombobox);
    const HostWindow box = platform::FindChildWindow(combo, 0, cls::kKeywordEdit);
    if (!platform::SendSetText(box, keyword)) return;
    platform::SendChar(box, 32);
    platform::SendChar(box, 13);
}

}  // namespace host
