#include "host/child_windows.h"

namespace host {

HostWindow FindNthChild(HostWindow parent, const std::string& class_name, int n) {
    HostWindow child = 0;
    for (int i = 0; i < n; ++i) {
        child = platform::FindChildWindow(parent, child, class_name);
        if (child == 0) return 0;
    }
    return child;
}

}  // namespace host
