#pragma once
// The document windows: MDI children of class "AOL Child" (chat rooms,
// the welcome window, instant messages, mail being written or read, and
// member windows), each laid out as document_layout.h says.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "member_records.h"
#include "record.h"
#include "scenario.h"

namespace standin {

// What every document window shares: who is signed on, the member list each
// room shows, and how long a member window takes to open.
struct HostSetup {
    std::string screenName;
    std::vector<MemberEntry> members;
    int openDelayMs = 100;
};

// Registers the class; the windows made later all use this setup.
bool RegisterDocumentClass(HINSTANCE instance, HostSetup setup);

// Opens a window in the MDI client. A room keeps its record and writes every
// line it is sent to it. Returns 0 when the window could not be made.
HWND CreateDocument(HWND mdiClient, const WindowSpec& spec, RecordFile roomRecord = {});

// The kind of one of our document windows; nothing for any other window.
std::optional<WindowKind> DocumentKind(HWND hwnd);

}  // namespace standin
