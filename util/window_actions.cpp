#include "util/window_actions.h"

#include "platform/host/message.h"

namespace util {

using namespace platform::msg;

void SetControlText(HostWindow window, const std::wstring& text) { platform::SendSetText(window, text); }

void ClickControl(HostWindow window) {
    platform::SendHostMessage(window, kLButtonDown);
    platform::SendHostMessage(window, kLButtonUp);
}

void PressSpaceKey(HostWindow window) {
    platform::SendHostMessage(window, kKeyDown, kVkSpace);
    platform::SendHostMessage(window, kKeyUp, kVkSpace);
}

void HideWindow(HostWindow window) { platform::ShowHostWindow(window, false); }

void UnhideWindow(HostWindow window) { platform::ShowHostWindow(window, true); }

void RequestClose(HostWindow window) { platform::PostHostMessage(window, kClose); }

void MakeNotTopmost(HostWindow window) { platform::SetNotTopmost(window); }

}  // namespace util
