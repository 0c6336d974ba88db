#pragma once
// The document windows: MDI children of class "AOL Child", each of a kind
// from window_kinds.h, which gives its controls and its behaviour.
#include <windows.h>

#include <string>
#include <vector>

#include "core/member_records.h"
#include "core/scenario.h"
#include "record_file.h"
#include "window_kind.h"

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
const HostSetup& Setup();

// Opens a window of the spec's kind in the MDI client, its caption set only
// once its controls are in. A kind that keeps a record writes every line
// sent in the window to `record`. 0 when the window could not be made.
HWND CreateDocument(HWND mdiClient, const WindowSpec& spec, RecordFile record = {});

// The kind of one of our document windows; nothing for any other window.
const WindowKind* KindOf(HWND hwnd);

}  // namespace standin
