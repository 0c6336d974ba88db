#pragma once
// The host's message box (kinds::message_box in host/frame_kinds.h), with
// "Button" children for its answers.
#include "host/open_before.h"
#include "platform/host/window.h"

namespace host {

using HostWindow = platform::HostWindow;

// The first message box of the host, or 0.
HostWindow FindMessageBox();
// The host's message box that was not open before `before`: of the host's
// own process (a box of another program with that caption is not the
// host's), and new since the note; 0 when none.
HostWindow FindNewMessageBox(const OpenBefore& before);
// Its "Button" whose text is "OK", or 0 (also for box 0).
HostWindow FindMessageBoxOk(HostWindow box);

}  // namespace host
