#include "host/instant_messages.h"

#include "host/document_windows.h"
#include "host/window_kinds.h"

namespace host {

HostWindow FindImWindow() { return FindDocumentWindow(kinds::InstantMessage()); }

}  // namespace host
