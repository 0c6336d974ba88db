/*
 * zandorhost.h: the C interface of zandorhost.dll, which drives the host's
 * windows from any language that can call a DLL. C89 and C++.
 *
 * Every routine is __stdcall (WINAPI) and exported under its plain name.
 * A routine that takes or gives a text has two forms: W takes and gives
 * UTF-16 (wchar_t), A the ANSI code page; with UNICODE defined, the name
 * without a suffix is the W form.
 *
 * Arguments: a text is zero-terminated and must not be NULL. A list of
 * texts is one text with the items joined by "\r\n" (a lone "\n" ends an
 * item too). A flag is 0 for false, anything else for true. Numbers are
 * 32-bit. A window is an HWND, of the host's or of the caller's.
 *
 * Results: a routine that gives a text writes it into the caller's buffer
 * of `size` characters (bytes in the A form), at most size - 1 of them and a
 * terminating zero, never half a character, and returns the length the
 * whole text needs without the zero: with size 0 (buffer may be NULL) it
 * only tells the length; when the result is size or more, ask again with a
 * buffer of result + 1 (zhLastResult gives the same text again without
 * acting on the host twice). A list of texts comes back as one text, the
 * items joined by "\r\n". A routine without a result returns nonzero when
 * it was done. A flag comes back as 1 or 0, a window as an HWND or NULL.
 *
 * Why a call gave nothing: zhLastStatus() right after it, per thread.
 * A W text the host's ANSI code page cannot hold is refused with
 * ZH_BAD_ARGUMENT before anything is sent; zhLastBadCharacter names the
 * character. The A forms give "?" for a character of a result that the
 * code page cannot hold; the W forms lose nothing.
 *
 * Every wait for the host ends after the wait limit and every message to it
 * after the send limit (zhSetWaitLimit, zhSetSendLimit): no call hangs on a
 * host that hangs. Call the routines from one thread that runs a message
 * loop (or none at all): while a routine waits, that thread's own window
 * messages are handled.
 */
#ifndef ZANDORHOST_H
#define ZANDORHOST_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifndef ZHAPI
#define ZHAPI __declspec(dllimport)
#endif

/* What zhLastStatus gives. */
#define ZH_DONE 0         /* done, or true */
#define ZH_NOTHING 1      /* false, not found, or nothing read */
#define ZH_BAD_ARGUMENT 2 /* an argument was refused; nothing was done */
#define ZH_NO_ANSWER 3    /* the host did not answer within the limits */
#define ZH_FAILED 4       /* the library could not finish (out of memory) */

/* ---- chat ---- */

/* zhFindChatRoom: The open chat room window, or 0. Waits: Nothing: it returns once the host has
  taken its messages, each bounded by the send limit. Trouble: Host missing or no such window: 0
  (status not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindChatRoom(void);

/* zhSendChatLine: Posts one line into the open chat room. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or its window not
  open: does nothing (status not found). Hung: each message gives up after the send limit (status no
  answer). */
ZHAPI int WINAPI zhSendChatLineW(LPCWSTR text);
ZHAPI int WINAPI zhSendChatLineA(LPCSTR text);
#ifdef UNICODE
#define zhSendChatLine zhSendChatLineW
#else
#define zhSendChatLine zhSendChatLineA
#endif

/* zhSendChatLines: Posts a multi-line text into the chat room line by line: lines of 3 characters
  or fewer are skipped, longer ones cut at 92. Waits: A 1 s pause after each posted line; each
  message bounded by the send limit. Trouble: Host missing or its window not open: does nothing
  (status not found). Hung: each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhSendChatLinesW(LPCWSTR text);
ZHAPI int WINAPI zhSendChatLinesA(LPCSTR text);
#ifdef UNICODE
#define zhSendChatLines zhSendChatLinesW
#else
#define zhSendChatLines zhSendChatLinesA
#endif

/* zhIndentLines: The text with one space in front of every line. Waits: Nothing: it does not reach
  the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhIndentLinesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhIndentLinesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhIndentLines zhIndentLinesW
#else
#define zhIndentLines zhIndentLinesA
#endif

/* zhUnindentLines: The text with the first character of every line removed. Waits: Nothing: it does
  not reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUnindentLinesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUnindentLinesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUnindentLines zhUnindentLinesW
#else
#define zhUnindentLines zhUnindentLinesA
#endif

/* zhDoubleLettersPerLine: The text with every character doubled, line by line. Waits: Nothing: it
  does not reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhDoubleLettersPerLineW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhDoubleLettersPerLineA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhDoubleLettersPerLine zhDoubleLettersPerLineW
#else
#define zhDoubleLettersPerLine zhDoubleLettersPerLineA
#endif

/* ---- rooms ---- */

/* zhOpenKeyword: Opens a keyword or one of the host's links through its keyword box. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or its window not open: does nothing (status not found). Hung: each message gives up
  after the send limit (status no answer). */
ZHAPI int WINAPI zhOpenKeywordW(LPCWSTR keyword);
ZHAPI int WINAPI zhOpenKeywordA(LPCSTR keyword);
#ifdef UNICODE
#define zhOpenKeyword zhOpenKeywordW
#else
#define zhOpenKeyword zhOpenKeywordA
#endif

/* zhEnterRoomA: Asks the host for a public room by name; wait-for-room waits for it. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or its window not open: does nothing (status not found). Hung: each message gives up
  after the send limit (status no answer). */
ZHAPI int WINAPI zhEnterRoomAW(LPCWSTR room);
ZHAPI int WINAPI zhEnterRoomAA(LPCSTR room);
#ifdef UNICODE
#define zhEnterRoomA zhEnterRoomAW
#else
#define zhEnterRoomA zhEnterRoomAA
#endif

/* zhEnterRoomB: Asks the host for a member room by name. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or its window not
  open: does nothing (status not found). Hung: each message gives up after the send limit (status no
  answer). */
ZHAPI int WINAPI zhEnterRoomBW(LPCWSTR room);
ZHAPI int WINAPI zhEnterRoomBA(LPCSTR room);
#ifdef UNICODE
#define zhEnterRoomB zhEnterRoomBW
#else
#define zhEnterRoomB zhEnterRoomBA
#endif

/* zhEnterRoomC: Asks the host for a private room by name. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or its window not
  open: does nothing (status not found). Hung: each message gives up after the send limit (status no
  answer). */
ZHAPI int WINAPI zhEnterRoomCW(LPCWSTR room);
ZHAPI int WINAPI zhEnterRoomCA(LPCSTR room);
#ifdef UNICODE
#define zhEnterRoomC zhEnterRoomCW
#else
#define zhEnterRoomC zhEnterRoomCA
#endif

/* zhWaitForRoom: Waits until the chat room shows the named room or the host answers with its
  message box (then dismissed); gives the name without spaces, in lower case. Waits: The room's
  caption or the host's message box, then the box to close; each wait ends after the wait limit.
  Trouble: Host missing or the room never shows: gives the normalised name after the wait limit
  (status done). Hung: each look gives up after the send limit. */
ZHAPI int WINAPI zhWaitForRoomW(LPCWSTR room, LPWSTR buffer, int size);
ZHAPI int WINAPI zhWaitForRoomA(LPCSTR room, LPSTR buffer, int size);
#ifdef UNICODE
#define zhWaitForRoom zhWaitForRoomW
#else
#define zhWaitForRoom zhWaitForRoomA
#endif

/* zhShowRoomOwnerNotice: Writes the owner line into the chat view of the frontmost host window
  (seen by the user alone). Waits: Nothing: it returns once the host has taken its messages, each
  bounded by the send limit. Trouble: Host missing or its window not open: does nothing (status not
  found). Hung: each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhShowRoomOwnerNotice(void);

/* ---- members ---- */

/* zhGetScreenName: The signed-on screen name, or the empty text. Waits: Nothing: it returns once
  the host has taken its messages, each bounded by the send limit. Trouble: Host missing or nothing
  to read: the empty text (status not found). Hung: the empty text once the send limit runs out
  (status no answer). */
ZHAPI int WINAPI zhGetScreenNameW(LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetScreenNameA(LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetScreenName zhGetScreenNameW
#else
#define zhGetScreenName zhGetScreenNameA
#endif

/* zhCountRoomMembers: The number of entries in the chat room's member list; 0 without a chat room.
  Waits: Nothing: it returns once the host has taken its messages, each bounded by the send limit.
  Trouble: Host missing or the list not open: 0. Hung: 0 once the send limit runs out (status no
  answer). */
ZHAPI int WINAPI zhCountRoomMembers(void);

/* zhListRoomMembers: The names in the chat room's member list, read from the host's memory; the
  user's own name only when asked. Waits: Nothing: it returns once the host has taken its messages,
  each bounded by the send limit. Trouble: Host missing or the list not open: no items (status not
  found). Hung: the items read before the send limit ran out (status no answer). An item the host
  will not give reads as empty. */
ZHAPI int WINAPI zhListRoomMembersW(int include_self, LPWSTR buffer, int size);
ZHAPI int WINAPI zhListRoomMembersA(int include_self, LPSTR buffer, int size);
#ifdef UNICODE
#define zhListRoomMembers zhListRoomMembersW
#else
#define zhListRoomMembers zhListRoomMembersA
#endif

/* zhListRoomMembersInCombo: Appends the member names to the caller's combo box and shows its first
  item. Waits: Nothing: it returns once the host has taken its messages, each bounded by the send
  limit. Trouble: Host missing or its window not open: does nothing (status not found). Hung: each
  message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhListRoomMembersInCombo(HWND combo, int include_self);

/* zhIgnoreMember: Ignores the member of that name (any letter case), never the user. Waits: The
  member's window, then its checkbox to tick; each wait ends after the wait limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhIgnoreMemberW(LPCWSTR name);
ZHAPI int WINAPI zhIgnoreMemberA(LPCSTR name);
#ifdef UNICODE
#define zhIgnoreMember zhIgnoreMemberW
#else
#define zhIgnoreMember zhIgnoreMemberA
#endif

/* zhIgnoreMemberAt: Ignores the member at that 0-based place in the member list. Waits: The
  member's window, then its checkbox to tick; each wait ends after the wait limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhIgnoreMemberAt(int index);

/* zhFindMemberWindow: The open window of a chat member, or 0. Waits: Nothing: it returns once the
  host has taken its messages, each bounded by the send limit. Trouble: Host missing or no such
  window: 0 (status not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindMemberWindow(void);

/* ---- im ---- */

/* zhFindImWindow: The open instant-message window, or 0. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or no such window: 0
  (status not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindImWindow(void);

/* zhSendIm: Sends an instant message to a screen name; a message box the host answers with is
  dismissed. Waits: The send window to open, then it to close or a message box; each wait ends after
  the wait limit. Trouble: Host missing or its window not open: does nothing (status not found).
  Hung: each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhSendImW(LPCWSTR name, LPCWSTR message);
ZHAPI int WINAPI zhSendImA(LPCSTR name, LPCSTR message);
#ifdef UNICODE
#define zhSendIm zhSendImW
#else
#define zhSendIm zhSendImA
#endif

/* zhIsMemberOnline: Whether the host says the member can receive instant messages now. Waits: The
  send window, then the host's answer; each wait ends after the wait limit. Trouble: Host missing or
  no answer within the wait limit: false (status not found, or no answer when hung). An answer of
  another wording: false. */
ZHAPI int WINAPI zhIsMemberOnlineW(LPCWSTR name);
ZHAPI int WINAPI zhIsMemberOnlineA(LPCSTR name);
#ifdef UNICODE
#define zhIsMemberOnline zhIsMemberOnlineW
#else
#define zhIsMemberOnline zhIsMemberOnlineA
#endif

/* zhImsOn: Switches instant messages on for everyone. Waits: As send-im. Trouble: Host missing or
  its window not open: does nothing (status not found). Hung: each message gives up after the send
  limit (status no answer). */
ZHAPI int WINAPI zhImsOn(void);

/* zhImsOff: Switches instant messages off for everyone. Waits: As send-im. Trouble: Host missing or
  its window not open: does nothing (status not found). Hung: each message gives up after the send
  limit (status no answer). */
ZHAPI int WINAPI zhImsOff(void);

/* zhImsOnFor: Switches instant messages on for one screen name. Waits: As send-im. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhImsOnForW(LPCWSTR name);
ZHAPI int WINAPI zhImsOnForA(LPCSTR name);
#ifdef UNICODE
#define zhImsOnFor zhImsOnForW
#else
#define zhImsOnFor zhImsOnForA
#endif

/* zhImsOffFor: Switches instant messages off for one screen name. Waits: As send-im. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhImsOffForW(LPCWSTR name);
ZHAPI int WINAPI zhImsOffForA(LPCSTR name);
#ifdef UNICODE
#define zhImsOffFor zhImsOffForW
#else
#define zhImsOffFor zhImsOffForA
#endif

/* zhGetImText: The whole conversation of the open instant-message window. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or nothing to read: the empty text (status not found). Hung: the empty text once the send
  limit runs out (status no answer). */
ZHAPI int WINAPI zhGetImTextW(LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetImTextA(LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetImText zhGetImTextW
#else
#define zhGetImText zhGetImTextA
#endif

/* zhGetImSender: The screen name in the open instant-message window's caption. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or nothing to read: the empty text (status not found). Hung: the empty text once the send
  limit runs out (status no answer). */
ZHAPI int WINAPI zhGetImSenderW(LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetImSenderA(LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetImSender zhGetImSenderW
#else
#define zhGetImSender zhGetImSenderA
#endif

/* zhGetLastImMessage: The last message of the open instant-message window's conversation. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or nothing to read: the empty text (status not found). Hung: the empty text once the
  send limit runs out (status no answer). */
ZHAPI int WINAPI zhGetLastImMessageW(LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetLastImMessageA(LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetLastImMessage zhGetLastImMessageW
#else
#define zhGetLastImMessage zhGetLastImMessageA
#endif

/* zhSendImReply: Answers in the open instant-message window. Waits: Nothing: it returns once the
  host has taken its messages, each bounded by the send limit. Trouble: Host missing or its window
  not open: does nothing (status not found). Hung: each message gives up after the send limit
  (status no answer). */
ZHAPI int WINAPI zhSendImReplyW(LPCWSTR text);
ZHAPI int WINAPI zhSendImReplyA(LPCSTR text);
#ifdef UNICODE
#define zhSendImReply zhSendImReplyW
#else
#define zhSendImReply zhSendImReplyA
#endif

/* ---- mail ---- */

/* zhFindMailbox: The open mailbox window, or 0. Waits: Nothing: it returns once the host has taken
  its messages, each bounded by the send limit. Trouble: Host missing or no such window: 0 (status
  not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindMailbox(void);

/* zhFindSavedMailWindow: The open saved-mail window, or 0. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or no such window: 0
  (status not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindSavedMailWindow(void);

/* zhFindSendNowWindow: An open mail compose window, or 0. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or no such window: 0
  (status not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindSendNowWindow(void);

/* zhFindReadMailWindow: An open window that shows one received mail, or 0. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or no such window: 0 (status not found). Hung: 0 once the send limit runs out (status no
  answer). */
ZHAPI HWND WINAPI zhFindReadMailWindow(void);

/* zhFindErrorWindow: The host's open mail Error window, or 0. Waits: Nothing: it returns once the
  host has taken its messages, each bounded by the send limit. Trouble: Host missing or no such
  window: 0 (status not found). Hung: 0 once the send limit runs out (status no answer). */
ZHAPI HWND WINAPI zhFindErrorWindow(void);

/* zhCloseMailWindows: Closes every compose and read-mail window, answering the host's question with
  No. Waits: Each window to close; the wait ends after the wait limit. Trouble: Host missing or its
  window not open: does nothing (status not found). Hung: each message gives up after the send limit
  (status no answer). */
ZHAPI int WINAPI zhCloseMailWindows(void);

/* zhCountMailPage1: The number of entries on the mailbox's first page. Waits: Nothing: it returns
  once the host has taken its messages, each bounded by the send limit. Trouble: Host missing or the
  list not open: 0. Hung: 0 once the send limit runs out (status no answer). */
ZHAPI int WINAPI zhCountMailPage1(void);

/* zhCountMailPage2: The number of entries on the mailbox's second page. Waits: Nothing: it returns
  once the host has taken its messages, each bounded by the send limit. Trouble: Host missing or the
  list not open: 0. Hung: 0 once the send limit runs out (status no answer). */
ZHAPI int WINAPI zhCountMailPage2(void);

/* zhCountMailPage3: The number of entries on the mailbox's third page. Waits: Nothing: it returns
  once the host has taken its messages, each bounded by the send limit. Trouble: Host missing or the
  list not open: 0. Hung: 0 once the send limit runs out (status no answer). */
ZHAPI int WINAPI zhCountMailPage3(void);

/* zhCountSavedMail: The number of entries in the saved-mail window. Waits: Nothing: it returns once
  the host has taken its messages, each bounded by the send limit. Trouble: Host missing or the list
  not open: 0. Hung: 0 once the send limit runs out (status no answer). */
ZHAPI int WINAPI zhCountSavedMail(void);

/* zhOpenMailPage1: Opens the entry at that 0-based place on the mailbox's first page. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or its window not open: does nothing (status not found). Hung: each message gives up
  after the send limit (status no answer). */
ZHAPI int WINAPI zhOpenMailPage1(int index);

/* zhOpenMailPage2: Opens the entry at that place on the mailbox's second page. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhOpenMailPage2(int index);

/* zhOpenMailPage3: Opens the entry at that place on the mailbox's third page. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhOpenMailPage3(int index);

/* zhOpenSavedMail: Opens the entry at that place in the saved-mail window. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhOpenSavedMail(int index);

/* zhListMailPage1: The subjects on the mailbox's first page, in order. Waits: Nothing: it returns
  once the host has taken its messages, each bounded by the send limit. Trouble: Host missing or the
  list not open: no items (status not found). Hung: the items read before the send limit ran out
  (status no answer). An item the host will not give reads as empty. */
ZHAPI int WINAPI zhListMailPage1W(LPWSTR buffer, int size);
ZHAPI int WINAPI zhListMailPage1A(LPSTR buffer, int size);
#ifdef UNICODE
#define zhListMailPage1 zhListMailPage1W
#else
#define zhListMailPage1 zhListMailPage1A
#endif

/* zhListMailPage2: The subjects on the mailbox's second page. Waits: Nothing: it returns once the
  host has taken its messages, each bounded by the send limit. Trouble: Host missing or the list not
  open: no items (status not found). Hung: the items read before the send limit ran out (status no
  answer). An item the host will not give reads as empty. */
ZHAPI int WINAPI zhListMailPage2W(LPWSTR buffer, int size);
ZHAPI int WINAPI zhListMailPage2A(LPSTR buffer, int size);
#ifdef UNICODE
#define zhListMailPage2 zhListMailPage2W
#else
#define zhListMailPage2 zhListMailPage2A
#endif

/* zhListMailPage3: The subjects on the mailbox's third page. Waits: Nothing: it returns once the
  host has taken its messages, each bounded by the send limit. Trouble: Host missing or the list not
  open: no items (status not found). Hung: the items read before the send limit ran out (status no
  answer). An item the host will not give reads as empty. */
ZHAPI int WINAPI zhListMailPage3W(LPWSTR buffer, int size);
ZHAPI int WINAPI zhListMailPage3A(LPSTR buffer, int size);
#ifdef UNICODE
#define zhListMailPage3 zhListMailPage3W
#else
#define zhListMailPage3 zhListMailPage3A
#endif

/* zhListSavedMail: The subjects in the saved-mail window. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Host missing or the list not
  open: no items (status not found). Hung: the items read before the send limit ran out (status no
  answer). An item the host will not give reads as empty. */
ZHAPI int WINAPI zhListSavedMailW(LPWSTR buffer, int size);
ZHAPI int WINAPI zhListSavedMailA(LPSTR buffer, int size);
#ifdef UNICODE
#define zhListSavedMail zhListSavedMailW
#else
#define zhListSavedMail zhListSavedMailA
#endif

/* zhGetMailSender: The sender of the entry at that place on the mailbox's first page. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or nothing to read: the empty text (status not found). Hung: the empty text once the
  send limit runs out (status no answer). */
ZHAPI int WINAPI zhGetMailSenderW(int index, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetMailSenderA(int index, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetMailSender zhGetMailSenderW
#else
#define zhGetMailSender zhGetMailSenderA
#endif

/* zhGetMailSubject: The subject of the entry at that place on the mailbox's first page. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or nothing to read: the empty text (status not found). Hung: the empty text once the
  send limit runs out (status no answer). */
ZHAPI int WINAPI zhGetMailSubjectW(int index, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetMailSubjectA(int index, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetMailSubject zhGetMailSubjectW
#else
#define zhGetMailSubject zhGetMailSubjectA
#endif

/* zhGetSavedMailSender: The sender of the entry at that place in the saved-mail window. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or nothing to read: the empty text (status not found). Hung: the empty text once the
  send limit runs out (status no answer). */
ZHAPI int WINAPI zhGetSavedMailSenderW(int index, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetSavedMailSenderA(int index, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetSavedMailSender zhGetSavedMailSenderW
#else
#define zhGetSavedMailSender zhGetSavedMailSenderA
#endif

/* zhGetSavedMailSubject: The subject of the entry at that place in the saved-mail window. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or nothing to read: the empty text (status not found). Hung: the empty text once the
  send limit runs out (status no answer). */
ZHAPI int WINAPI zhGetSavedMailSubjectW(int index, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetSavedMailSubjectA(int index, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetSavedMailSubject zhGetSavedMailSubjectW
#else
#define zhGetSavedMailSubject zhGetSavedMailSubjectA
#endif

/* zhDeleteMail: Deletes the entry at that place on the mailbox's first page. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhDeleteMail(int index);

/* zhDeleteSavedMail: Deletes the entry at that place in the saved-mail window. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhDeleteSavedMail(int index);

/* zhDeleteMailFrom: Deletes every entry on the first page sent by that name. Waits: Nothing: it
  returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhDeleteMailFromW(LPCWSTR name);
ZHAPI int WINAPI zhDeleteMailFromA(LPCSTR name);
#ifdef UNICODE
#define zhDeleteMailFrom zhDeleteMailFromW
#else
#define zhDeleteMailFrom zhDeleteMailFromA
#endif

/* zhDeleteMailNotFrom: Deletes every entry on the first page not sent by that name. Waits: Nothing:
  it returns once the host has taken its messages, each bounded by the send limit. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhDeleteMailNotFromW(LPCWSTR name);
ZHAPI int WINAPI zhDeleteMailNotFromA(LPCSTR name);
#ifdef UNICODE
#define zhDeleteMailNotFrom zhDeleteMailNotFromW
#else
#define zhDeleteMailNotFrom zhDeleteMailNotFromA
#endif

/* zhRemoveDuplicateMail: Deletes later entries of the first page whose sender and subject repeat an
  earlier one; progress in the caller's window's caption when asked (window 0: none). Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or its window not open: does nothing (status not found). Hung: each message gives up
  after the send limit (status no answer). */
ZHAPI int WINAPI zhRemoveDuplicateMail(HWND progress, int show_progress);

/* zhRemoveDuplicateSavedMail: The same for the saved-mail window. Waits: Nothing: it returns once
  the host has taken its messages, each bounded by the send limit. Trouble: Host missing or its
  window not open: does nothing (status not found). Hung: each message gives up after the send limit
  (status no answer). */
ZHAPI int WINAPI zhRemoveDuplicateSavedMail(HWND progress, int show_progress);

/* zhSendMail: Writes a mail in the host's compose window and sends it. Waits: The compose window,
  then it to close or the Error window; each wait ends after the wait limit. Trouble: Host missing
  or its window not open: does nothing (status not found). Hung: each message gives up after the
  send limit (status no answer). */
ZHAPI int WINAPI zhSendMailW(LPCWSTR recipients, LPCWSTR subject, LPCWSTR body);
ZHAPI int WINAPI zhSendMailA(LPCSTR recipients, LPCSTR subject, LPCSTR body);
#ifdef UNICODE
#define zhSendMail zhSendMailW
#else
#define zhSendMail zhSendMailA
#endif

/* zhForwardMail: Forwards the mail open in the read-mail window, its subject's prefix dropped when
  asked. Waits: The compose window, then it to close or the Error window; each wait ends after the
  wait limit. Trouble: Host missing or its window not open: does nothing (status not found). Hung:
  each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhForwardMailW(LPCWSTR recipients, LPCWSTR message, int drop_subject_prefix);
ZHAPI int WINAPI zhForwardMailA(LPCSTR recipients, LPCSTR message, int drop_subject_prefix);
#ifdef UNICODE
#define zhForwardMail zhForwardMailW
#else
#define zhForwardMail zhForwardMailA
#endif

/* zhCountErrorEntries: The number of names the host's Error window lists; 0 without one. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or the list not open: 0. Hung: 0 once the send limit runs out (status no answer). */
ZHAPI int WINAPI zhCountErrorEntries(void);

/* zhGetErrorEntry: The n-th name (from 1) the host's Error window lists. Waits: Nothing: it returns
  once the host has taken its messages, each bounded by the send limit. Trouble: Host missing or
  nothing to read: the empty text (status not found). Hung: the empty text once the send limit runs
  out (status no answer). */
ZHAPI int WINAPI zhGetErrorEntryW(int n, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetErrorEntryA(int n, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetErrorEntry zhGetErrorEntryW
#else
#define zhGetErrorEntry zhGetErrorEntryA
#endif

/* zhCheckScreenName: Whether the host takes a screen name as a mail address (a test mail that is
  never sent). Waits: The compose window, the Error window, then the host's question; each wait ends
  after the wait limit. Trouble: Host missing or no answer within the wait limit: false (status not
  found, or no answer when hung). */
ZHAPI int WINAPI zhCheckScreenNameW(LPCWSTR name);
ZHAPI int WINAPI zhCheckScreenNameA(LPCSTR name);
#ifdef UNICODE
#define zhCheckScreenName zhCheckScreenNameW
#else
#define zhCheckScreenName zhCheckScreenNameA
#endif

/* ---- menus ---- */

/* zhRunHostMenuItem: Runs the host's menu command at that menu and item place (both 0-based).
  Waits: Nothing: it returns once the host has taken its messages, each bounded by the send limit.
  Trouble: Host missing or its window not open: does nothing (status not found). Hung: each message
  gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhRunHostMenuItem(int menu, int item);

/* zhRunHostMenuItemByText: Runs the first host menu command whose text holds the given text. Waits:
  Nothing: it returns once the host has taken its messages, each bounded by the send limit. Trouble:
  Host missing or its window not open: does nothing (status not found). Hung: each message gives up
  after the send limit (status no answer). */
ZHAPI int WINAPI zhRunHostMenuItemByTextW(LPCWSTR text);
ZHAPI int WINAPI zhRunHostMenuItemByTextA(LPCSTR text);
#ifdef UNICODE
#define zhRunHostMenuItemByText zhRunHostMenuItemByTextW
#else
#define zhRunHostMenuItemByText zhRunHostMenuItemByTextA
#endif

/* zhPickToolbarMenu: Clicks the toolbar icon (from 1) and steers its popup menu with the virtual
  keys given. Waits: The popup menu to show, at most 4 s or the wait limit if shorter. Trouble: Host
  missing or its window not open: does nothing (status not found). Hung: each message gives up after
  the send limit (status no answer). */
ZHAPI int WINAPI zhPickToolbarMenu(int icon, const int* keys, int keys_count);

/* zhToolbarMenuDown4: Picks the fourth item of the third toolbar icon's popup. Waits: As
  toolbar-menu. Trouble: Host missing or its window not open: does nothing (status not found). Hung:
  each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhToolbarMenuDown4(void);

/* zhToolbarMenuDown5: Picks the fifth item of the third toolbar icon's popup. Waits: As
  toolbar-menu. Trouble: Host missing or its window not open: does nothing (status not found). Hung:
  each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhToolbarMenuDown5(void);

/* zhToolbarMenuUpRight: Opens the submenu of the last item of the third toolbar icon's popup and
  picks its first item. Waits: As toolbar-menu. Trouble: Host missing or its window not open: does
  nothing (status not found). Hung: each message gives up after the send limit (status no answer).
  */
ZHAPI int WINAPI zhToolbarMenuUpRight(void);

/* zhToolbarMenuDown2: Picks the second item of the third toolbar icon's popup. Waits: As
  toolbar-menu. Trouble: Host missing or its window not open: does nothing (status not found). Hung:
  each message gives up after the send limit (status no answer). */
ZHAPI int WINAPI zhToolbarMenuDown2(void);

/* ---- accounts ---- */

/* zhCanSetParentalControls: Whether the signed-on account may set parental controls, as the host's
  window answers. Waits: The parental-controls window and its answer; each wait ends after the wait
  limit. Trouble: Host missing or no answer within the wait limit: false (status not found, or no
  answer when hung). */
ZHAPI int WINAPI zhCanSetParentalControls(void);

/* zhGetMemberProfile: A member's profile text, or "< No Profile >". Waits: The request window, then
  the profile or the host's message box; each wait ends after the wait limit. Trouble: Host missing
  or nothing to read: the empty text (status not found). Hung: the empty text once the send limit
  runs out (status no answer). */
ZHAPI int WINAPI zhGetMemberProfileW(LPCWSTR name, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetMemberProfileA(LPCSTR name, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetMemberProfile zhGetMemberProfileW
#else
#define zhGetMemberProfile zhGetMemberProfileA
#endif

/* zhSetMailPreferences: Opens the host's mail preferences through its toolbar, sets the boxes the
  mail routines rely on and confirms. Waits: The preferences window, then its mail preferences (a 1
  s pause a look); each wait ends after the wait limit. Trouble: Host missing or its window not
  open: does nothing (status not found). Hung: each message gives up after the send limit (status no
  answer). */
ZHAPI int WINAPI zhSetMailPreferences(void);

/* ---- windows ---- */

/* zhPause: Waits whole seconds while the caller's own window events run. Waits: The seconds given,
  no more. Trouble: Does not reach the host. */
ZHAPI int WINAPI zhPause(int seconds);

/* zhGetWindowCaption: A window's caption. Waits: Nothing: it returns once the host has taken its
  messages, each bounded by the send limit. Trouble: Window 0 or gone: the empty text. A window that
  does not answer: the empty text after the send limit. */
ZHAPI int WINAPI zhGetWindowCaptionW(HWND window, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetWindowCaptionA(HWND window, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetWindowCaption zhGetWindowCaptionW
#else
#define zhGetWindowCaption zhGetWindowCaptionA
#endif

/* zhGetControlText: A control's whole text. Waits: Nothing: it returns once the host has taken its
  messages, each bounded by the send limit. Trouble: Window 0 or gone: the empty text. A window that
  does not answer: the empty text after the send limit. */
ZHAPI int WINAPI zhGetControlTextW(HWND window, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetControlTextA(HWND window, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetControlText zhGetControlTextW
#else
#define zhGetControlText zhGetControlTextA
#endif

/* zhGetListItemText: The text of a list box's first item. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Window 0 or gone: the empty text.
  A window that does not answer: the empty text after the send limit. */
ZHAPI int WINAPI zhGetListItemTextW(HWND list, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetListItemTextA(HWND list, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetListItemText zhGetListItemTextW
#else
#define zhGetListItemText zhGetListItemTextA
#endif

/* zhSetControlText: Replaces a control's text. Waits: Nothing: it returns once the host has taken
  its messages, each bounded by the send limit. Trouble: Window 0 or gone: does nothing. A window
  that does not answer: given up after the send limit. */
ZHAPI int WINAPI zhSetControlTextW(HWND window, LPCWSTR text);
ZHAPI int WINAPI zhSetControlTextA(HWND window, LPCSTR text);
#ifdef UNICODE
#define zhSetControlText zhSetControlTextW
#else
#define zhSetControlText zhSetControlTextA
#endif

/* zhClickControl: Clicks a control (left button down, then up). Waits: Nothing: it returns once the
  host has taken its messages, each bounded by the send limit. Trouble: Window 0 or gone: does
  nothing. A window that does not answer: given up after the send limit. */
ZHAPI int WINAPI zhClickControl(HWND window);

/* zhPressSpaceKey: Presses a button with the space key. Waits: Nothing: it returns once the host
  has taken its messages, each bounded by the send limit. Trouble: Window 0 or gone: does nothing. A
  window that does not answer: given up after the send limit. */
ZHAPI int WINAPI zhPressSpaceKey(HWND window);

/* zhHideWindow: Hides a window. Waits: Nothing: it returns once the host has taken its messages,
  each bounded by the send limit. Trouble: Window 0 or gone: does nothing. A window that does not
  answer: given up after the send limit. */
ZHAPI int WINAPI zhHideWindow(HWND window);

/* zhUnhideWindow: Shows a hidden window again. Waits: Nothing: it returns once the host has taken
  its messages, each bounded by the send limit. Trouble: Window 0 or gone: does nothing. A window
  that does not answer: given up after the send limit. */
ZHAPI int WINAPI zhUnhideWindow(HWND window);

/* zhRequestClose: Asks a window to close, without waiting. Waits: Nothing. Trouble: Window 0 or
  gone: does nothing. A window that does not answer: given up after the send limit. */
ZHAPI int WINAPI zhRequestClose(HWND window);

/* zhMakeNotTopmost: Lets a window of the caller's drop behind topmost windows. Waits: Nothing.
  Trouble: Window 0 or gone: does nothing. A window that does not answer: given up after the send
  limit. */
ZHAPI int WINAPI zhMakeNotTopmost(HWND window);

/* ---- files ---- */

/* zhFileExists: Whether a file is found for the path. Waits: Nothing. Trouble: A step that fails
  (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhFileExistsW(LPCWSTR path);
ZHAPI int WINAPI zhFileExistsA(LPCSTR path);
#ifdef UNICODE
#define zhFileExists zhFileExistsW
#else
#define zhFileExists zhFileExistsA
#endif

/* zhReadFileAttributes: The attribute bits of the file found, 0 when none. Waits: Nothing. Trouble:
  A step that fails (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhReadFileAttributesW(LPCWSTR path);
ZHAPI int WINAPI zhReadFileAttributesA(LPCSTR path);
#ifdef UNICODE
#define zhReadFileAttributes zhReadFileAttributesW
#else
#define zhReadFileAttributes zhReadFileAttributesA
#endif

/* zhMakeFileNormal: Clears a file's attributes. Waits: Nothing. Trouble: A step that fails (no such
  file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhMakeFileNormalW(LPCWSTR path);
ZHAPI int WINAPI zhMakeFileNormalA(LPCSTR path);
#ifdef UNICODE
#define zhMakeFileNormal zhMakeFileNormalW
#else
#define zhMakeFileNormal zhMakeFileNormalA
#endif

/* zhMakeFileHidden: Makes a file hidden (and nothing else). Waits: Nothing. Trouble: A step that
  fails (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhMakeFileHiddenW(LPCWSTR path);
ZHAPI int WINAPI zhMakeFileHiddenA(LPCSTR path);
#ifdef UNICODE
#define zhMakeFileHidden zhMakeFileHiddenW
#else
#define zhMakeFileHidden zhMakeFileHiddenA
#endif

/* zhMakeFileReadOnly: Makes a file read-only (and nothing else). Waits: Nothing. Trouble: A step
  that fails (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhMakeFileReadOnlyW(LPCWSTR path);
ZHAPI int WINAPI zhMakeFileReadOnlyA(LPCSTR path);
#ifdef UNICODE
#define zhMakeFileReadOnly zhMakeFileReadOnlyW
#else
#define zhMakeFileReadOnly zhMakeFileReadOnlyA
#endif

/* zhSaveTextToFile: Writes a text and a line end to a file, replacing it. Waits: Nothing. Trouble:
  The file is written whole or left as it was: a failure leaves the old file untouched. */
ZHAPI int WINAPI zhSaveTextToFileW(LPCWSTR text, LPCWSTR path);
ZHAPI int WINAPI zhSaveTextToFileA(LPCSTR text, LPCSTR path);
#ifdef UNICODE
#define zhSaveTextToFile zhSaveTextToFileW
#else
#define zhSaveTextToFile zhSaveTextToFileA
#endif

/* zhLoadTextFromFile: The whole content of a text file. Waits: Nothing. Trouble: A step that fails
  (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhLoadTextFromFileW(LPCWSTR path, LPWSTR buffer, int size);
ZHAPI int WINAPI zhLoadTextFromFileA(LPCSTR path, LPSTR buffer, int size);
#ifdef UNICODE
#define zhLoadTextFromFile zhLoadTextFromFileW
#else
#define zhLoadTextFromFile zhLoadTextFromFileA
#endif

/* zhSaveListToFile: Writes every item to a file, one a line, replacing it. Waits: Nothing. Trouble:
  The file is written whole or left as it was: a failure leaves the old file untouched. */
ZHAPI int WINAPI zhSaveListToFileW(LPCWSTR path, LPCWSTR items);
ZHAPI int WINAPI zhSaveListToFileA(LPCSTR path, LPCSTR items);
#ifdef UNICODE
#define zhSaveListToFile zhSaveListToFileW
#else
#define zhSaveListToFile zhSaveListToFileA
#endif

/* zhSaveComboToFile: Writes every item of the caller's combo box to a file, one a line. Waits:
  Nothing. Trouble: The file is written whole or left as it was: a failure leaves the old file
  untouched. */
ZHAPI int WINAPI zhSaveComboToFileW(LPCWSTR path, HWND combo);
ZHAPI int WINAPI zhSaveComboToFileA(LPCSTR path, HWND combo);
#ifdef UNICODE
#define zhSaveComboToFile zhSaveComboToFileW
#else
#define zhSaveComboToFile zhSaveComboToFileA
#endif

/* zhLoadListFromFile: Every comma- or line-separated field of a file, in order. Waits: Nothing.
  Trouble: A step that fails (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhLoadListFromFileW(LPCWSTR path, LPWSTR buffer, int size);
ZHAPI int WINAPI zhLoadListFromFileA(LPCSTR path, LPSTR buffer, int size);
#ifdef UNICODE
#define zhLoadListFromFile zhLoadListFromFileW
#else
#define zhLoadListFromFile zhLoadListFromFileA
#endif

/* zhLoadComboFromFile: Appends every field of a file to the caller's combo box. Waits: Nothing.
  Trouble: A step that fails (no such file, no access) is skipped; nothing is reported. */
ZHAPI int WINAPI zhLoadComboFromFileW(LPCWSTR path, HWND combo);
ZHAPI int WINAPI zhLoadComboFromFileA(LPCSTR path, HWND combo);
#ifdef UNICODE
#define zhLoadComboFromFile zhLoadComboFromFileW
#else
#define zhLoadComboFromFile zhLoadComboFromFileA
#endif

/* zhSavePairedLists: Writes the caller's two list boxes side by side, "first*second" a line. Waits:
  Nothing. Trouble: The file is written whole or left as it was: a failure leaves the old file
  untouched. */
ZHAPI int WINAPI zhSavePairedListsW(LPCWSTR path, HWND first, HWND second);
ZHAPI int WINAPI zhSavePairedListsA(LPCSTR path, HWND first, HWND second);
#ifdef UNICODE
#define zhSavePairedLists zhSavePairedListsW
#else
#define zhSavePairedLists zhSavePairedListsA
#endif

/* zhLoadPairedLists: Splits every field of a file at its first "*" into the caller's two list
  boxes. Waits: Nothing. Trouble: A step that fails (no such file, no access) is skipped; nothing is
  reported. */
ZHAPI int WINAPI zhLoadPairedListsW(LPCWSTR path, HWND first, HWND second);
ZHAPI int WINAPI zhLoadPairedListsA(LPCSTR path, HWND first, HWND second);
#ifdef UNICODE
#define zhLoadPairedLists zhLoadPairedListsW
#else
#define zhLoadPairedLists zhLoadPairedListsA
#endif

/* zhJoinListItems: The items, each in parentheses, joined by ", ". Waits: Nothing: it does not
  reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhJoinListItemsW(LPCWSTR items, LPWSTR buffer, int size);
ZHAPI int WINAPI zhJoinListItemsA(LPCSTR items, LPSTR buffer, int size);
#ifdef UNICODE
#define zhJoinListItems zhJoinListItemsW
#else
#define zhJoinListItems zhJoinListItemsA
#endif

/* ---- sounds ---- */

/* zhPlayWave: Starts playing a wave file and returns. Waits: Nothing. Trouble: A file that cannot
  be played is skipped silently. */
ZHAPI int WINAPI zhPlayWaveW(LPCWSTR path);
ZHAPI int WINAPI zhPlayWaveA(LPCSTR path);
#ifdef UNICODE
#define zhPlayWave zhPlayWaveW
#else
#define zhPlayWave zhPlayWaveA
#endif

/* zhPlayMedia: Starts playing a media file and returns. Waits: Nothing. Trouble: A file that cannot
  be played is skipped silently. */
ZHAPI int WINAPI zhPlayMediaW(LPCWSTR path);
ZHAPI int WINAPI zhPlayMediaA(LPCSTR path);
#ifdef UNICODE
#define zhPlayMedia zhPlayMediaW
#else
#define zhPlayMedia zhPlayMediaA
#endif

/* zhStopMedia: Stops a media file that play-media started. Waits: Nothing. Trouble: A file that
  cannot be played is skipped silently. */
ZHAPI int WINAPI zhStopMediaW(LPCWSTR path);
ZHAPI int WINAPI zhStopMediaA(LPCSTR path);
#ifdef UNICODE
#define zhStopMedia zhStopMediaW
#else
#define zhStopMedia zhStopMediaA
#endif

/* ---- slides ---- */

/* zhSlideDown: Slides a window down and off the screen. Waits: No pause: steps of 300 twips, the
  caller's events run between them, until the window is off the screen or the wait limit runs out.
  Trouble: Window 0 or gone: does nothing. Each step is bounded by the send limit. */
ZHAPI int WINAPI zhSlideDown(HWND window);

/* zhSlideUp: Slides a window up and off the screen. Waits: No pause: steps of 300 twips, the
  caller's events run between them, until the window is off the screen or the wait limit runs out.
  Trouble: Window 0 or gone: does nothing. Each step is bounded by the send limit. */
ZHAPI int WINAPI zhSlideUp(HWND window);

/* zhSlideLeft: Slides a window left and off the screen. Waits: No pause: steps of 300 twips, the
  caller's events run between them, until the window is off the screen or the wait limit runs out.
  Trouble: Window 0 or gone: does nothing. Each step is bounded by the send limit. */
ZHAPI int WINAPI zhSlideLeft(HWND window);

/* zhSlideRight: Slides a window right and off the screen. Waits: No pause: steps of 300 twips, the
  caller's events run between them, until the window is off the screen or the wait limit runs out.
  Trouble: Window 0 or gone: does nothing. Each step is bounded by the send limit. */
ZHAPI int WINAPI zhSlideRight(HWND window);

/* ---- text ---- */

/* zhReplaceText: Every occurrence of find replaced, found without regard to case. Waits: Nothing:
  it does not reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhReplaceTextW(LPCWSTR text, LPCWSTR find, LPCWSTR replacement, LPWSTR buffer, int size);
ZHAPI int WINAPI zhReplaceTextA(LPCSTR text, LPCSTR find, LPCSTR replacement, LPSTR buffer, int size);
#ifdef UNICODE
#define zhReplaceText zhReplaceTextW
#else
#define zhReplaceText zhReplaceTextA
#endif

/* zhSwapText: Each of two characters turned into the other. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhSwapTextW(LPCWSTR text, LPCWSTR first, LPCWSTR second, LPWSTR buffer, int size);
ZHAPI int WINAPI zhSwapTextA(LPCSTR text, LPCSTR first, LPCSTR second, LPSTR buffer, int size);
#ifdef UNICODE
#define zhSwapText zhSwapTextW
#else
#define zhSwapText zhSwapTextA
#endif

/* zhCountLines: The number of lines: 0 for the empty text, else one more than the CR characters.
  Waits: Nothing: it does not reach the host. Trouble: Cannot meet the host: any text gives an
  answer at once. */
ZHAPI int WINAPI zhCountLinesW(LPCWSTR text);
ZHAPI int WINAPI zhCountLinesA(LPCSTR text);
#ifdef UNICODE
#define zhCountLines zhCountLinesW
#else
#define zhCountLines zhCountLinesA
#endif

/* zhGetLine: Line n (from 1) without its line end. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhGetLineW(LPCWSTR text, int n, LPWSTR buffer, int size);
ZHAPI int WINAPI zhGetLineA(LPCSTR text, int n, LPSTR buffer, int size);
#ifdef UNICODE
#define zhGetLine zhGetLineW
#else
#define zhGetLine zhGetLineA
#endif

/* zhCharAt: The n-th character (from 1), or the empty text. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhCharAtW(LPCWSTR text, int n, LPWSTR buffer, int size);
ZHAPI int WINAPI zhCharAtA(LPCSTR text, int n, LPSTR buffer, int size);
#ifdef UNICODE
#define zhCharAt zhCharAtW
#else
#define zhCharAt zhCharAtA
#endif

/* zhReverseText: The characters in reverse order. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhReverseTextW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhReverseTextA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhReverseText zhReverseTextW
#else
#define zhReverseText zhReverseTextA
#endif

/* zhDoubleLetters: Every character followed by a copy of itself. Waits: Nothing: it does not reach
  the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhDoubleLettersW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhDoubleLettersA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhDoubleLetters zhDoubleLettersW
#else
#define zhDoubleLetters zhDoubleLettersA
#endif

/* zhTextAfterTab: Everything after the first TAB. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhTextAfterTabW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhTextAfterTabA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhTextAfterTab zhTextAfterTabW
#else
#define zhTextAfterTab zhTextAfterTabA
#endif

/* zhTextBeforeColon: Everything before the first colon. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhTextBeforeColonW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhTextBeforeColonA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhTextBeforeColon zhTextBeforeColonW
#else
#define zhTextBeforeColon zhTextBeforeColonA
#endif

/* zhBreakBars: Bars become broken bars. Waits: Nothing: it does not reach the host. Trouble: Cannot
  meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhBreakBarsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhBreakBarsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhBreakBars zhBreakBarsW
#else
#define zhBreakBars zhBreakBarsA
#endif

/* zhRemoveSpaces: Every space removed. Waits: Nothing: it does not reach the host. Trouble: Cannot
  meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhRemoveSpacesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhRemoveSpacesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhRemoveSpaces zhRemoveSpacesW
#else
#define zhRemoveSpaces zhRemoveSpacesA
#endif

/* zhOverlineStars: Runs of macrons become a starred line. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineStarsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineStarsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineStars zhOverlineStarsW
#else
#define zhOverlineStars zhOverlineStarsA
#endif

/* zhOverlineTicks: Runs of macrons become a ticked line. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineTicksW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineTicksA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineTicks zhOverlineTicksW
#else
#define zhOverlineTicks zhOverlineTicksA
#endif

/* zhOverlineDegrees: Runs of macrons become a line of degree signs. Waits: Nothing: it does not
  reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineDegreesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineDegreesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineDegrees zhOverlineDegreesW
#else
#define zhOverlineDegrees zhOverlineDegreesA
#endif

/* zhOverlineRings: Runs of macrons become a line of rings. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineRingsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineRingsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineRings zhOverlineRingsW
#else
#define zhOverlineRings zhOverlineRingsA
#endif

/* zhOverlineOrdinals: Runs of macrons become a line of ordinal marks. Waits: Nothing: it does not
  reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineOrdinalsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineOrdinalsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineOrdinals zhOverlineOrdinalsW
#else
#define zhOverlineOrdinals zhOverlineOrdinalsA
#endif

/* zhOverlineQuotes: Runs of macrons become a line of quotes. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineQuotesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineQuotesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineQuotes zhOverlineQuotesW
#else
#define zhOverlineQuotes zhOverlineQuotesA
#endif

/* zhOverlineNotch: Runs of macrons become a notched line. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineNotchW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineNotchA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineNotch zhOverlineNotchW
#else
#define zhOverlineNotch zhOverlineNotchA
#endif

/* zhOverlineWings: Runs of macrons become a winged line. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineWingsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineWingsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineWings zhOverlineWingsW
#else
#define zhOverlineWings zhOverlineWingsA
#endif

/* zhOverlineShrug: Runs of macrons become a shrugging line. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhOverlineShrugW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhOverlineShrugA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhOverlineShrug zhOverlineShrugW
#else
#define zhOverlineShrug zhOverlineShrugA
#endif

/* zhUnderlineHooks: Runs of underscores become a hooked line. Waits: Nothing: it does not reach the
  host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUnderlineHooksW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUnderlineHooksA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUnderlineHooks zhUnderlineHooksW
#else
#define zhUnderlineHooks zhUnderlineHooksA
#endif

/* zhUnderlineCedillas: Runs of underscores become a line of cedillas. Waits: Nothing: it does not
  reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUnderlineCedillasW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUnderlineCedillasA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUnderlineCedillas zhUnderlineCedillasW
#else
#define zhUnderlineCedillas zhUnderlineCedillasA
#endif

/* zhUnderlineLowQuotes: Runs of underscores become a line of low quotes. Waits: Nothing: it does
  not reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUnderlineLowQuotesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUnderlineLowQuotesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUnderlineLowQuotes zhUnderlineLowQuotesW
#else
#define zhUnderlineLowQuotes zhUnderlineLowQuotesA
#endif

/* zhUnderlineCircumflexes: Runs of underscores become a line of circumflexes. Waits: Nothing: it
  does not reach the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUnderlineCircumflexesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUnderlineCircumflexesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUnderlineCircumflexes zhUnderlineCircumflexesW
#else
#define zhUnderlineCircumflexes zhUnderlineCircumflexesA
#endif

/* zhUnderlineCommas: Runs of underscores become a line of commas. Waits: Nothing: it does not reach
  the host. Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUnderlineCommasW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUnderlineCommasA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUnderlineCommas zhUnderlineCommasW
#else
#define zhUnderlineCommas zhUnderlineCommasA
#endif

/* zhSlashesToBrackets: Slashes become brackets. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhSlashesToBracketsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhSlashesToBracketsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhSlashesToBrackets zhSlashesToBracketsW
#else
#define zhSlashesToBrackets zhSlashesToBracketsA
#endif

/* zhSlashesToBraces: Slashes become braces. Waits: Nothing: it does not reach the host. Trouble:
  Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhSlashesToBracesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhSlashesToBracesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhSlashesToBraces zhSlashesToBracesW
#else
#define zhSlashesToBraces zhSlashesToBracesA
#endif

/* zhSlashesToParentheses: Slashes become parentheses. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhSlashesToParenthesesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhSlashesToParenthesesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhSlashesToParentheses zhSlashesToParenthesesW
#else
#define zhSlashesToParentheses zhSlashesToParenthesesA
#endif

/* zhSemicolonBars: Bars become semicolon bars. Waits: Nothing: it does not reach the host. Trouble:
  Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhSemicolonBarsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhSemicolonBarsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhSemicolonBars zhSemicolonBarsW
#else
#define zhSemicolonBars zhSemicolonBarsA
#endif

/* zhDashBars: Bars become dashed bars. Waits: Nothing: it does not reach the host. Trouble: Cannot
  meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhDashBarsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhDashBarsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhDashBars zhDashBarsW
#else
#define zhDashBars zhDashBarsA
#endif

/* zhWaveBars: Bars become wavy bars. Waits: Nothing: it does not reach the host. Trouble: Cannot
  meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhWaveBarsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhWaveBarsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhWaveBars zhWaveBarsW
#else
#define zhWaveBars zhWaveBarsA
#endif

/* zhTildeCorners: Slash corners become tildes. Waits: Nothing: it does not reach the host. Trouble:
  Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhTildeCornersW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhTildeCornersA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhTildeCorners zhTildeCornersW
#else
#define zhTildeCorners zhTildeCornersA
#endif

/* zhCurlSlashes: Slashes become curls. Waits: Nothing: it does not reach the host. Trouble: Cannot
  meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhCurlSlashesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhCurlSlashesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhCurlSlashes zhCurlSlashesW
#else
#define zhCurlSlashes zhCurlSlashesA
#endif

/* zhCurlSlashesAndBars: Slashes and bars become curls. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhCurlSlashesAndBarsW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhCurlSlashesAndBarsA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhCurlSlashesAndBars zhCurlSlashesAndBarsW
#else
#define zhCurlSlashesAndBars zhCurlSlashesAndBarsA
#endif

/* zhUncurlSlashes: Curls become slashes again. Waits: Nothing: it does not reach the host. Trouble:
  Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUncurlSlashesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUncurlSlashesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUncurlSlashes zhUncurlSlashesW
#else
#define zhUncurlSlashes zhUncurlSlashesA
#endif

/* zhBracketsToSlashes: Brackets become slashes. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhBracketsToSlashesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhBracketsToSlashesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhBracketsToSlashes zhBracketsToSlashesW
#else
#define zhBracketsToSlashes zhBracketsToSlashesA
#endif

/* zhDotLines: Bars and underscores become dotted lines. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhDotLinesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhDotLinesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhDotLines zhDotLinesW
#else
#define zhDotLines zhDotLinesA
#endif

/* zhShadeEdges: Edges become shaded. Waits: Nothing: it does not reach the host. Trouble: Cannot
  meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhShadeEdgesW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhShadeEdgesA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhShadeEdges zhShadeEdgesW
#else
#define zhShadeEdges zhShadeEdgesA
#endif

/* zhMirrorText: The text in mirror writing. Waits: Nothing: it does not reach the host. Trouble:
  Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhMirrorTextW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhMirrorTextA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhMirrorText zhMirrorTextW
#else
#define zhMirrorText zhMirrorTextA
#endif

/* zhUpsideDownText: The text turned upside down. Waits: Nothing: it does not reach the host.
  Trouble: Cannot meet the host: any text gives an answer at once. */
ZHAPI int WINAPI zhUpsideDownTextW(LPCWSTR text, LPWSTR buffer, int size);
ZHAPI int WINAPI zhUpsideDownTextA(LPCSTR text, LPSTR buffer, int size);
#ifdef UNICODE
#define zhUpsideDownText zhUpsideDownTextW
#else
#define zhUpsideDownText zhUpsideDownTextA
#endif

/* ---- the DLL's settings and status (they leave zhLastStatus as it was) ---- */

/* zhLastStatus: Why the calling thread's last call gave what it gave: 0 done, 1 false or nothing
  found, 2 bad argument, 3 the host did not answer within the limits, 4 the library failed (out of
  memory). */
ZHAPI int WINAPI zhLastStatus(void);

/* zhLastBadCharacter: After status 2 for a text the ANSI code page cannot hold: that character's
  code point, and through the pointer (if not NULL) its place in its text, from 1; 0 otherwise. */
ZHAPI int WINAPI zhLastBadCharacter(int* position);

/* zhLastResult: The whole text the calling thread's last text call gave, again, without calling
  anything: for a second ask with a larger buffer after a routine that acts on the host. */
ZHAPI int WINAPI zhLastResultW(LPWSTR buffer, int size);
ZHAPI int WINAPI zhLastResultA(LPSTR buffer, int size);
#ifdef UNICODE
#define zhLastResult zhLastResultW
#else
#define zhLastResult zhLastResultA
#endif

/* zhGetWaitLimit: The longest any one wait for the host lasts, in milliseconds (30000 unless set).
  */
ZHAPI int WINAPI zhGetWaitLimit(void);

/* zhSetWaitLimit: Sets the wait limit in milliseconds (0 or more); nonzero when taken. */
ZHAPI int WINAPI zhSetWaitLimit(int milliseconds);

/* zhGetSendLimit: The longest the host may take to answer any one message, in milliseconds (3000
  unless set). */
ZHAPI int WINAPI zhGetSendLimit(void);

/* zhSetSendLimit: Sets the send limit in milliseconds (0 or more); nonzero when taken. */
ZHAPI int WINAPI zhSetSendLimit(int milliseconds);

#ifdef __cplusplus
}
#endif

#endif /* ZANDORHOST_H */
