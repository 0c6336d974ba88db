/*
 * Walks a part's steps down to a control, and posts clicks without waiting for them.
 */
#include "host/child_windows.h"

#include "platform/host/message.h"

namespace host {

HostWindow FindPart(HostWindow window, const Part& part) {
    // Without this, a part of no steps would give back the window itself.
    if (part.Depth() == 0) return 0;
    HostWindow found = window;
    for (std::size_t n = 0; n < part.Depth() && found != 0; ++n) {
        found = platform::FindNthChildWindow(found, part.Step(n).class_name, part.Step(n).index);
    }
    return found;
}

void PostClick(HostWindow control) {
    platform::PostHostMessage(control, platform::msg::kLButtonDown);
    platform::PostHostMessage(control, platform::msg::kLButtonUp);
}

}  // namespace host
