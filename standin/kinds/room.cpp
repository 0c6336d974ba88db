// A chat room: the view and the input box (both "RICHCNTL", the view first),
// the member list with the records behind it, and the send icon. A
// double-click on the list opens the selected member's window after the
// host's delay. Above the view a read-only notice line, "richcntlreadonly",
// logs what it is given to show. The test link test://room/NAME opens the
// room NAME, or brings it to the top when it is open; the host's three room
// links do the same, unless the room is full.
//
// Settings read:
//   room.full    names of rooms (as typed after a room link, commas
//                between) whose link brings the host's message box instead
//   room.delay   ms the host takes before a room link's room or box shows
#include "kinds/room.h"

#include <algorithm>
#include <string>

#include "kinds/chat.h"
#include "kinds/layout_styles.h"
#include "kinds/member.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/later.h"
#include "windows/member_memory.h"
#include "windows/message_box.h"

namespace standin {

extern const WindowKind kRoomWindow;

namespace {

std::string ListText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got = SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

// The host takes its time before the member window shows, so a caller has to
// wait for it; even with no delay it opens only after the double-click. A
// room closed meanwhile opens nothing.
void ScheduleMemberOpen(HWND room, HWND list) {
    const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    RunLater(Setup().openDelayMs, [name = ListText(list, selected)] { OpenMemberWindow(name); }, room);
}

bool RoomHook(Document& doc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg != kMsgListDoubleClick) return HandleChatMessage(doc, hwnd, msg, wp, lp, result);
    ScheduleMemberOpen(hwnd, reinterpret_cast<HWND>(lp));
    result = 0;
    return true;
}

void FillMembers(HWND list, const Document&) {
    for (const MemberEntry& member : Setup().members) {
        const LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(member.shown.c_str()));
        if (index >= 0) {
            SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(member.itemData));
        }
    }
}

void OpenLinkedRoom(const std::string& name) {
    if (name.empty()) return;
    if (HWND open = FindDocument(kRoomWindow, name)) {
        BringDocumentToTop(open);
    } else {
        OpenDocument(kRoomWindow.name, name);
    }
}

// A room link: the room, or the box saying it is full, after the host's
// delay (at once without one).
void EnterLinkedRoom(const std::string& name) {
    const std::vector<std::string> full = SettingList("room.full");
    auto enter = [name, isFull = std::find(full.begin(), full.end(), name) != full.end()] {
        if (isFull) {
            OpenMessageBox("The room \"" + name + "\" is full just now. Try another room or come back later.");
        } else {
            OpenLinkedRoom(name);
        }
    };
    const int delay = SettingNumber("room.delay", 0);
    if (delay > 0) {
        RunLater(delay, enter);
    } else {
        enter();
    }
}

std::string RoomCaptionOf(HWND list) { return WindowText(GetParent(list)); }

}  // namespace

bool JoinMember(HWND list, int index, const std::string& name) {
    const auto placed = PlaceMemberRecords({name});
    if (!placed || placed->empty()) return false;
    const LRESULT at =
        SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(name.c_str()));
    if (at < 0) return false;
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(placed->front().itemData));
    LogGroundTruth("chaos insert member " + RoomCaptionOf(list) + " " + std::to_string(at) + ": " + name);
    return true;
}

std::string LeaveMember(HWND list, int index) {
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    if (index < 0 || index >= count) return {};
    const std::string name = ListText(list, index);
    SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    LogGroundTruth("chaos remove member " + RoomCaptionOf(list) + " " + std::to_string(index) + ": " + name);
    return name;
}

static_assert(kSendId == kSendIconId, "the chat code asks for its send icon by this id");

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
        {"richcntlreadonly", "", kBox | ES_READONLY, {8, 4, 388, 24}},
    },
    {},
    RoomHook,
    true,
};

namespace kinds {
extern const KindDeclaration room;
const KindDeclaration room = {
    {&kRoomWindow},
    {
        // For tests and demos: a plain room.
        {"test://room/", OpenLinkedRoom},
        // The host's public rooms, rooms members made, and private rooms.
        {"host:rooms/public/", EnterLinkedRoom},
        {"host:rooms/member/", EnterLinkedRoom},
        {"host:rooms/private/", EnterLinkedRoom},
    },
    {},
    {},
    {
        {"chaos insert member ROOM INDEX: NAME", "the chaos put NAME in the member list of the room ROOM at INDEX "
                                                 "(from 0), with a record in memory behind it"},
        {"chaos remove member ROOM INDEX: NAME", "the chaos took entry INDEX, NAME, out of the room's member list"},
    },
};
}  // namespace kinds

}  // namespace standin
