#pragma once
// Chatting in a room or an instant message window: the line typed into the
// input box is sent, shown in the view under the sender's screen name, and
// the box is emptied for the next one.
#include <windows.h>

#include <string>

#include "record.h"

namespace standin {

// The window's input box: its second "RICHCNTL"; 0 when it has none.
HWND FindChatInput(HWND window);

// Sends the box's line; a room's record takes it byte for byte.
void SendTypedLine(HWND window, HWND input, const std::string& screenName, RecordFile& record);

}  // namespace standin
