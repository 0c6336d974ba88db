#pragma once
// Going into a chat room by name through the host's room links, waiting
// until the room or the host's refusal shows, and a notice in the chat view
// of the frontmost window.
#include <string>

namespace host {

// Open the room `name` through the room link of its kind (public rooms,
// rooms members made, private rooms), the name appended as given. They do
// not wait: WaitForRoom does. Each notes the windows open before it acts,
// for the WaitForRoom that follows.
void EnterRoomA(const std::wstring& name);
void EnterRoomB(const std::wstring& name);
void EnterRoomC(const std::wstring& name);

// Normalises `name` (spaces removed, lower case), stores that back and
// returns it; then waits, letting events run, until the open chat room's
// caption normalised the same way is that name, or the host's message box
// with an "OK" button shows; a box is then pressed with its OK button until
// it has gone. Each of the two waits ends after the library's wait limit.
// Only a box of the host's process that was not open before the last room
// entry counts (or, with no entry since the last wait, before this call):
// a box the user or another program had open neither ends the wait nor is
// pressed.
std::wstring WaitForRoom(std::wstring& name);

// Empties the "richcntlreadonly" view of the frontmost document window,
// whatever that window is, and writes the owner line into it. Only the
// user's own window shows it; nothing goes to the room.
void ShowRoomOwnerNotice();

}  // namespace host
