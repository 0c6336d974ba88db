/*
 * Turns a window handle into a path and back. PathOf climbs parent by parent, putting a
 * class-and-index step in front each time, until it meets a document, another top-level window of
 * this process or the frame; FindWindowAt starts from that root and descends the steps. StepTo and
 * NthChild must count alike, through FindWindowExA from 1, or a path would lead to another window.
 * The index follows the z-order, so a path holds only while the siblings keep theirs.
 */
#include "windows/window_paths.h"

#include "windows/controls.h"

namespace standin {
namespace {

// Window class names ignore case, hence lstrcmpiA.
bool IsClass(HWND hwnd, const char* className) {
    char name[64] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return lstrcmpiA(name, className) == 0;
}

bool IsDocument(HWND hwnd) {
    return IsClass(hwnd, kDocumentClass) && IsClass(GetAncestor(hwnd, GA_PARENT), "MDIClient");
}

bool IsFrame(HWND hwnd) { return IsClass(hwnd, kFrameClass) && GetAncestor(hwnd, GA_PARENT) == GetDesktopWindow(); }

// A top-level window of this program other than the frame: a message box, a
// top-level document window.
bool IsOurTopLevel(HWND hwnd) {
    // GA_PARENT ignores ownership, so a window owned by the frame still counts as top-level here.
    if (GetAncestor(hwnd, GA_PARENT) != GetDesktopWindow() || IsFrame(hwnd)) return false;
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    return process == GetCurrentProcessId();
}

// The n-th child of `parent` of that class, 1 first.
HWND NthChild(HWND parent, const std::string& className, int n) {
    HWND child = nullptr;
    // Each search starts after the child found last. With n at 0 the loop does not run and the
    // result is null.
    for (int i = 0; i < n; ++i) {
        child = FindWindowExA(parent, child, className.c_str(), nullptr);
        if (!child) return nullptr;
    }
    return child;
}

PathStep StepTo(HWND parent, HWND child) {
    char name[256] = {};
    GetClassNameA(child, name, sizeof name);
    PathStep step{name, 1};
    // For the third "Edit" of a parent, two siblings are passed before the child is met, so the
    // index goes from 1 to 3.
    for (HWND sibling = FindWindowExA(parent, nullptr, name, nullptr); sibling && sibling != child;
         sibling = FindWindowExA(parent, sibling, name, nullptr)) {
        ++step.index;
    }
    return step;
}

HWND FindOurTopLevel(const std::string& caption) {
    for (HWND at = nullptr; (at = FindWindowExA(nullptr, at, nullptr, caption.c_str())) != nullptr;) {
        if (IsOurTopLevel(at)) return at;
    }
    return nullptr;
}

}  // namespace

std::optional<WindowPath> PathOf(HWND hwnd) {
    WindowPath path;
    for (HWND at = hwnd; at;) {
        if (IsDocument(at) || IsOurTopLevel(at)) {
            path.document = WindowText(at);
            // An uncaptioned top-level window (a popup menu) cannot be named.
            if (path.document->empty() && !IsDocument(at)) return std::nullopt;
            return path;
        }
        // The document stays unset, which makes FindWindowAt start from the frame.
        if (IsFrame(at)) return path;
        const HWND parent = GetAncestor(at, GA_PARENT);
        if (!parent || parent == GetDesktopWindow()) return std::nullopt;
        path.steps.insert(path.steps.begin(), StepTo(parent, at));
        at = parent;
    }
    return std::nullopt;
}

HWND FindWindowAt(HWND frame, const WindowPath& path) {
    HWND at = frame;
    if (path.document) {
        HWND mdiClient = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
        at = FindWindowExA(mdiClient, nullptr, kDocumentClass, path.document->c_str());
        if (!at) at = FindOurTopLevel(*path.document);
    }
    for (const PathStep& step : path.steps) {
        if (!at) return nullptr;
        at = NthChild(at, step.className, step.index);
    }
    return at;
}

HWND DocumentHolding(HWND hwnd) {
    // A control placed directly in the frame gives null, since the frame itself is not a holder.
    for (HWND at = hwnd; at && at != GetDesktopWindow(); at = GetAncestor(at, GA_PARENT)) {
        if (IsDocument(at) || IsOurTopLevel(at)) return at;
    }
    return nullptr;
}

}  // namespace standin
