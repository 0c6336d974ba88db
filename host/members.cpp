#include "host/members.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>

#include "host/chat_room.h"
#include "host/chat_room_kinds.h"
#include "host/child_windows.h"
#include "host/document_windows.h"
#include "host/members_kinds.h"
#include "host/screen_name.h"
#include "platform/host/message.h"
#include "platform/system/ansi.h"
#include "text/case.h"
#include "util/wait.h"

namespace host {
namespace {

using namespace platform::msg;

constexpr std::uint32_t kRecordPointerOffset = 24;
constexpr std::uint32_t kNameOffset = 6;

HostWindow MemberListOf(HostWindow room) { return FindPart(room, kinds::room::kMemberList); }

// The name of entry `index`, or nothing when the list has gone or stopped
// answering: then the entries after it cannot be read either, and a name read
// from a host that has gone is no name of its.
std::optional<std::wstring> TryReadMemberName(HostWindow list, const platform::HostProcess& process, int index) {
    // The host's addresses are 32-bit; so is the arithmetic on them.
    const auto data = platform::TrySendHostMessage(list, kLbGetItemData, static_cast<std::uintptr_t>(index));
    if (!data) return std::nullopt;
    const auto record = static_cast<std::uint32_t>(*data);
    unsigned char pointer[4] = {};
    bool read = process.Read(record + kRecordPointerOffset, pointer, sizeof pointer);
    const std::uint32_t names = pointer[0] | pointer[1] << 8 | pointer[2] << 16 | static_cast<std::uint32_t>(pointer[3]) << 24;
    char name[kMemberNameBytes] = {};
    read = process.Read(names + kNameOffset, name, sizeof name) && read;
    // A record that leads nowhere is an entry with an empty name; a host
    // that ended meanwhile has no entries left.
    if (!read && !Answers(list)) return std::nullopt;
    return DecodeMemberName(name);
}

// The walk that reading names shares. `visit` gets each entry's index and
// name and returns false to stop. Says whether a room was open and the
// host's process could be read; nothing is visited otherwise.
enum class Walk { NoRoom, NoProcess, Done };

Walk WalkMembers(const std::function<bool(int, const std::wstring&)>& visit) {
    const HostWindow room = FindChatRoom();
    if (room == 0) return Walk::NoRoom;
    const HostWindow list = MemberListOf(room);
    const platform::HostProcess process = platform::HostProcess::Open(platform::WindowProcessId(list));
    if (!process) return Walk::NoProcess;
    const auto n = static_cast<int>(platform::TrySendHostMessage(list, kLbGetCount).value_or(0));
    for (int i = 0; i < n; ++i) {
        const std::optional<std::wstring> name = TryReadMemberName(list, process, i);
        if (!name || !visit(i, *name)) break;
    }
    return Walk::Done;
}

Walk AppendMembers(util::ListControl& list, bool include_self) {
    return WalkMembers([&](int, const std::wstring& name) {
        if (include_self || name != GetScreenName()) list.Add(name);
        return true;
    });
}

}  // namespace

std::wstring DecodeMemberName(const char (&bytes)[kMemberNameBytes]) {
    const void* zero = std::memchr(bytes, 0, kMemberNameBytes);
    const std::size_t length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : kMemberNameBytes;
    return platform::FromAnsi(bytes, length);
}

std::wstring ReadMemberName(HostWindow list, const platform::HostProcess& process, int index) {
    return TryReadMemberName(list, process, index).value_or(std::wstring());
}

int CountRoomMembers() {
    const HostWindow room = FindChatRoom();
    if (room == 0) return 0;
    return static_cast<int>(platform::TrySendHostMessage(MemberListOf(room), kLbGetCount).value_or(0));
}

void ListRoomMembers(util::ListControl& list, bool include_self) { AppendMembers(list, include_self); }

void ListRoomMembersInCombo(util::ComboControl& combo, bool include_self) {
    if (AppendMembers(combo, include_self) == Walk::NoRoom) return;
    if (combo.Count() > 0) combo.SetDisplayedText(combo.ItemText(0));
}

void IgnoreMember(const std::wstring& name) {
    const std::wstring wanted = text::LowerText(name);
    int found = -1;
    WalkMembers([&](int index, const std::wstring& member) {
        if (text::LowerText(member) == wanted && member != GetScreenName()) {
            found = index;
            return false;
        }
        return true;
    });
    if (found < 0) return;
    IgnoreMemberAt(found);
    util::RunPendingEvents();
}

HostWindow FindMemberWindow() { return FindDocumentWindow(kinds::Member()); }

void IgnoreMemberAt(int index) {
    // A negative index would clear the list's selection, and the host would
    // open no window to wait for.
    if (index < 0 || index > CountRoomMembers() - 1) return;
    const HostWindow list = MemberListOf(FindChatRoom());
    // A list that does not answer is as good as gone: the double-click would
    // reach it in its own time and open whatever it then has selected.
    if (!platform::TrySendHostMessage(list, kLbSetCurSel, static_cast<std::uintptr_t>(index))) return;
    platform::PostHostMessage(list, kLButtonDblClk);

    // A list that stops answering will open nothing.
    HostWindow member = 0;
    util::WaitUntil([&member, list] { return (member = FindMemberWindow()) != 0 || !Answers(list); });
    if (member == 0) return;
    util::RunPendingEvents();
    const HostWindow checkbox = FindPart(member, kinds::member::kIgnore);
    util::RunPendingEvents();

    // The box toggles with each click and the host takes posted clicks in
    // its own time, however late: a second click could land after the first
    // had ticked the box and untick it. So the box is clicked only when it
    // reads unticked, once, and then watched until the click shows. A box
    // that does not answer ends the watch.
    auto state = [checkbox] { return platform::TrySendHostMessage(checkbox, kBmGetCheck); };
    bool answering = true;
    const auto first = state();
    if (!first) {
        answering = false;
    } else if (*first == 0) {
        platform::PostHostMessage(checkbox, kLButtonDown);
        util::RunPendingEvents();
        platform::PostHostMessage(checkbox, kLButtonUp);
        util::RunPendingEvents();
        util::WaitUntil([&] {
            const auto now = state();
            answering = now.has_value();
            return !answering || *now != 0;
        });
    }

    util::RunPendingEvents();
    platform::PostHostMessage(member, kClose);
    // Until the host has closed it, the window would be found again by the
    // next call's wait for the member window it asks for. A host that does
    // not answer will not close it soon either.
    if (answering) util::WaitUntil([member] { return !platform::WindowExists(member) || !Answers(member); });
}

}  // namespace host
