#pragma once
// Chatting in a room or an instant message window: the line typed into the
// input box is sent, shown in the view under the sender's screen name, and
// the box is emptied for the next one. Enter in the box or a click on the
// send icon sends it.
#include <windows.h>

#include "windows/window_kind.h"

namespace standin {

// The control id of a chat's send icon.
inline constexpr int kSendIconId = 5;

// The chat part of a kind's hook: sending, and the focus going to the box.
bool HandleChatMessage(Document& document, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// Set-up of a chat's input box: it takes text of any length.
void SetUpChatInput(HWND input, const Document& document);

}  // namespace standin
