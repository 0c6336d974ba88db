#include "chat_room.h"

#include <memory>
#include <utility>
#include <vector>

#include "controls.h"

namespace standin {
namespace {

constexpr const char* kChatRoomClass = "AOL Child";

enum class Role { View, Input, Members, SendIcon, Label };

// The room's controls, top of the z-order first. Both texts are "RICHCNTL":
// the view must come first, the input box second.
struct RoomControl {
    Role role;
    const char* className;
    const char* text;
    DWORD style;
    RECT box;
};

const RoomControl kRoomControls[] = {
    {Role::View, "RICHCNTL", "", WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, {8, 28, 388, 236}},
    // Multi-line so that the text set into it keeps every byte, line breaks
    // included; Enter is taken by the control class and sends the line.
    {Role::Input, "RICHCNTL", "", WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL, {8, 244, 324, 268}},
    {Role::Members, "_AOL_Listbox", "", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {396, 28, 536, 236}},
    {Role::SendIcon, "_AOL_Icon", "Send", BS_PUSHBUTTON | WS_TABSTOP, {336, 244, 388, 268}},
    {Role::Label, "_AOL_Static", "People here:", SS_LEFT, {396, 8, 536, 24}},
};

const char* const kOtherMembers[] = {"BlueHeron", "Marlowe22", "QuinceTart"};

struct ChatRoom {
    std::string screenName;
    RoomRecord record;
    HWND view = nullptr;
};

ChatRoom* RoomOf(HWND hwnd) { return reinterpret_cast<ChatRoom*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

bool IsOmitted(const RoomSpec& spec, const char* className) {
    for (const std::string& omitted : spec.omitted) {
        if (lstrcmpiA(omitted.c_str(), className) == 0) return true;
    }
    return false;
}

std::string TextOf(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const int got = GetWindowTextA(hwnd, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<size_t>(got > 0 ? got : 0));
}

void AppendToView(HWND view, const std::string& text) {
    if (!view) return;
    const int end = GetWindowTextLengthA(view);
    const std::string shown = (end > 0 ? "\r\n" : "") + text;
    SendMessageA(view, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageA(view, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
    SendMessageA(view, EM_SCROLLCARET, 0, 0);
}

// What the host does when a line is sent: the room receives it, shows it
// under the sender's screen name, and the box is emptied for the next one.
void SendLine(ChatRoom& room, HWND input) {
    const std::string line = TextOf(input);
    room.record.AppendLine(line);
    AppendToView(room.view, room.screenName + ": " + line);
    SetWindowTextA(input, "");
}

HWND FindInput(HWND room) {
    HWND view = FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
    return view ? FindWindowExA(room, view, "RICHCNTL", nullptr) : nullptr;
}

LRESULT CALLBACK ChatRoomProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case kMsgSendLine:
        if (ChatRoom* room = RoomOf(hwnd)) SendLine(*room, reinterpret_cast<HWND>(lp));
        return 0;
    case WM_COMMAND:
        if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) == static_cast<WORD>(Role::SendIcon)) {
            HWND input = FindInput(hwnd);
            if (ChatRoom* room = RoomOf(hwnd); room && input) SendLine(*room, input);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (HWND input = FindInput(hwnd)) SetFocus(input);
        break;
    case WM_NCDESTROY:
        delete RoomOf(hwnd);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefMDIChildProcA(hwnd, msg, wp, lp);
}

void FillMembers(HWND list, const std::string& screenName) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(screenName.c_str()));
    for (const char* name : kOtherMembers) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
}

}  // namespace

bool IsRoomControlClass(const std::string& className) {
    for (const RoomControl& control : kRoomControls) {
        if (lstrcmpiA(control.className, className.c_str()) == 0) return true;
    }
    return false;
}

bool RegisterChatRoomClass(HINSTANCE instance) {
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ChatRoomProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kChatRoomClass;
    return RegisterClassA(&wc) != 0;
}

HWND CreateChatRoom(HWND mdiClient, const RoomSpec& spec, const std::string& screenName, RoomRecord record) {
    MDICREATESTRUCTA mcs{};
    mcs.szClass = kChatRoomClass;
    mcs.szTitle = spec.caption.c_str();
    mcs.hOwner = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(mdiClient, GWLP_HINSTANCE));
    // Each room a step down and right of the one before, so that a room
    // under another still shows.
    int earlier = 0;
    for (HWND other = nullptr; (other = FindWindowExA(mdiClient, other, kChatRoomClass, nullptr)) != nullptr;) ++earlier;
    mcs.x = mcs.y = 24 * earlier;
    mcs.cx = 556;
    mcs.cy = 312;
    HWND hwnd = reinterpret_cast<HWND>(SendMessageA(mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    if (!hwnd) return nullptr;

    auto room = std::make_unique<ChatRoom>();
    room->screenName = screenName;
    room->record = std::move(record);
    for (const RoomControl& control : kRoomControls) {
        if (IsOmitted(spec, control.className)) continue;
        HWND child = CreateControl(hwnd, control.className, control.text, control.style, control.box,
                                   static_cast<int>(control.role));
        switch (control.role) {
        case Role::View: room->view = child; break;
        case Role::Input: SendMessageA(child, EM_LIMITTEXT, 0, 0); break;
        case Role::Members: FillMembers(child, screenName); break;
        default: break;
        }
    }
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(room.release()));
    return hwnd;
}

}  // namespace standin
