// A chat room: the view and the input box (both "RICHCNTL", the view first),
// the member list with the records behind it, and the send icon. A
// double-click on the list opens the selected member's window after the
// host's delay.
#include <map>
#include <memory>
#include <string>

#include "chat.h"
#include "controls.h"
#include "document.h"
#include "kinds/layout_styles.h"
#include "kinds/member.h"

namespace standin {
namespace {

// Posted to a room to open a member window at once; wParam is the open's id.
constexpr UINT kMsgOpenNow = WM_APP + 3;

struct RoomState : KindState {
    // Member windows still to open, by timer id: the name selected when the
    // list was double-clicked.
    std::map<UINT_PTR, std::string> pendingOpens;
    UINT_PTR nextOpenId = 1;
};

RoomState& StateOf(Document& doc) { return static_cast<RoomState&>(*doc.state); }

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
void ScheduleMemberOpen(HWND hwnd, RoomState& room, HWND list) {
    const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    const UINT_PTR id = room.nextOpenId++;
    room.pendingOpens[id] = ListText(list, selected);
    if (Setup().openDelayMs > 0) {
        SetTimer(hwnd, id, static_cast<UINT>(Setup().openDelayMs), nullptr);
    } else {
        PostMessageA(hwnd, kMsgOpenNow, id, 0);
    }
}

void OpenPendingMember(HWND hwnd, RoomState& room, UINT_PTR id) {
    KillTimer(hwnd, id);
    const auto pending = room.pendingOpens.find(id);
    if (pending == room.pendingOpens.end()) return;
    const std::string name = std::move(pending->second);
    room.pendingOpens.erase(pending);
    OpenMemberWindow(GetParent(hwnd), name);
}

bool RoomHook(Document& doc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    switch (msg) {
    case kMsgListDoubleClick:
        ScheduleMemberOpen(hwnd, StateOf(doc), reinterpret_cast<HWND>(lp));
        result = 0;
        return true;
    case WM_TIMER:
    case kMsgOpenNow:
        OpenPendingMember(hwnd, StateOf(doc), wp);
        result = 0;
        return true;
    default:
        return HandleChatMessage(doc, hwnd, msg, wp, lp, result);
    }
}

void FillMembers(HWND list, const Document&) {
    for (const MemberEntry& member : Setup().members) {
        const LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(member.shown.c_str()));
        if (index >= 0) {
            SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(member.itemData));
        }
    }
}

std::unique_ptr<KindState> NewRoomState() { return std::make_unique<RoomState>(); }

}  // namespace

static_assert(kSendId == kSendIconId, "the chat code asks for its send icon by this id");

extern const WindowKind kRoomWindow;
const WindowKind kRoomWindow = {
    "room",
    {556, 312},
    {
        {"RICHCNTL", "", kChatView, {8, 28, 388, 236}, kViewId},
        {"RICHCNTL", "", kChatInput, {8, 244, 324, 268}, kInputId, SetUpChatInput},
        {"_AOL_Listbox", "", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {396, 28, 536, 236}, kMembersId,
         FillMembers},
        {"_AOL_Icon", "Send", kIcon, {336, 244, 388, 268}, kSendId},
        {"_AOL_Static", "People here:", kLabel, {396, 8, 536, 24}},
    },
    {},
    RoomHook,
    true,
    NewRoomState,
};

}  // namespace standin
