#pragma once
// What the window events of a wait named, in the terms a host search uses:
// each window traced up to the document window of the host's MDI client it
// lies in, or to the host's top-level window it lies in. A wait looks at
// these between its looks at everything (util::WaitCheck). While one lives,
// the frame and its MDI client are kept (KeepFrameFound).
#include <vector>

#include "host/document_windows.h"
#include "host/open_before.h"
#include "platform/host/window.h"
#include "util/wait.h"

namespace host {

using HostWindow = platform::HostWindow;

class NamedWindows {
public:
    // Takes in what a check named. True when the check must look at
    // everything (it says so, or more windows were named than are traced).
    bool Note(const util::WaitCheck& check);
    // The document windows named so far in the wait, in the order named.
    const std::vector<HostWindow>& Documents() const { return documents_; }
    // True when a document window named so far was not open at `before`.
    bool NewDocumentNamed(const OpenBefore& before) const;
    // True once a top-level window of the host's process has been named.
    bool HostTopLevelNamed() const { return host_top_level_; }

private:
    KeepFrameFound keep_;
    std::vector<HostWindow> documents_;
    std::vector<HostWindow> traced_;  // every window traced, so each is once
    bool host_top_level_ = false;
    bool overflowed_ = false;
};

}  // namespace host
