#pragma once
// The host's instant-message windows.
#include "platform/host/window.h"

namespace host {

using HostWindow = platform::HostWindow;

// The first document window whose caption holds "Instant Message" first at
// position 1, 2 or 3.
HostWindow FindImWindow();

}  // namespace host
