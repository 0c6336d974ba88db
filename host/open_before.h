#pragma once
// What was open before a routine acted. A routine that opens a host window,
// or waits for the host's message box, notes the windows open beforehand and
// then accepts only a window that is not among them: its own. So it never
// fills, presses or closes a window the user (or another program) had open.
#include <vector>

#include "host/window_criteria.h"
#include "platform/host/window.h"

namespace host {

using HostWindow = platform::HostWindow;

class OpenBefore {
public:
    // Notes the host's document windows and every top-level window now.
    static OpenBefore Now();
    // An empty note: every window counts as new.
    OpenBefore() = default;

    // True when `window` was open at the moment of the note.
    bool Had(HostWindow window) const;
    // The windows noted, sorted.
    const std::vector<HostWindow>& Windows() const { return windows_; }

private:
    std::vector<HostWindow> windows_;  // sorted
};

// The first document window, in z-order, that matches `criteria` and was
// not open before; 0 when none. `found`, when given, receives its summary.
HostWindow FindNewDocumentWindow(const WindowCriteria& criteria, const OpenBefore& before,
                                 WindowSummary* found = nullptr);

}  // namespace host
