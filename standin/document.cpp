#include "document.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "chat_room.h"
#include "controls.h"
#include "document_layout.h"
#include "host_log.h"
#include "member_window.h"

namespace standin {
namespace {

constexpr const char* kDocumentClass = "AOL Child";

// Posted to a room to open a member window at once; wParam is the open's id.
constexpr UINT kMsgOpenNow = WM_APP + 3;

const char* const kTextSizes[] = {"Small", "Medium", "Large"};
const char* const kFontNames[] = {"Arial", "Courier New", "Tahoma", "Times New Roman"};

// Extra controls sit in a row under the window's own.
constexpr int kExtraWidth = 100;
constexpr int kExtraHeight = 24;
constexpr int kExtraGap = 8;

struct Document {
    WindowKind kind = WindowKind::Room;
    RecordFile record;  // a room's received lines
    // Member windows still to open, by timer id: the name selected when the
    // list was double-clicked.
    std::map<UINT_PTR, std::string> pendingOpens;
    UINT_PTR nextOpenId = 1;
};

HostSetup g_setup;

Document* DocumentOf(HWND hwnd) { return reinterpret_cast<Document*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

std::string CaptionOf(HWND hwnd) {
    char buffer[512] = {};
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

std::string ListText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got = SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

// The host takes its time before the member window shows, so a caller has to
// wait for it; even with no delay it opens only after the double-click.
void ScheduleMemberOpen(HWND hwnd, Document& doc, HWND list) {
    const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    const UINT_PTR id = doc.nextOpenId++;
    doc.pendingOpens[id] = ListText(list, selected);
    if (g_setup.openDelayMs > 0) {
        SetTimer(hwnd, id, static_cast<UINT>(g_setup.openDelayMs), nullptr);
    } else {
        PostMessageA(hwnd, kMsgOpenNow, id, 0);
    }
}

void OpenPendingMember(HWND hwnd, Document& doc, UINT_PTR id) {
    KillTimer(hwnd, id);
    const auto pending = doc.pendingOpens.find(id);
    if (pending == doc.pendingOpens.end()) return;
    const std::string name = std::move(pending->second);
    doc.pendingOpens.erase(pending);
    OpenMemberWindow(GetParent(hwnd), name);
}

bool IsChat(const Document* doc) { return doc && (doc->kind == WindowKind::Room || doc->kind == WindowKind::Im); }

void PaintLabels(HWND hwnd, const Document* doc) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (doc) {
        HGDIOBJ oldFont = SelectObject(dc, UiFont());
        SetBkMode(dc, TRANSPARENT);
        for (const PaintedLabel& label : LayoutOf(doc->kind).labels) {
            TextOutA(dc, label.x, label.y, label.text, lstrlenA(label.text));
        }
        SelectObject(dc, oldFont);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK DocumentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Document* doc = DocumentOf(hwnd);
    switch (msg) {
    case kMsgSendLine:
        if (!IsChat(doc)) return 0;
        SendTypedLine(hwnd, reinterpret_cast<HWND>(lp), g_setup.screenName, doc->record);
        return 1;
    case kMsgListDoubleClick:
        if (doc) ScheduleMemberOpen(hwnd, *doc, reinterpret_cast<HWND>(lp));
        return 0;
    case WM_TIMER:
    case kMsgOpenNow:
        if (doc) OpenPendingMember(hwnd, *doc, wp);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wp) != BN_CLICKED) break;
        if (LOWORD(wp) == static_cast<WORD>(Role::SendIcon) && IsChat(doc)) {
            if (HWND input = FindChatInput(hwnd)) SendTypedLine(hwnd, input, g_setup.screenName, doc->record);
            return 0;
        }
        if (LOWORD(wp) == static_cast<WORD>(Role::IgnoreBox)) {
            ToggleIgnored(CaptionOf(hwnd), reinterpret_cast<HWND>(lp));
            return 0;
        }
        break;
    case WM_PAINT:
        PaintLabels(hwnd, doc);
        return 0;
    case WM_SETFOCUS:
        if (HWND input = IsChat(doc) ? FindChatInput(hwnd) : nullptr) SetFocus(input);
        break;
    case WM_DESTROY:
        LogHostEvent("close " + CaptionOf(hwnd));
        break;
    case WM_NCDESTROY:
        delete doc;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefMDIChildProcA(hwnd, msg, wp, lp);
}

bool IsOmitted(const WindowSpec& spec, const char* className) {
    return std::any_of(spec.omitted.begin(), spec.omitted.end(),
                       [className](const std::string& omitted) { return lstrcmpiA(omitted.c_str(), className) == 0; });
}

void FillMembers(HWND list) {
    for (const MemberEntry& member : g_setup.members) {
        const LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(member.shown.c_str()));
        if (index >= 0) SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(member.record));
    }
}

template <size_t N>
void FillDropDown(HWND container, const char* const (&items)[N], int selected) {
    RECT box;
    GetClientRect(container, &box);
    // The list drops below the container, which clips only its children.
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0,
                                 box.right, box.bottom + 120, container, nullptr,
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(container, GWLP_HINSTANCE)), nullptr);
    SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(UiFont()), FALSE);
    for (const char* item : items) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Gives a control what its role needs once it exists.
void SetUpControl(HWND control, Role role, const std::string& caption) {
    switch (role) {
    case Role::Input: SendMessageA(control, EM_LIMITTEXT, 0, 0); break;
    case Role::Members: FillMembers(control); break;
    case Role::Greeting: {
        const std::string greeting = WelcomeCaption(g_setup.screenName) + "\r\nYou have mail waiting.";
        SetWindowTextA(control, greeting.c_str());
        break;
    }
    case Role::MemberName: SetWindowTextA(control, caption.c_str()); break;
    case Role::Glyph:
        SendMessageA(control, STM_SETICON,
                     reinterpret_cast<WPARAM>(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_INFORMATION))), 0);
        break;
    case Role::IgnoreBox: SendMessageA(control, BM_SETCHECK, IsIgnored(caption) ? BST_CHECKED : BST_UNCHECKED, 0); break;
    case Role::SizeList: FillDropDown(control, kTextSizes, 1); break;
    case Role::FontList: FillDropDown(control, kFontNames, 0); break;
    default: break;
    }
}

}  // namespace

bool RegisterDocumentClass(HINSTANCE instance, HostSetup setup) {
    g_setup = std::move(setup);
    return RegisterWindowClass(instance, kDocumentClass, DocumentProc, COLOR_BTNFACE);
}

HWND CreateDocument(HWND mdiClient, const WindowSpec& spec, RecordFile roomRecord) {
    const DocumentLayout& layout = LayoutOf(spec.kind);
    int contentBottom = 0;
    for (const ControlSpec& control : layout.controls) contentBottom = std::max<int>(contentBottom, control.box.bottom);

    MDICREATESTRUCTA mcs{};
    mcs.szClass = kDocumentClass;
    // Captioned only once its controls are in: a caller that finds the window
    // by its caption never finds it half-built.
    mcs.szTitle = "";
    mcs.hOwner = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mdiClient, GWLP_HINSTANCE));
    // Each window a step down and right of the one before, so that a window
    // under another still shows.
    int earlier = 0;
    for (HWND other = nullptr; (other = FindWindowExA(mdiClient, other, kDocumentClass, nullptr)) != nullptr;) ++earlier;
    mcs.x = mcs.y = 24 * earlier;
    mcs.cx = layout.size.cx;
    mcs.cy = layout.size.cy + (spec.extra.empty() ? 0 : kExtraHeight + kExtraGap);
    HWND hwnd = reinterpret_cast<HWND>(SendMessageA(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    if (!hwnd) return nullptr;

    auto doc = std::make_unique<Document>();
    doc->kind = spec.kind;
    doc->record = std::move(roomRecord);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(doc.release()));
    for (const ControlSpec& control : layout.controls) {
        if (IsOmitted(spec, control.className)) continue;
        HWND child = CreateControl(hwnd, control.className, control.text, control.style, control.box,
                                   static_cast<int>(control.role));
        if (child) SetUpControl(child, control.role, spec.caption);
    }
    int x = kExtraGap;
    for (const std::string& cls : spec.extra) {
        const int y = contentBottom + kExtraGap;
        CreatePlainControl(hwnd, cls.c_str(), {x, y, x + kExtraWidth, y + kExtraHeight}, static_cast<int>(Role::Plain));
        x += kExtraWidth + kExtraGap;
    }
    SetWindowTextA(hwnd, spec.caption.c_str());
    return hwnd;
}

std::optional<WindowKind> DocumentKind(HWND hwnd) {
    char className[32] = {};
    GetClassNameA(hwnd, className, sizeof className);
    if (lstrcmpiA(className, kDocumentClass) != 0) return std::nullopt;
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    const Document* doc = process == GetCurrentProcessId() ? DocumentOf(hwnd) : nullptr;
    if (!doc) return std::nullopt;
    return doc->kind;
}

}  // namespace standin
