#include "host/chat_room.h"

#include "host/document_windows.h"

namespace host {
namespace {

bool IsChatRoom(HostWindow candidate) {
    // All four are looked up, then tested together.
    const HostWindow rich = platform::FindChildWindow(candidate, 0, "RICHCNTL");
    const HostWindow list = platform::FindChildWindow(candidate, 0, "_AOL_Listbox");
    const HostWindow icon = platform::FindChildWindow(candidate, 0, "_AOL_Icon");
    const HostWindow label = platform::FindChildWindow(candidate, 0, "_AOL_Static");
    return rich != 0 && list != 0 && icon != 0 && label != 0;
}

}  // namespace

HostWindow FindChatRoom() { return FindDocumentWindow(IsChatRoom); }

void SendChatLine(const std::wstring& text) {
    const HostWindow room = FindChatRoom();
    const HostWindow view = platform::FindChildWindow(room, 0, "RICHCNTL");
    const HostWindow input = platform::FindChildWindow(room, view, "RICHCNTL");
    platform::SendSetText(input, text);
    platform::SendChar(input, 13);
}

}  // namespace host
