#include "host/chat_room.h"

#include "host/classes.h"
#include "host/document_windows.h"
#include "host/window_kinds.h"

namespace host {

HostWindow FindChatRoom() { return FindDocumentWindow(kinds::ChatRoom()); }

void SendChatLine(const std::wstring& text) {
    const HostWindow room = FindChatRoom();
    const HostWindow view = platform::FindChildWindow(room, 0, cls::kRichText);
    const HostWindow input = platform::FindChildWindow(room, view, cls::kRichText);
    if (!platform::SendSetText(input, text)) return;
    platform::SendChar(input, 13);
}

}  // namespace host
