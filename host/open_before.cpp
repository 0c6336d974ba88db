/*
 * Takes a sorted snapshot of the open windows and finds document windows that are missing from it.
 * Now is called before an action, and its note is handed to FindNewDocumentWindow afterwards,
 * which walks the MDI client's document children and passes over those noted.
 */
#include "host/open_before.h"

#include <algorithm>
#include <utility>

#include "host/classes.h"
#include "host/document_windows.h"

namespace host {

OpenBefore OpenBefore::Now() {
    OpenBefore note;
    note.windows_ = platform::TopLevelWindows();
    const HostWindow mdi = FindMdiClient();
    for (HostWindow child = platform::FindChildWindow(mdi, 0, cls::kDocument); child != 0;
         child = platform::FindChildWindow(mdi, child, cls::kDocument)) {
        note.windows_.push_back(child);
    }
    // Had searches by halves, which gives right answers only on a sorted list.
    std::sort(note.windows_.begin(), note.windows_.end());
    return note;
}

bool OpenBefore::Had(HostWindow window) const {
    return window != 0 && std::binary_search(windows_.begin(), windows_.end(), window);
}

HostWindow FindNewDocumentWindow(const WindowCriteria& criteria, const OpenBefore& before, WindowSummary* found) {
    const HostWindow mdi = FindMdiClient();
    for (HostWindow child = platform::FindChildWindow(mdi, 0, cls::kDocument); child != 0;
         child = platform::FindChildWindow(mdi, child, cls::kDocument)) {
        // Tested first, so that no summary is taken of a window that was already open.
        if (before.Had(child)) continue;
        WindowSummary summary = SummarizeWindow(child, criteria);
        if (Matches(criteria, summary)) {
            if (found) *found = std::move(summary);
            return child;
        }
    }
    return 0;
}

}  // namespace host
