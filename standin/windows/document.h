#pragma once
// The document windows: MDI children of class "AOL Child", or top-level
// windows of a class a kind names, each of a kind from window_kinds.h, which
// gives its controls and its behaviour.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/member_records.h"
#include "core/scenario.h"
#include "windows/record_file.h"
#include "windows/window_kind.h"

namespace standin {

// What every document window shares: who is signed on, the member list each
// room shows, how long a member window takes to open, the scenario's
// settings (--set) and where records go.
struct HostSetup {
    std::string screenName;
    std::vector<MemberEntry> members;
    int openDelayMs = 100;
    Settings settings;
    std::string recordDir;  // empty: nothing is recorded
};

// Registers "AOL Child" and every top-level class a kind names; the windows
// made later all use this setup.
bool RegisterDocumentClasses(HINSTANCE instance, HostSetup setup);
const HostSetup& Setup();

// The value given last for the key with --set; nothing when none was given.
std::optional<std::string> Setting(const std::string& key);
// A setting read as a comma-separated list (spaces around each item
// dropped); empty when none was given.
std::vector<std::string> SettingList(const std::string& key);
// A setting read as a whole number from 0 up; `otherwise` when none was
// given or it is no such number.
int SettingNumber(const std::string& key, int otherwise);

// The record of the next window that keeps one, DIR\room<N>.txt with N
// counting those windows from 1 in the order they are made; one that records
// nothing when the scenario keeps no records. False when it cannot be made.
bool OpenNextRoomRecord(RecordFile& record);

// Makes the window `spec` describes, its caption set only once its controls
// are in: an MDI child at the top of the MDI client, or a top-level window
// owned by the frame and still hidden. A kind that keeps a record writes
// every line sent in the window to `record`. 0 when the window could not be
// made. For the start; later opens go through OpenDocument.
HWND CreateDocument(const WindowSpec& spec, RecordFile record = {});

// Opens a window of the kind while the host runs, on top of the others and
// active, with a record of its own when the kind keeps one. 0 when the kind
// is unknown or the window could not be made.
HWND OpenDocument(const std::string& kind, const std::string& caption);

// Brings a window of ours to the top and makes it active.
void BringDocumentToTop(HWND document);

// Closes a document window (or any top-level window of ours) from the host's
// side, at once; it logs "close CAPTION" as a close from outside does.
void CloseDocument(HWND document);

// The first window of that kind and caption, top of the z-order first; 0
// when none is open.
HWND FindDocument(const WindowKind& kind, const std::string& caption);

// The kind of one of our document windows; nothing for any other window.
const WindowKind* KindOf(HWND hwnd);

}  // namespace standin
