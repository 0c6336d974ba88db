#pragma once
// Which of our windows another program has been working on lately: the
// document windows (and top-level windows) its messages went to, for the
// chaos to prefer.
#include <windows.h>

#include <vector>

namespace standin {

// Notes that a message from another program reached the window.
void NoteWorkedOn(HWND window);

// The documents (and top-level windows) that got a message from another
// program within the last `withinMs`, still open, latest first.
std::vector<HWND> WorkedOnLately(DWORD withinMs);

}  // namespace standin
