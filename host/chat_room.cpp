/*
 * Looks the room up afresh for each line and posts into its input box.
 */
#include "host/chat_room.h"

#include "host/chat_room_kinds.h"
#include "host/child_windows.h"
#include "host/document_windows.h"

namespace host {

HostWindow FindChatRoom() { return FindDocumentWindow(kinds::ChatRoom()); }

void SendChatLine(const std::wstring& text) {
    const HostWindow room = FindChatRoom();
    const HostWindow input = FindPart(room, kinds::room::kInput);
    if (!platform::SendSetText(input, text)) return;
    // 13 is the carriage return, the character Enter produces.
    platform::SendChar(input, 13);
}

}  // namespace host
