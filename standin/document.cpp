/*
 * Makes and runs the MDI child windows that hold a kind's controls. CreateDocument has the MDI
 * client make a bare window, ties a Document to it through its user data, then adds the controls,
 * the caption and the lies, in that order. Messages pass through Watch to the kind's hook and,
 * where the hook leaves them, to the default MDI handling. The window owns its Document until
 * WM_NCDESTROY. RegisterDocumentClass has to run first, since it registers the class and stores
 * the setup.
 */
#include "document.h"

#include <algorithm>
#include <utility>

#include "controls.h"
#include "host_log.h"
#include "lies.h"
#include "watch.h"
#include "window_kinds.h"

namespace standin {
namespace {

// Extra controls sit in a row under the window's own.
constexpr int kExtraWidth = 100;
constexpr int kExtraHeight = 24;
constexpr int kExtraGap = 8;

HostSetup g_setup;

// Null while WM_MDICREATE is still running and again after WM_NCDESTROY, so callers check before
// they use it.
Document* DocumentOf(HWND hwnd) { return reinterpret_cast<Document*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

void PaintLabels(HWND hwnd, const Document* doc) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even without a Document: an update region left unvalidated would
    // bring WM_PAINT again and again.
    HDC dc = BeginPaint(hwnd, &ps);
    if (doc) {
        HGDIOBJ oldFont = SelectObject(dc, UiFont());
        SetBkMode(dc, TRANSPARENT);
        for (const PaintedLabel& label : doc->kind->labels) {
            TextOutA(dc, label.x, label.y, label.text, lstrlenA(label.text));
        }
        SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

LRESULT HandleDocumentMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Document* doc = DocumentOf(hwnd);
    LRESULT result = 0;
    // The hook comes before the cases below and can replace them. It has to leave WM_NCDESTROY
    // unanswered, or the Document is not deleted.
    if (doc && doc->kind->hook && doc->kind->hook(*doc, hwnd, msg, wp, lp, result)) return result;
    switch (msg) {
    case WM_PAINT:
        PaintLabels(hwnd, doc);
        return 0;
    case WM_DESTROY:
        LogHostEvent("close " + WindowText(hwnd));
        break;
    case WM_NCDESTROY:
        // Deleted here and not in WM_DESTROY, because the child controls are destroyed between the
        // two and their messages to this window may still need the Document.
        delete doc;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefMDIChildProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK DocumentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Watch(hwnd, msg, wp, lp, false, [&](Origin) { return HandleDocumentMessage(hwnd, msg, wp, lp); });
}

bool IsOmitted(const WindowSpec& spec, const char* className) {
    return std::any_of(spec.omitted.begin(), spec.omitted.end(),
                       [className](const std::string& omitted) { return lstrcmpiA(omitted.c_str(), className) == 0; });
}

// The kind's controls in order; a control whose parent was left out is left
// out with it.
void CreateControls(HWND hwnd, const Document& doc, const WindowSpec& spec) {
    const std::vector<ControlSpec>& controls = doc.kind->controls;
    // Runs parallel to the kind's controls, so a parent index finds its window; a parent must
    // therefore stand before its children in the list. A slot stays null when its control was
    // omitted or could not be made, and the null then drops its children too.
    std::vector<HWND> made(controls.size(), nullptr);
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& control = controls[i];
        const bool inWindow = control.parent < 0;
        HWND parent = inWindow ? hwnd : made[static_cast<size_t>(control.parent)];
        if (!parent || IsOmitted(spec, control.className)) continue;
        made[i] = CreateControl(parent, control.className, control.text, control.style, control.box, control.id);
        if (made[i] && control.setUp) control.setUp(made[i], doc);
    }
    // Measured from the kind's list, omitted controls included, so the extra row stays in the same
    // place whatever a window leaves out.
    int contentBottom = 0;
    for (const ControlSpec& control : controls) {
        if (control.parent < 0) contentBottom = std::max<int>(contentBottom, control.box.bottom);
    }
    int x = kExtraGap;
    for (const std::string& cls : spec.extra) {
        // With a content bottom of 268 the row spans y 276 to 300; the first control takes x 8 to
        // 108, the second 116 to 216.
        const int y = contentBottom + kExtraGap;
        CreatePlainControl(hwnd, cls.c_str(), {x, y, x + kExtraWidth, y + kExtraHeight}, kPlainControlId);
        x += kExtraWidth + kExtraGap;
    }
}

}  // namespace

bool RegisterDocumentClass(HINSTANCE instance, HostSetup setup) {
    g_setup = std::move(setup);
    return RegisterWindowClass(instance, kDocumentClass, DocumentProc, COLOR_BTNFACE);
}

const HostSetup& Setup() { return g_setup; }

HWND CreateDocument(HWND mdiClient, const WindowSpec& spec, RecordFile record) {
    const WindowKind* kind = FindWindowKind(spec.kind);
    if (!kind) return nullptr;
    MDICREATESTRUCTA mcs{};
    mcs.szClass = kDocumentClass;
    // Captioned only once its controls are in: a caller that finds the window
    // by its caption never finds it half-built.
    mcs.szTitle = "";
    mcs.hOwner = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mdiClient, GWLP_HINSTANCE));
    // Each window a step down and right of the one before, so that a window
    // under another still shows.
    int earlier = 0;
    // Counts the document windows open now: with two open, the next is placed at 48, 48. Closing
    // one frees its step for reuse.
    for (HWND other = nullptr; (other = FindWindowExA(mdiClient, other, kDocumentClass, nullptr)) != nullptr;) ++earlier;
    mcs.x = mcs.y = 24 * earlier;
    mcs.cx = kind->size.cx;
    // One row of extras adds 32 to the height, however many there are; the width does not grow
    // with them.
    mcs.cy = kind->size.cy + (spec.extra.empty() ? 0 : kExtraHeight + kExtraGap);
    HWND hwnd = reinterpret_cast<HWND>(SendMessageA(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    if (!hwnd) return nullptr;

    auto* doc = new Document{kind, spec.caption, std::move(record), kind->newState ? kind->newState() : nullptr};
    // Stored before the controls are made, so that messages they send to their parent already find
    // the Document and reach the hook.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(doc));
    CreateControls(hwnd, *doc, spec);
    SetWindowTextA(hwnd, spec.caption.c_str());
    ApplyLies(hwnd);
    return hwnd;
}

// Accepts any window, even another program's. The class and process checks come before the user
// data is read, as a pointer from another process means nothing here.
const WindowKind* KindOf(HWND hwnd) {
    char className[32] = {};
    GetClassNameA(hwnd, className, sizeof className);
    if (lstrcmpiA(className, kDocumentClass) != 0) return nullptr;
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    const Document* doc = process == GetCurrentProcessId() ? DocumentOf(hwnd) : nullptr;
    return doc ? doc->kind : nullptr;
}

}  // namespace standin
