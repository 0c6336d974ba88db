#pragma once
// A chat room: an MDI child holding the chat view, the input box, the member
// list, a send icon and a label, in that z-order.
#include <windows.h>

#include <string>

#include "record.h"
#include "scenario.h"

namespace standin {

// True for a class that a room holds and a scenario may leave out.
bool IsRoomControlClass(const std::string& className);

bool RegisterChatRoomClass(HINSTANCE instance);

// Opens a room in the MDI client; the room keeps its record and writes every
// line it is sent to it. Returns 0 when the window could not be made.
HWND CreateChatRoom(HWND mdiClient, const RoomSpec& spec, const std::string& screenName, RoomRecord record);

}  // namespace standin
