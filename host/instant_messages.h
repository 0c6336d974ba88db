#pragma once
// The host's instant messages: sending one, asking whether a member can
// receive one, switching them on and off, and reading from and replying in
// the instant-message window that is open.
#include <string>

#include "platform/host/window.h"

namespace host {

using HostWindow = platform::HostWindow;

// The first document window whose caption holds "Instant Message" first at
// position 1, 2 or 3.
HostWindow FindImWindow();

// The first document window captioned "Send Instant Message", or 0.
HostWindow FindSendImWindow();

// Both routines below work only on what they opened: the Send Instant
// Message window that was not open before the call, and a message box of
// the host's process that was not open before their click. A window or box
// the user or another program had open is never filled, pressed or closed.

// Opens the Send Instant Message window for `name`, puts `message` in it
// and sends it, then waits until that window has gone or the host's message
// box shows: the box is pressed with its first button and the window
// closed. Each wait ends after the library's wait limit, and the routine
// then gives up closing nothing. A message the window did not take is not
// sent.
void SendIm(const std::wstring& name, const std::wstring& message);

// Asks the host, through the Send Instant Message window for `name`,
// whether the member can receive instant messages: true when the host's
// answer says "is online and able to receive". The answer box is pressed
// with OK and the window closed. Each wait ends after the library's wait
// limit, which answers false; the window is closed all the same (also when
// it never got ready or no answer came), and so is a box that shows no
// answer in time.
bool IsMemberOnline(const std::wstring& name);

// Instant messages on or off for everyone, or for one screen name: SendIm
// to the host's switch addresses with the text "=)".
void ImsOn();
void ImsOff();
void ImsOnFor(const std::wstring& name);
void ImsOffFor(const std::wstring& name);

// The whole conversation of the open instant-message window; "" with none.
std::wstring GetImText();
// Who that window is with: its caption after the first colon and the space
// behind it; "" with no window or no colon.
std::wstring GetImSender();
// The last message of that window's conversation (host/im_text.h).
std::wstring GetLastImMessage();
// Puts `text` in that window's reply box and sends it; nothing without a
// window, and no send when the box did not take the text.
void SendImReply(const std::wstring& text);

}  // namespace host
