/*
 * Opens, finds and closes the host's document windows, which are MDI children or, for kinds with a
 * window class of their own, top-level windows. CreateDocument makes the window, hangs a
 * heap-allocated Document on it through GWLP_USERDATA and then adds the controls. From then on the
 * window procedures find the Document there, offer each message to the kind's hook first and
 * delete the Document when the window goes. RegisterDocumentClasses must run before all this, as
 * it registers the classes and stores the setup that the settings and record functions read.
 */
#include "windows/document.h"

#include <algorithm>
#include <utility>

#include "windows/controls.h"
#include "windows/host_frame.h"
#include "windows/host_log.h"
#include "windows/lies.h"
#include "windows/reasons.h"
#include "windows/watch.h"
#include "windows/window_kinds.h"

namespace standin {
namespace {

// Extra controls sit in a row under the window's own.
constexpr int kExtraWidth = 100;
constexpr int kExtraHeight = 24;
constexpr int kExtraGap = 8;

// Marks our document windows, MDI children or top-level.
constexpr const char* kDocumentProp = "standin.document";

HostSetup g_setup;
// Goes up for every record asked for and never back, so the number of a closed room is not used
// again.
int g_roomRecords = 0;

// Null while the window is being created, before CreateDocument has stored the pointer, and again
// after WM_NCDESTROY.
Document* DocumentOf(HWND hwnd) { return reinterpret_cast<Document*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

bool IsMdiChild(HWND hwnd) { return (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0; }

HWND MdiClient() { return MdiClientOf(HostFrame()); }

void PaintLabels(HWND hwnd, const Document* doc) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // BeginPaint and EndPaint run even without a Document, since they mark the area as painted;
    // without them WM_PAINT would keep coming.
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

using DefaultProc = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);

LRESULT HandleDocumentMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, DefaultProc defaultProc) {
    Document* doc = DocumentOf(hwnd);
    LRESULT result = 0;
    // A hook that returns true ends the handling here, so it must let WM_DESTROY and WM_NCDESTROY
    // through, or the closing is not logged and the Document is not deleted.
    if (doc && doc->kind->hook && doc->kind->hook(*doc, hwnd, msg, wp, lp, result)) return result;
    switch (msg) {
    case WM_PAINT:
        PaintLabels(hwnd, doc);
        return 0;
    case WM_DESTROY:
        // Logged at WM_DESTROY, while the caption can still be read and the child windows still
        // exist.
        LogHostEvent("close " + WindowText(hwnd));
        LogClosed(hwnd);
        break;
    case WM_NCDESTROY:
        // WM_NCDESTROY comes after the children are gone, so whatever they send up while closing
        // still finds the Document.
        delete doc;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        RemovePropA(hwnd, kDocumentProp);
        break;
    default:
        break;
    }
    return defaultProc(hwnd, msg, wp, lp);
}

LRESULT CALLBACK DocumentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Watch(hwnd, msg, wp, lp, false,
                 [&](Origin) { return HandleDocumentMessage(hwnd, msg, wp, lp, DefMDIChildProcA); });
}

LRESULT CALLBACK TopLevelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Watch(hwnd, msg, wp, lp, false,
                 [&](Origin) { return HandleDocumentMessage(hwnd, msg, wp, lp, DefWindowProcA); });
}

bool IsOmitted(const WindowSpec& spec, const char* className) {
    return std::any_of(spec.omitted.begin(), spec.omitted.end(),
                       [className](const std::string& omitted) { return lstrcmpiA(omitted.c_str(), className) == 0; });
}

// The kind's controls in order; a control whose parent was left out is left
// out with it.
void CreateControls(HWND hwnd, const Document& doc, const WindowSpec& spec) {
    const std::vector<ControlSpec>& controls = doc.kind->controls;
    // Runs parallel to controls. A parent must stand before its children in the list, because an
    // entry not yet reached is still null and its children would be skipped. Leaving out entry 2
    // also leaves out those with parent 2, and in turn their own children.
    std::vector<HWND> made(controls.size(), nullptr);
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec& control = controls[i];
        const bool inWindow = control.parent < 0;
        HWND parent = inWindow ? hwnd : made[static_cast<size_t>(control.parent)];
        if (!parent || IsOmitted(spec, control.className)) continue;
        made[i] = CreateControl(parent, control.className, control.text, control.style, control.box, control.id);
        if (made[i] && control.setUp) control.setUp(made[i], doc);
    }
    // Omitted controls count too, so the extra row stays at the same height whatever is left out.
    // Nested ones do not, as their boxes are relative to their parent.
    int contentBottom = 0;
    for (const ControlSpec& control : controls) {
        if (control.parent < 0) contentBottom = std::max<int>(contentBottom, control.box.bottom);
    }
    // The first extra control starts at x = 8 and the second at 8 + 100 + 8 = 116, all in one row.
    int x = kExtraGap;
    for (const std::string& cls : spec.extra) {
        const int y = contentBottom + kExtraGap;
        CreatePlainControl(hwnd, cls.c_str(), {x, y, x + kExtraWidth, y + kExtraHeight}, kPlainControlId);
        x += kExtraWidth + kExtraGap;
    }
}

// Each MDI window a step down and right of the one before, so that a window
// under another still shows.
HWND CreateMdiWindow(SIZE size) {
    HWND mdiClient = MdiClient();
    MDICREATESTRUCTA mcs{};
    mcs.szClass = kDocumentClass;
    mcs.szTitle = "";
    mcs.hOwner = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mdiClient, GWLP_HINSTANCE));
    int earlier = 0;
    // Counts the windows open now: with three open, the next goes to 72, 72.
    for (HWND other = nullptr; (other = FindWindowExA(mdiClient, other, kDocumentClass, nullptr)) != nullptr;) ++earlier;
    mcs.x = mcs.y = 24 * earlier;
    mcs.cx = size.cx;
    mcs.cy = size.cy;
    return reinterpret_cast<HWND>(SendMessageA(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
}

// Hidden until its controls and caption are in; over the frame's client area.
HWND CreateTopLevelWindow(const WindowKind& kind, SIZE size) {
    HWND frame = HostFrame();
    RECT area{};
    // Screen coordinates, which a popup window is placed by even when it has an owner.
    GetWindowRect(MdiClient(), &area);
    return CreateWindowExA(0, kind.topLevelClass, "", WS_POPUPWINDOW | WS_CAPTION | WS_CLIPCHILDREN, area.left + 40,
                           area.top + 40, size.cx, size.cy, frame, nullptr,
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(frame, GWLP_HINSTANCE)), nullptr);
}

}  // namespace

bool RegisterDocumentClasses(HINSTANCE instance, HostSetup setup) {
    g_setup = std::move(setup);
    if (!RegisterWindowClass(instance, kDocumentClass, DocumentProc, COLOR_BTNFACE)) return false;
    for (const std::string& name : WindowKindNames()) {
        const char* cls = FindWindowKind(name)->topLevelClass;
        WNDCLASSA known{};
        // Kinds may share a top-level class, and registering it a second time would fail. Kinds
        // without one use the MDI document class registered above.
        if (!cls || GetClassInfoA(instance, cls, &known)) continue;
        if (!RegisterWindowClass(instance, cls, TopLevelProc, COLOR_BTNFACE)) return false;
    }
    return true;
}

const HostSetup& Setup() { return g_setup; }

std::optional<std::string> Setting(const std::string& key) { return FindSetting(g_setup.settings, key); }

std::vector<std::string> SettingList(const std::string& key) {
    std::vector<std::string> items;
    const std::string value = Setting(key).value_or("");
    // "a, b,," gives "a" and "b": spaces around an item are trimmed and blank items dropped. A
    // missing key reads as an empty value and gives an empty list.
    for (size_t start = 0; start <= value.size();) {
        size_t end = value.find(',', start);
        if (end == std::string::npos) end = value.size();
        const std::string item = value.substr(start, end - start);
        const size_t first = item.find_first_not_of(' ');
        if (first != std::string::npos) items.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
        start = end + 1;
    }
    return items;
}

int SettingNumber(const std::string& key, int otherwise) {
    const std::optional<std::string> value = Setting(key);
    // Nine digits always fit an int, so std::stoi cannot overflow. A sign, a space or any other
    // character gives the fallback, never a partly read number.
    if (!value || value->empty() || value->size() > 9) return otherwise;
    for (const char c : *value) {
        if (c < '0' || c > '9') return otherwise;
    }
    return std::stoi(*value);
}

bool OpenNextRoomRecord(RecordFile& record) {
    const int room = ++g_roomRecords;
    // Without a record directory this counts as success and the record stays unopened.
    if (g_setup.recordDir.empty()) return true;
    return record.Open(g_setup.recordDir, "room" + std::to_string(room) + ".txt");
}

HWND CreateDocument(const WindowSpec& spec, RecordFile record) {
    const WindowKind* kind = FindWindowKind(spec.kind);
    if (!kind) return nullptr;
    // One row of extras needs 24 + 8 = 32 more pixels, however many controls are in it.
    const SIZE size{kind->size.cx, kind->size.cy + (spec.extra.empty() ? 0 : kExtraHeight + kExtraGap)};
    // Captioned only once its controls are in: a caller that finds the window
    // by its caption never finds it half-built.
    HWND hwnd = kind->topLevelClass ? CreateTopLevelWindow(*kind, size) : CreateMdiWindow(size);
    if (!hwnd) return nullptr;

    auto* doc = new Document{kind, spec.caption, std::move(record), kind->newState ? kind->newState() : nullptr};
    // Stored before the controls are made, so that messages they send up during set-up already
    // reach the kind's hook. The window owns the Document from here on.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(doc));
    SetPropA(hwnd, kDocumentProp, reinterpret_cast<HANDLE>(1));
    CreateControls(hwnd, *doc, spec);
    SetWindowTextA(hwnd, spec.caption.c_str());
    ApplyLies(hwnd);
    LogOpened(hwnd);
    return hwnd;
}

HWND OpenDocument(const std::string& kind, const std::string& caption) {
    const WindowKind* found = FindWindowKind(kind);
    if (!found) return nullptr;
    RecordFile record;
    if (found->keepsRecord) OpenNextRoomRecord(record);
    WindowSpec spec;
    spec.kind = kind;
    spec.caption = caption;
    HWND hwnd = CreateDocument(spec, std::move(record));
    // This also shows a top-level window, which CreateDocument leaves hidden.
    if (hwnd) BringDocumentToTop(hwnd);
    return hwnd;
}

void BringDocumentToTop(HWND document) {
    if (IsMdiChild(document)) {
        HWND mdiClient = GetParent(document);
        // A minimized child is restored first, since activating it alone would leave it an icon.
        if (IsIconic(document)) SendMessageA(mdiClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(document), 0);
        SendMessageA(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(document), 0);
        SetWindowPos(document, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    } else {
        SetWindowPos(document, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetActiveWindow(document);
    }
}

void CloseDocument(HWND document) {
    // The window may already be gone, and closing it again then does nothing.
    if (!IsWindow(document)) return;
    if (IsMdiChild(document)) {
        // An MDI child has to be closed through its client, which keeps track of the active child.
        SendMessageA(GetParent(document), WM_MDIDESTROY, reinterpret_cast<WPARAM>(document), 0);
    } else {
        DestroyWindow(document);
    }
}

HWND FindDocument(const WindowKind& kind, const std::string& caption) {
    HWND parent = kind.topLevelClass ? nullptr : MdiClient();
    const char* cls = kind.topLevelClass ? kind.topLevelClass : kDocumentClass;
    for (HWND at = nullptr; (at = FindWindowExA(parent, at, cls, caption.c_str())) != nullptr;) {
        // Class and caption do not settle the kind, as MDI kinds share one class. A top-level
        // search can also meet another process's windows, for which KindOf gives null.
        if (KindOf(at) == &kind) return at;
    }
    return nullptr;
}

const WindowKind* KindOf(HWND hwnd) {
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    // Tested before the Document is read: in another process's window, or one of ours that is no
    // document, the user data would not be a Document pointer.
    if (process != GetCurrentProcessId() || !GetPropA(hwnd, kDocumentProp)) return nullptr;
    const Document* doc = DocumentOf(hwnd);
    return doc ? doc->kind : nullptr;
}

}  // namespace standin
