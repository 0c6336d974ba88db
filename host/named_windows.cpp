#include "host/named_windows.h"

#include <algorithm>
#include <cstdint>

#include "host/document_windows.h"

namespace host {
namespace {

// A host that made more windows than this in one wait is looked at whole.
constexpr std::size_t kMostTraced = 256;
// A document's controls lie a level or two beneath it.
constexpr int kDeepestTrace = 4;

bool Contains(const std::vector<HostWindow>& windows, HostWindow window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

}  // namespace

bool NamedWindows::Note(const util::WaitCheck& check) {
    // Traced at a look at everything too: the quick looks after it may
    // need to know of the window.
    if (check.named.empty() || overflowed_) return check.everything || overflowed_;
    const HostWindow mdi = FindMdiClient();
    for (HostWindow window : check.named) {
        if (Contains(traced_, window)) continue;
        if (traced_.size() == kMostTraced) {
            overflowed_ = true;
            return true;
        }
        traced_.push_back(window);
        for (int depth = 0; depth < kDeepestTrace && window != 0; ++depth) {
            const HostWindow parent = platform::ParentWindow(window);
            if (parent == 0) {
                const std::uint32_t process = platform::WindowProcessId(window);
                if (process != 0 && process == FrameProcessId()) host_top_level_ = true;
                break;
            }
            if (parent == mdi) {
                if (!Contains(documents_, window)) documents_.push_back(window);
                break;
            }
            window = parent;
        }
    }
    return check.everything;
}

bool NamedWindows::NewDocumentNamed(const OpenBefore& before) const {
    return std::any_of(documents_.begin(), documents_.end(), [&](HostWindow window) { return !before.Had(window); });
}

}  // namespace host
