/*
 * Holds one table that describes the library's callable routines and a second for its control
 * calls, and answers questions about them. A row gives a routine's names, typed arguments, result
 * and behaviour in words; the functions below read rows and call none of the routines described.
 * Lookups scan the routine table and hand out pointers into it. Export names and parameter counts
 * are worked out from the argument and result kinds, so a wrong kind in a row gives wrong names
 * and counts. Both tables are filled during start-up and stay constant afterwards, so threads can
 * read them without a lock.
 */
#include "sdk/routines.h"

namespace sdk {
namespace {

// Builds one argument of a row. The name must not be null, because ArgumentCount takes the first
// null name as the end of the list. The plain name Text can stand beside Kind::Text and
// Topic::Text because those enumerators are scoped. The macron examples spell U+00AF as its two
// UTF-8 bytes, \xC2\xAF; a hex escape swallows every hex digit that follows it, so a letter such
// as "a" typed directly behind one would be read as part of it.
constexpr Argument Text(const char* name, const char* example) { return {name, Kind::Text, example}; }
// A list is still one argument. Its example is a single string with the items split by CR LF, so
// "Friend1\r\nFriend2" stands for two items.
constexpr Argument Texts(const char* name, const char* example) { return {name, Kind::Texts, example}; }
// The example is text even for a number: the table stores "2", not 2. Whether a place counts from
// 0 or from 1 is settled row by row in the description: mail entries start at 0, while GetLine and
// GetErrorEntry start at 1.
constexpr Argument Number(const char* name, const char* example) { return {name, Kind::Number, example}; }
// The example separates the numbers with commas, as in "40,40,13" for three keys. This is the one
// argument kind that ParameterCount counts as two parameters, so using Number in its place would
// make the count one too low.
constexpr Argument Numbers(const char* name, const char* example) { return {name, Kind::Numbers, example}; }
// Examples are "0" or "1". A flag does not bring on the W and A pair of names:
// ListRoomMembersInCombo takes a window and a flag, gives nothing, and so has one export name.
constexpr Argument Flag(const char* name, const char* example) { return {name, Kind::Flag, example}; }
// The example is a handle written in hex, such as "0x1234", or "0" where the row allows for no
// window, as with the progress window of RemoveDuplicateMail.
constexpr Argument Window(const char* name, const char* example) { return {name, Kind::Window, example}; }

// What most rows share, said once.
constexpr const char* kNoWait = "Nothing: it returns once the host has taken its messages, each bounded by the send limit.";
// Goes with Reach::Memory and kMemory, and the three must agree. A routine that starts to send
// messages to the host needs another reach, another wait text and another failure text together.
constexpr const char* kNoHost = "Nothing: it does not reach the host.";
// These routines work on their arguments alone, so neither the wait limit nor the send limit
// applies to them. The promise covers the empty text too: CountLines, for one, gives 0 for it.
constexpr const char* kMemory = "Cannot meet the host: any text gives an answer at once.";
// For host routines without a result. Nothing is returned, so zhLastStatus is how a caller tells
// success from failure: not found is status 1, no answer is status 3. The limit holds for each
// message, not for the whole call: at the default of 3000 ms, three messages to a hung host can
// take about 9 s.
constexpr const char* kHostVoid =
    "Host missing or its window not open: does nothing (status not found). Hung: each message gives up "
    "after the send limit (status no answer).";
// The same 0 stands for two cases, and the status separates them: 1 when the host or the window is
// not there, 3 when the host did not answer in time.
constexpr const char* kHostWindow =
    "Host missing or no such window: 0 (status not found). Hung: 0 once the send limit runs out (status no answer).";
// The empty text has to be read together with the status. GetMemberProfile shows why: a member
// without a profile gives "< No Profile >", which keeps that case apart from a host that is
// missing or hung.
constexpr const char* kHostText =
    "Host missing or nothing to read: the empty text (status not found). Hung: the empty text once the send "
    "limit runs out (status no answer).";
// A list can come back cut short: if the host hangs after 5 of 20 names, those 5 are given with
// status 3. A list with items in it is therefore no proof of a full one, and an empty item does
// not mark the end.
constexpr const char* kHostList =
    "Host missing or the list not open: no items (status not found). Hung: the items read before the send "
    "limit ran out (status no answer). An item the host will not give reads as empty.";
// A 0 can mean three things: an empty list, no list open, or a host that hung. Code that takes it
// for an empty mailbox has to rule out the other two first.
constexpr const char* kHostCount =
    "Host missing or the list not open: 0. Hung: 0 once the send limit runs out (status no answer).";
// For the util routines that are handed a window instead of looking for one. The caller's handle
// may have gone stale since it was obtained, which is why a window that is gone is covered along
// with window 0. The send limit bounds the wait here even though the window need not be the
// host's.
constexpr const char* kWindowReader =
    "Window 0 or gone: the empty text. A window that does not answer: the empty text after the send limit.";
// The counterpart of kWindowReader for util routines without a result. RequestClose and
// MakeNotTopmost share it although their wait text is "Nothing.", so a change to the wording here
// must stay true for those two as well.
constexpr const char* kWindowAction =
    "Window 0 or gone: does nothing. A window that does not answer: given up after the send limit.";
// With nothing reported, the result alone has to speak: ReadFileAttributes gives 0 when no file is
// found. The rows that load from a file and those that change attributes use this text; the rows
// that write content use kSaveFile, which promises more.
constexpr const char* kFile = "A step that fails (no such file, no access) is skipped; nothing is reported.";
// A promise made by the four save rows. Code behind such a row must not empty the old file before
// the new content is complete: a plain truncate and write would break the promise if the disk
// filled up halfway.
constexpr const char* kSaveFile =
    "The file is written whole or left as it was: a failure leaves the old file untouched.";
// PlayWave and PlayMedia return as soon as playing starts, and a file that cannot be played gives
// no error, so a normal return does not show that a sound was heard.
constexpr const char* kSound = "A file that cannot be played is skipped silently.";
// The send limit bounds a single step of the slide. The slide as a whole is bounded by the wait
// limit, as kSlideWait says, so the two texts belong together in a row.
constexpr const char* kSlide = "Window 0 or gone: does nothing. Each step is bounded by the send limit.";
// A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and a step of 300 twips moves
// the window 20 pixels. Because the caller's events run between the steps, its handlers can be
// entered before the call has returned, and one of them might start a second slide or close the
// window.
constexpr const char* kSlideWait =
    "No pause: steps of 300 twips, the caller's events run between them, until the window is off the screen or "
    "the wait limit runs out.";

// One row per routine, in this order: C++ name, topic, reach, base export name, verb, arguments,
// result kind, then the texts on what it does, what it waits for and what happens on failure. The
// base export name is zh plus the part after the colons, without W or A. The verb cannot be
// derived: SendChatLine has "send-chat". Keep the three names unique, since the lookups stop at
// the first match. Mind the column order: neighbouring columns are plain strings, and the compiler
// will not notice two that are swapped.
const std::vector<Routine> kRoutines = {
    // Chat lines
    {"host::FindChatRoom", Topic::Chat, Reach::Host, "zhFindChatRoom", "find-chat-room", {}, Kind::Window,
     "The open chat room window, or 0.", kNoWait, kHostWindow},
    {"host::SendChatLine", Topic::Chat, Reach::Host, "zhSendChatLine", "send-chat", {Text("text", "hi all")},
     Kind::None, "Posts one line into the open chat room.", kNoWait, kHostVoid},
    {"host::SendChatLines", Topic::Chat, Reach::Host, "zhSendChatLines", "send-chat-lines",
     {Text("text", "first line\r\nsecond line")}, Kind::None,
     "Posts a multi-line text into the chat room line by line: lines of 3 characters or fewer are skipped, longer "
     "ones cut at 92.",
     "A 1 s pause after each posted line; each message bounded by the send limit.",
     kHostVoid},
    {"host::IndentLines", Topic::Chat, Reach::Memory, "zhIndentLines", "indent-lines", {Text("text", "a\r\nb")},
     Kind::Text, "The text with one space in front of every line.", kNoHost, kMemory},
    {"host::UnindentLines", Topic::Chat, Reach::Memory, "zhUnindentLines", "unindent-lines",
     {Text("text", ".a\r\n.b")}, Kind::Text, "The text with the first character of every line removed.", kNoHost,
     kMemory},
    {"host::DoubleLettersPerLine", Topic::Chat, Reach::Memory, "zhDoubleLettersPerLine", "double-letters-per-line",
     {Text("text", "ab\r\ncd")}, Kind::Text, "The text with every character doubled, line by line.", kNoHost, kMemory},

    // Rooms
    {"host::OpenKeyword", Topic::Rooms, Reach::Host, "zhOpenKeyword", "open-keyword", {Text("keyword", "news")},
     Kind::None, "Opens a keyword or one of the host's links through its keyword box.", kNoWait, kHostVoid},
    {"host::EnterRoomA", Topic::Rooms, Reach::Host, "zhEnterRoomA", "enter-room-a", {Text("room", "Town Square")},
     Kind::None, "Asks the host for a public room by name; wait-for-room waits for it.", kNoWait, kHostVoid},
    {"host::EnterRoomB", Topic::Rooms, Reach::Host, "zhEnterRoomB", "enter-room-b", {Text("room", "Lobby")},
     Kind::None, "Asks the host for a member room by name.", kNoWait, kHostVoid},
    {"host::EnterRoomC", Topic::Rooms, Reach::Host, "zhEnterRoomC", "enter-room-c", {Text("room", "hideout")},
     Kind::None, "Asks the host for a private room by name.", kNoWait, kHostVoid},
    {"host::WaitForRoom", Topic::Rooms, Reach::Host, "zhWaitForRoom", "wait-for-room", {Text("room", "Town Square")},
     Kind::Text,
     "Waits until the chat room shows the named room or the host answers with its message box (then dismissed); "
     "gives the name without spaces, in lower case.",
     "The room's caption or the host's message box, then the box to close; each wait ends after the wait limit.",
     "Host missing or the room never shows: gives the normalised name after the wait limit (status done). Hung: "
     "each look gives up after the send limit."},
    {"host::ShowRoomOwnerNotice", Topic::Rooms, Reach::Host, "zhShowRoomOwnerNotice", "show-room-owner-notice", {},
     Kind::None, "Writes the owner line into the chat view of the frontmost host window (seen by the user alone).",
     kNoWait, kHostVoid},

    // Members
    {"host::GetScreenName", Topic::Members, Reach::Host, "zhGetScreenName", "screen-name", {}, Kind::Text,
     "The signed-on screen name, or the empty text.", kNoWait, kHostText},
    {"host::CountRoomMembers", Topic::Members, Reach::Host, "zhCountRoomMembers", "count-members", {}, Kind::Number,
     "The number of entries in the chat room's member list; 0 without a chat room.", kNoWait, kHostCount},
    {"host::ListRoomMembers", Topic::Members, Reach::Host, "zhListRoomMembers", "members",
     {Flag("include_self", "0")}, Kind::Texts,
     "The names in the chat room's member list, read from the host's memory; the user's own name only when asked.",
     kNoWait, kHostList},
    {"host::ListRoomMembersInCombo", Topic::Members, Reach::Host, "zhListRoomMembersInCombo", "members-in-combo",
     {Window("combo", "0x1234"), Flag("include_self", "0")}, Kind::None,
     "Appends the member names to the caller's combo box and shows its first item.", kNoWait, kHostVoid},
    {"host::IgnoreMember", Topic::Members, Reach::Host, "zhIgnoreMember", "ignore-member",
     {Text("name", "Pest123")}, Kind::None,
     "Ignores the member of that name (any letter case), never the user.",
     "The member's window, then its checkbox to tick; each wait ends after the wait limit.", kHostVoid},
    {"host::IgnoreMemberAt", Topic::Members, Reach::Host, "zhIgnoreMemberAt", "ignore-member-at",
     {Number("index", "2")}, Kind::None, "Ignores the member at that 0-based place in the member list.",
     "The member's window, then its checkbox to tick; each wait ends after the wait limit.", kHostVoid},
    {"host::FindMemberWindow", Topic::Members, Reach::Host, "zhFindMemberWindow", "find-member-window", {},
     Kind::Window, "The open window of a chat member, or 0.", kNoWait, kHostWindow},

    // Instant messages
    {"host::FindImWindow", Topic::Im, Reach::Host, "zhFindImWindow", "find-im-window", {}, Kind::Window,
     "The open instant-message window, or 0.", kNoWait, kHostWindow},
    {"host::SendIm", Topic::Im, Reach::Host, "zhSendIm", "send-im",
     {Text("name", "Friend1"), Text("message", "are you there?")}, Kind::None,
     "Sends an instant message to a screen name; a message box the host answers with is dismissed.",
     "The send window to open, then it to close or a message box; each wait ends after the wait limit.",
     kHostVoid},
    {"host::IsMemberOnline", Topic::Im, Reach::Host, "zhIsMemberOnline", "is-online", {Text("name", "Friend1")},
     Kind::Flag, "Whether the host says the member can receive instant messages now.",
     "The send window, then the host's answer; each wait ends after the wait limit.",
     "Host missing or no answer within the wait limit: false (status not found, or no answer when hung). An answer "
     "of another wording: false."},
    {"host::ImsOn", Topic::Im, Reach::Host, "zhImsOn", "ims-on", {}, Kind::None,
     "Switches instant messages on for everyone.", "As send-im.", kHostVoid},
    {"host::ImsOff", Topic::Im, Reach::Host, "zhImsOff", "ims-off", {}, Kind::None,
     "Switches instant messages off for everyone.", "As send-im.", kHostVoid},
    {"host::ImsOnFor", Topic::Im, Reach::Host, "zhImsOnFor", "ims-on-for", {Text("name", "Friend1")}, Kind::None,
     "Switches instant messages on for one screen name.", "As send-im.", kHostVoid},
    {"host::ImsOffFor", Topic::Im, Reach::Host, "zhImsOffFor", "ims-off-for", {Text("name", "Pest123")}, Kind::None,
     "Switches instant messages off for one screen name.", "As send-im.", kHostVoid},
    {"host::GetImText", Topic::Im, Reach::Host, "zhGetImText", "im-text", {}, Kind::Text,
     "The whole conversation of the open instant-message window.", kNoWait, kHostText},
    {"host::GetImSender", Topic::Im, Reach::Host, "zhGetImSender", "im-sender", {}, Kind::Text,
     "The screen name in the open instant-message window's caption.", kNoWait, kHostText},
    {"host::GetLastImMessage", Topic::Im, Reach::Host, "zhGetLastImMessage", "im-last-message", {}, Kind::Text,
     "The last message of the open instant-message window's conversation.", kNoWait, kHostText},
    {"host::SendImReply", Topic::Im, Reach::Host, "zhSendImReply", "im-reply", {Text("text", "back in 5")},
     Kind::None, "Answers in the open instant-message window.", kNoWait, kHostVoid},

    // Mail
    {"host::FindMailbox", Topic::Mail, Reach::Host, "zhFindMailbox", "find-mailbox", {}, Kind::Window,
     "The open mailbox window, or 0.", kNoWait, kHostWindow},
    {"host::FindSavedMailWindow", Topic::Mail, Reach::Host, "zhFindSavedMailWindow", "find-saved-mail", {},
     Kind::Window, "The open saved-mail window, or 0.", kNoWait, kHostWindow},
    {"host::FindSendNowWindow", Topic::Mail, Reach::Host, "zhFindSendNowWindow", "find-send-now-window", {},
     Kind::Window, "An open mail compose window, or 0.", kNoWait, kHostWindow},
    {"host::FindReadMailWindow", Topic::Mail, Reach::Host, "zhFindReadMailWindow", "find-read-mail-window", {},
     Kind::Window, "An open window that shows one received mail, or 0.", kNoWait, kHostWindow},
    {"host::FindErrorWindow", Topic::Mail, Reach::Host, "zhFindErrorWindow", "find-error-window", {}, Kind::Window,
     "The host's open mail Error window, or 0.", kNoWait, kHostWindow},
    {"host::CloseMailWindows", Topic::Mail, Reach::Host, "zhCloseMailWindows", "close-mail-windows", {}, Kind::None,
     "Closes every compose and read-mail window, answering the host's question with No.",
     "Each window to close; the wait ends after the wait limit.", kHostVoid},
    {"host::CountMailPage1", Topic::Mail, Reach::Host, "zhCountMailPage1", "mail-count", {}, Kind::Number,
     "The number of entries on the mailbox's first page.", kNoWait, kHostCount},
    {"host::CountMailPage2", Topic::Mail, Reach::Host, "zhCountMailPage2", "mail-count-2", {}, Kind::Number,
     "The number of entries on the mailbox's second page.", kNoWait, kHostCount},
    {"host::CountMailPage3", Topic::Mail, Reach::Host, "zhCountMailPage3", "mail-count-3", {}, Kind::Number,
     "The number of entries on the mailbox's third page.", kNoWait, kHostCount},
    {"host::CountSavedMail", Topic::Mail, Reach::Host, "zhCountSavedMail", "saved-mail-count", {}, Kind::Number,
     "The number of entries in the saved-mail window.", kNoWait, kHostCount},
    {"host::OpenMailPage1", Topic::Mail, Reach::Host, "zhOpenMailPage1", "mail-open", {Number("index", "0")},
     Kind::None, "Opens the entry at that 0-based place on the mailbox's first page.", kNoWait, kHostVoid},
    {"host::OpenMailPage2", Topic::Mail, Reach::Host, "zhOpenMailPage2", "mail-open-2", {Number("index", "0")},
     Kind::None, "Opens the entry at that place on the mailbox's second page.", kNoWait, kHostVoid},
    {"host::OpenMailPage3", Topic::Mail, Reach::Host, "zhOpenMailPage3", "mail-open-3", {Number("index", "0")},
     Kind::None, "Opens the entry at that place on the mailbox's third page.", kNoWait, kHostVoid},
    {"host::OpenSavedMail", Topic::Mail, Reach::Host, "zhOpenSavedMail", "saved-mail-open", {Number("index", "0")},
     Kind::None, "Opens the entry at that place in the saved-mail window.", kNoWait, kHostVoid},
    {"host::ListMailPage1", Topic::Mail, Reach::Host, "zhListMailPage1", "mail-list", {}, Kind::Texts,
     "The subjects on the mailbox's first page, in order.", kNoWait, kHostList},
    {"host::ListMailPage2", Topic::Mail, Reach::Host, "zhListMailPage2", "mail-list-2", {}, Kind::Texts,
     "The subjects on the mailbox's second page.", kNoWait, kHostList},
    {"host::ListMailPage3", Topic::Mail, Reach::Host, "zhListMailPage3", "mail-list-3", {}, Kind::Texts,
     "The subjects on the mailbox's third page.", kNoWait, kHostList},
    {"host::ListSavedMail", Topic::Mail, Reach::Host, "zhListSavedMail", "saved-mail-list", {}, Kind::Texts,
     "The subjects in the saved-mail window.", kNoWait, kHostList},
    {"host::GetMailSender", Topic::Mail, Reach::Host, "zhGetMailSender", "mail-sender", {Number("index", "0")},
     Kind::Text, "The sender of the entry at that place on the mailbox's first page.", kNoWait, kHostText},
    {"host::GetMailSubject", Topic::Mail, Reach::Host, "zhGetMailSubject", "mail-subject", {Number("index", "0")},
     Kind::Text, "The subject of the entry at that place on the mailbox's first page.", kNoWait, kHostText},
    {"host::GetSavedMailSender", Topic::Mail, Reach::Host, "zhGetSavedMailSender", "saved-mail-sender",
     {Number("index", "0")}, Kind::Text, "The sender of the entry at that place in the saved-mail window.", kNoWait,
     kHostText},
    {"host::GetSavedMailSubject", Topic::Mail, Reach::Host, "zhGetSavedMailSubject", "saved-mail-subject",
     {Number("index", "0")}, Kind::Text, "The subject of the entry at that place in the saved-mail window.", kNoWait,
     kHostText},
    {"host::DeleteMail", Topic::Mail, Reach::Host, "zhDeleteMail", "mail-delete", {Number("index", "0")},
     Kind::None, "Deletes the entry at that place on the mailbox's first page.", kNoWait, kHostVoid},
    {"host::DeleteSavedMail", Topic::Mail, Reach::Host, "zhDeleteSavedMail", "saved-mail-delete",
     {Number("index", "0")}, Kind::None, "Deletes the entry at that place in the saved-mail window.", kNoWait,
     kHostVoid},
    {"host::DeleteMailFrom", Topic::Mail, Reach::Host, "zhDeleteMailFrom", "mail-delete-from",
     {Text("name", "Spammer9")}, Kind::None, "Deletes every entry on the first page sent by that name.", kNoWait,
     kHostVoid},
    {"host::DeleteMailNotFrom", Topic::Mail, Reach::Host, "zhDeleteMailNotFrom", "mail-delete-not-from",
     {Text("name", "Friend1")}, Kind::None, "Deletes every entry on the first page not sent by that name.", kNoWait,
     kHostVoid},
    {"host::RemoveDuplicateMail", Topic::Mail, Reach::Host, "zhRemoveDuplicateMail", "mail-remove-duplicates",
     {Window("progress", "0"), Flag("show_progress", "0")}, Kind::None,
     "Deletes later entries of the first page whose sender and subject repeat an earlier one; progress in the "
     "caller's window's caption when asked (window 0: none).",
     kNoWait, kHostVoid},
    {"host::RemoveDuplicateSavedMail", Topic::Mail, Reach::Host, "zhRemoveDuplicateSavedMail",
     "saved-mail-remove-duplicates", {Window("progress", "0"), Flag("show_progress", "0")}, Kind::None,
     "The same for the saved-mail window.", kNoWait, kHostVoid},
    {"host::SendMail", Topic::Mail, Reach::Host, "zhSendMail", "mail-send",
     {Text("recipients", "Friend1, Friend2"), Text("subject", "tonight"), Text("body", "see you at 8")}, Kind::None,
     "Writes a mail in the host's compose window and sends it.",
     "The compose window, then it to close or the Error window; each wait ends after the wait limit.", kHostVoid},
    {"host::ForwardMail", Topic::Mail, Reach::Host, "zhForwardMail", "mail-forward",
     {Text("recipients", "Friend2"), Text("message", "have a look"), Flag("drop_subject_prefix", "1")}, Kind::None,
     "Forwards the mail open in the read-mail window, its subject's prefix dropped when asked.",
     "The compose window, then it to close or the Error window; each wait ends after the wait limit.", kHostVoid},
    {"host::CountErrorEntries", Topic::Mail, Reach::Host, "zhCountErrorEntries", "mail-error-count", {},
     Kind::Number, "The number of names the host's Error window lists; 0 without one.", kNoWait, kHostCount},
    {"host::GetErrorEntry", Topic::Mail, Reach::Host, "zhGetErrorEntry", "mail-error-entry", {Number("n", "1")},
     Kind::Text, "The n-th name (from 1) the host's Error window lists.", kNoWait, kHostText},
    {"host::CheckScreenName", Topic::Mail, Reach::Host, "zhCheckScreenName", "check-screen-name",
     {Text("name", "Friend1")}, Kind::Flag,
     "Whether the host takes a screen name as a mail address (a test mail that is never sent).",
     "The compose window, the Error window, then the host's question; each wait ends after the wait limit.",
     "Host missing or no answer within the wait limit: false (status not found, or no answer when hung)."},

    // Menus
    {"host::RunHostMenuItem", Topic::Menus, Reach::Host, "zhRunHostMenuItem", "menu-item",
     {Number("menu", "0"), Number("item", "2")}, Kind::None,
     "Runs the host's menu command at that menu and item place (both 0-based).", kNoWait, kHostVoid},
    {"host::RunHostMenuItemByText", Topic::Menus, Reach::Host, "zhRunHostMenuItemByText", "menu-item-by-text",
     {Text("text", "Preferences")}, Kind::None, "Runs the first host menu command whose text holds the given text.",
     kNoWait, kHostVoid},
    {"host::PickToolbarMenu", Topic::Menus, Reach::Host, "zhPickToolbarMenu", "toolbar-menu",
     {Number("icon", "3"), Numbers("keys", "40,40,13")}, Kind::None,
     "Clicks the toolbar icon (from 1) and steers its popup menu with the virtual keys given.",
     "The popup menu to show, at most 4 s or the wait limit if shorter.", kHostVoid},
    {"host::ToolbarMenuDown4", Topic::Menus, Reach::Host, "zhToolbarMenuDown4", "toolbar-menu-down-4", {},
     Kind::None, "Picks the fourth item of the third toolbar icon's popup.", "As toolbar-menu.", kHostVoid},
    {"host::ToolbarMenuDown5", Topic::Menus, Reach::Host, "zhToolbarMenuDown5", "toolbar-menu-down-5", {},
     Kind::None, "Picks the fifth item of the third toolbar icon's popup.", "As toolbar-menu.", kHostVoid},
    {"host::ToolbarMenuUpRight", Topic::Menus, Reach::Host, "zhToolbarMenuUpRight", "toolbar-menu-up-right", {},
     Kind::None, "Opens the submenu of the last item of the third toolbar icon's popup and picks its first item.",
     "As toolbar-menu.", kHostVoid},
    {"host::ToolbarMenuDown2", Topic::Menus, Reach::Host, "zhToolbarMenuDown2", "toolbar-menu-down-2", {},
     Kind::None, "Picks the second item of the third toolbar icon's popup.", "As toolbar-menu.", kHostVoid},

    // Account windows
    {"host::CanSetParentalControls", Topic::Accounts, Reach::Host, "zhCanSetParentalControls",
     "can-set-parental-controls", {}, Kind::Flag,
     "Whether the signed-on account may set parental controls, as the host's window answers.",
     "The parental-controls window and its answer; each wait ends after the wait limit.",
     "Host missing or no answer within the wait limit: false (status not found, or no answer when hung)."},
    {"host::GetMemberProfile", Topic::Accounts, Reach::Host, "zhGetMemberProfile", "member-profile",
     {Text("name", "Friend1")}, Kind::Text, "A member's profile text, or \"< No Profile >\".",
     "The request window, then the profile or the host's message box; each wait ends after the wait limit.",
     kHostText},
    {"host::SetMailPreferences", Topic::Accounts, Reach::Host, "zhSetMailPreferences", "set-mail-preferences", {},
     Kind::None, "Opens the host's mail preferences through its toolbar, sets the boxes the mail routines rely on and confirms.",
     "The preferences window, then its mail preferences (a 1 s pause a look); each wait ends after the wait limit.", kHostVoid},

    // Window and wait helpers
    {"util::Pause", Topic::Windows, Reach::System, "zhPause", "pause", {Number("seconds", "2")}, Kind::None,
     "Waits whole seconds while the caller's own window events run.", "The seconds given, no more.",
     "Does not reach the host."},
    {"util::GetWindowCaption", Topic::Windows, Reach::System, "zhGetWindowCaption", "window-caption",
     {Window("window", "0x1234")}, Kind::Text, "A window's caption.", kNoWait, kWindowReader},
    {"util::GetControlText", Topic::Windows, Reach::System, "zhGetControlText", "control-text",
     {Window("window", "0x1234")}, Kind::Text, "A control's whole text.", kNoWait, kWindowReader},
    {"util::GetListItemText", Topic::Windows, Reach::System, "zhGetListItemText", "list-item-text",
     {Window("list", "0x1234")}, Kind::Text, "The text of a list box's first item.", kNoWait, kWindowReader},
    {"util::SetControlText", Topic::Windows, Reach::System, "zhSetControlText", "set-control-text",
     {Window("window", "0x1234"), Text("text", "hello")}, Kind::None, "Replaces a control's text.", kNoWait,
     kWindowAction},
    {"util::ClickControl", Topic::Windows, Reach::System, "zhClickControl", "click",
     {Window("window", "0x1234")}, Kind::None, "Clicks a control (left button down, then up).", kNoWait,
     kWindowAction},
    {"util::PressSpaceKey", Topic::Windows, Reach::System, "zhPressSpaceKey", "press-space",
     {Window("window", "0x1234")}, Kind::None, "Presses a button with the space key.", kNoWait, kWindowAction},
    {"util::HideWindow", Topic::Windows, Reach::System, "zhHideWindow", "hide-window", {Window("window", "0x1234")},
     Kind::None, "Hides a window.", kNoWait, kWindowAction},
    {"util::UnhideWindow", Topic::Windows, Reach::System, "zhUnhideWindow", "unhide-window",
     {Window("window", "0x1234")}, Kind::None, "Shows a hidden window again.", kNoWait, kWindowAction},
    {"util::RequestClose", Topic::Windows, Reach::System, "zhRequestClose", "close-window",
     {Window("window", "0x1234")}, Kind::None, "Asks a window to close, without waiting.", "Nothing.",
     kWindowAction},
    {"util::MakeNotTopmost", Topic::Windows, Reach::System, "zhMakeNotTopmost", "not-topmost",
     {Window("window", "0x1234")}, Kind::None, "Lets a window of the caller's drop behind topmost windows.",
     "Nothing.", kWindowAction},

    // Files and lists
    {"desktop::FileExists", Topic::Files, Reach::System, "zhFileExists", "file-exists", {Text("path", "C:\\notes.txt")},
     Kind::Flag, "Whether a file is found for the path.", "Nothing.", kFile},
    {"desktop::ReadFileAttributes", Topic::Files, Reach::System, "zhReadFileAttributes", "file-attributes",
     {Text("path", "C:\\notes.txt")}, Kind::Number, "The attribute bits of the file found, 0 when none.", "Nothing.",
     kFile},
    {"desktop::MakeFileNormal", Topic::Files, Reach::System, "zhMakeFileNormal", "file-normal",
     {Text("path", "C:\\notes.txt")}, Kind::None, "Clears a file's attributes.", "Nothing.", kFile},
    {"desktop::MakeFileHidden", Topic::Files, Reach::System, "zhMakeFileHidden", "file-hidden",
     {Text("path", "C:\\notes.txt")}, Kind::None, "Makes a file hidden (and nothing else).", "Nothing.", kFile},
    {"desktop::MakeFileReadOnly", Topic::Files, Reach::System, "zhMakeFileReadOnly", "file-read-only",
     {Text("path", "C:\\notes.txt")}, Kind::None, "Makes a file read-only (and nothing else).", "Nothing.", kFile},
    {"desktop::SaveTextToFile", Topic::Files, Reach::System, "zhSaveTextToFile", "save-text",
     {Text("text", "a note"), Text("path", "C:\\notes.txt")}, Kind::None,
     "Writes a text and a line end to a file, replacing it.", "Nothing.", kSaveFile},
    {"desktop::LoadTextFromFile", Topic::Files, Reach::System, "zhLoadTextFromFile", "load-text",
     {Text("path", "C:\\notes.txt")}, Kind::Text, "The whole content of a text file.", "Nothing.", kFile},
    {"desktop::SaveListToFile", Topic::Files, Reach::System, "zhSaveListToFile", "save-list",
     {Text("path", "C:\\names.txt"), Texts("items", "Friend1\r\nFriend2")}, Kind::None,
     "Writes every item to a file, one a line, replacing it.", "Nothing.", kSaveFile},
    {"desktop::SaveComboToFile", Topic::Files, Reach::System, "zhSaveComboToFile", "save-combo",
     {Text("path", "C:\\names.txt"), Window("combo", "0x1234")}, Kind::None,
     "Writes every item of the caller's combo box to a file, one a line.", "Nothing.", kSaveFile},
    {"desktop::LoadListFromFile", Topic::Files, Reach::System, "zhLoadListFromFile", "load-list",
     {Text("path", "C:\\names.txt")}, Kind::Texts, "Every comma- or line-separated field of a file, in order.",
     "Nothing.", kFile},
    {"desktop::LoadComboFromFile", Topic::Files, Reach::System, "zhLoadComboFromFile", "load-combo",
     {Text("path", "C:\\names.txt"), Window("combo", "0x1234")}, Kind::None,
     "Appends every field of a file to the caller's combo box.", "Nothing.", kFile},
    {"desktop::SavePairedLists", Topic::Files, Reach::System, "zhSavePairedLists", "save-paired-lists",
     {Text("path", "C:\\pairs.txt"), Window("first", "0x1234"), Window("second", "0x1238")}, Kind::None,
     "Writes the caller's two list boxes side by side, \"first*second\" a line.", "Nothing.", kSaveFile},
    {"desktop::LoadPairedLists", Topic::Files, Reach::System, "zhLoadPairedLists", "load-paired-lists",
     {Text("path", "C:\\pairs.txt"), Window("first", "0x1234"), Window("second", "0x1238")}, Kind::None,
     "Splits every field of a file at its first \"*\" into the caller's two list boxes.", "Nothing.", kFile},
    {"desktop::JoinListItems", Topic::Files, Reach::Memory, "zhJoinListItems", "join-list",
     {Texts("items", "Friend1\r\nFriend2")}, Kind::Text, "The items, each in parentheses, joined by \", \".", kNoHost,
     kMemory},

    // Sounds
    {"desktop::PlayWave", Topic::Sounds, Reach::System, "zhPlayWave", "play-wave", {Text("path", "C:\\ding.wav")},
     Kind::None, "Starts playing a wave file and returns.", "Nothing.", kSound},
    {"desktop::PlayMedia", Topic::Sounds, Reach::System, "zhPlayMedia", "play-media", {Text("path", "C:\\song.mp3")},
     Kind::None, "Starts playing a media file and returns.", "Nothing.", kSound},
    {"desktop::StopMedia", Topic::Sounds, Reach::System, "zhStopMedia", "stop-media", {Text("path", "C:\\song.mp3")},
     Kind::None, "Stops a media file that play-media started.", "Nothing.", kSound},

    // Slides
    {"desktop::SlideDown", Topic::Slides, Reach::System, "zhSlideDown", "slide-down", {Window("window", "0x1234")},
     Kind::None, "Slides a window down and off the screen.", kSlideWait, kSlide},
    {"desktop::SlideUp", Topic::Slides, Reach::System, "zhSlideUp", "slide-up", {Window("window", "0x1234")},
     Kind::None, "Slides a window up and off the screen.", kSlideWait, kSlide},
    {"desktop::SlideLeft", Topic::Slides, Reach::System, "zhSlideLeft", "slide-left", {Window("window", "0x1234")},
     Kind::None, "Slides a window left and off the screen.", kSlideWait, kSlide},
    {"desktop::SlideRight", Topic::Slides, Reach::System, "zhSlideRight", "slide-right", {Window("window", "0x1234")},
     Kind::None, "Slides a window right and off the screen.", kSlideWait, kSlide},

    // Text: replacement and lines
    {"text::ReplaceText", Topic::Text, Reach::Memory, "zhReplaceText", "replace",
     {Text("text", "Hello hello"), Text("find", "HELLO"), Text("replacement", "bye")}, Kind::Text,
     "Every occurrence of find replaced, found without regard to case.", kNoHost, kMemory},
    {"text::SwapText", Topic::Text, Reach::Memory, "zhSwapText", "swap",
     {Text("text", "a/b\\c"), Text("first", "/"), Text("second", "\\")}, Kind::Text,
     "Each of two characters turned into the other.", kNoHost, kMemory},
    {"text::CountLines", Topic::Text, Reach::Memory, "zhCountLines", "count-lines", {Text("text", "a\r\nb")},
     Kind::Number, "The number of lines: 0 for the empty text, else one more than the CR characters.", kNoHost,
     kMemory},
    {"text::GetLine", Topic::Text, Reach::Memory, "zhGetLine", "line",
     {Text("text", "a\r\nb"), Number("n", "2")}, Kind::Text, "Line n (from 1) without its line end.", kNoHost,
     kMemory},
    {"text::CharAt", Topic::Text, Reach::Memory, "zhCharAt", "char-at", {Text("text", "abc"), Number("n", "2")},
     Kind::Text, "The n-th character (from 1), or the empty text.", kNoHost, kMemory},
    {"text::ReverseText", Topic::Text, Reach::Memory, "zhReverseText", "reverse", {Text("text", "abc")},
     Kind::Text, "The characters in reverse order.", kNoHost, kMemory},
    {"text::DoubleLetters", Topic::Text, Reach::Memory, "zhDoubleLetters", "double-letters", {Text("text", "abc")},
     Kind::Text, "Every character followed by a copy of itself.", kNoHost, kMemory},
    {"text::TextAfterTab", Topic::Text, Reach::Memory, "zhTextAfterTab", "after-tab", {Text("text", "name\tmessage")},
     Kind::Text, "Everything after the first TAB.", kNoHost, kMemory},
    {"text::TextBeforeColon", Topic::Text, Reach::Memory, "zhTextBeforeColon", "before-colon",
     {Text("text", "name: message")}, Kind::Text, "Everything before the first colon.", kNoHost, kMemory},

    // Text: decorations
    {"text::BreakBars", Topic::Text, Reach::Memory, "zhBreakBars", "break-bars", {Text("text", "|a|")}, Kind::Text,
     "Bars become broken bars.", kNoHost, kMemory},
    {"text::RemoveSpaces", Topic::Text, Reach::Memory, "zhRemoveSpaces", "remove-spaces", {Text("text", "a b c")},
     Kind::Text, "Every space removed.", kNoHost, kMemory},
    {"text::OverlineStars", Topic::Text, Reach::Memory, "zhOverlineStars", "overline-stars",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a starred line.", kNoHost,
     kMemory},
    {"text::OverlineTicks", Topic::Text, Reach::Memory, "zhOverlineTicks", "overline-ticks",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a ticked line.", kNoHost,
     kMemory},
    {"text::OverlineDegrees", Topic::Text, Reach::Memory, "zhOverlineDegrees", "overline-degrees",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a line of degree signs.",
     kNoHost, kMemory},
    {"text::OverlineRings", Topic::Text, Reach::Memory, "zhOverlineRings", "overline-rings",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a line of rings.", kNoHost,
     kMemory},
    {"text::OverlineOrdinals", Topic::Text, Reach::Memory, "zhOverlineOrdinals", "overline-ordinals",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a line of ordinal marks.",
     kNoHost, kMemory},
    {"text::OverlineQuotes", Topic::Text, Reach::Memory, "zhOverlineQuotes", "overline-quotes",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a line of quotes.", kNoHost,
     kMemory},
    {"text::OverlineNotch", Topic::Text, Reach::Memory, "zhOverlineNotch", "overline-notch",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a notched line.", kNoHost,
     kMemory},
    {"text::OverlineWings", Topic::Text, Reach::Memory, "zhOverlineWings", "overline-wings",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a winged line.", kNoHost,
     kMemory},
    {"text::OverlineShrug", Topic::Text, Reach::Memory, "zhOverlineShrug", "overline-shrug",
     {Text("text", "\xC2\xAF\xC2\xAF\xC2\xAF")}, Kind::Text, "Runs of macrons become a shrugging line.", kNoHost,
     kMemory},
    {"text::UnderlineHooks", Topic::Text, Reach::Memory, "zhUnderlineHooks", "underline-hooks",
     {Text("text", "___")}, Kind::Text, "Runs of underscores become a hooked line.", kNoHost, kMemory},
    {"text::UnderlineCedillas", Topic::Text, Reach::Memory, "zhUnderlineCedillas", "underline-cedillas",
     {Text("text", "___")}, Kind::Text, "Runs of underscores become a line of cedillas.", kNoHost, kMemory},
    {"text::UnderlineLowQuotes", Topic::Text, Reach::Memory, "zhUnderlineLowQuotes", "underline-low-quotes",
     {Text("text", "___")}, Kind::Text, "Runs of underscores become a line of low quotes.", kNoHost, kMemory},
    {"text::UnderlineCircumflexes", Topic::Text, Reach::Memory, "zhUnderlineCircumflexes", "underline-circumflexes",
     {Text("text", "___")}, Kind::Text, "Runs of underscores become a line of circumflexes.", kNoHost, kMemory},
    {"text::UnderlineCommas", Topic::Text, Reach::Memory, "zhUnderlineCommas", "underline-commas",
     {Text("text", "___")}, Kind::Text, "Runs of underscores become a line of commas.", kNoHost, kMemory},
    {"text::SlashesToBrackets", Topic::Text, Reach::Memory, "zhSlashesToBrackets", "slashes-to-brackets",
     {Text("text", "/\\")}, Kind::Text, "Slashes become brackets.", kNoHost, kMemory},
    {"text::SlashesToBraces", Topic::Text, Reach::Memory, "zhSlashesToBraces", "slashes-to-braces",
     {Text("text", "/\\")}, Kind::Text, "Slashes become braces.", kNoHost, kMemory},
    {"text::SlashesToParentheses", Topic::Text, Reach::Memory, "zhSlashesToParentheses", "slashes-to-parentheses",
     {Text("text", "/\\")}, Kind::Text, "Slashes become parentheses.", kNoHost, kMemory},
    {"text::SemicolonBars", Topic::Text, Reach::Memory, "zhSemicolonBars", "semicolon-bars", {Text("text", "|a|")},
     Kind::Text, "Bars become semicolon bars.", kNoHost, kMemory},
    {"text::DashBars", Topic::Text, Reach::Memory, "zhDashBars", "dash-bars", {Text("text", "|a|")}, Kind::Text,
     "Bars become dashed bars.", kNoHost, kMemory},
    {"text::WaveBars", Topic::Text, Reach::Memory, "zhWaveBars", "wave-bars", {Text("text", "|a|")}, Kind::Text,
     "Bars become wavy bars.", kNoHost, kMemory},
    {"text::TildeCorners", Topic::Text, Reach::Memory, "zhTildeCorners", "tilde-corners", {Text("text", "/\\")},
     Kind::Text, "Slash corners become tildes.", kNoHost, kMemory},
    {"text::CurlSlashes", Topic::Text, Reach::Memory, "zhCurlSlashes", "curl-slashes", {Text("text", "/\\")},
     Kind::Text, "Slashes become curls.", kNoHost, kMemory},
    {"text::CurlSlashesAndBars", Topic::Text, Reach::Memory, "zhCurlSlashesAndBars", "curl-slashes-and-bars",
     {Text("text", "/|\\")}, Kind::Text, "Slashes and bars become curls.", kNoHost, kMemory},
    {"text::UncurlSlashes", Topic::Text, Reach::Memory, "zhUncurlSlashes", "uncurl-slashes", {Text("text", "(|)")},
     Kind::Text, "Curls become slashes again.", kNoHost, kMemory},
    {"text::BracketsToSlashes", Topic::Text, Reach::Memory, "zhBracketsToSlashes", "brackets-to-slashes",
     {Text("text", "[]")}, Kind::Text, "Brackets become slashes.", kNoHost, kMemory},
    {"text::DotLines", Topic::Text, Reach::Memory, "zhDotLines", "dot-lines", {Text("text", "|_|")}, Kind::Text,
     "Bars and underscores become dotted lines.", kNoHost, kMemory},
    {"text::ShadeEdges", Topic::Text, Reach::Memory, "zhShadeEdges", "shade-edges", {Text("text", "|_|")},
     Kind::Text, "Edges become shaded.", kNoHost, kMemory},

    // Text: mirror and upside-down
    {"text::MirrorText", Topic::Text, Reach::Memory, "zhMirrorText", "mirror", {Text("text", "hello")}, Kind::Text,
     "The text in mirror writing.", kNoHost, kMemory},
    {"text::UpsideDownText", Topic::Text, Reach::Memory, "zhUpsideDownText", "upside-down", {Text("text", "hello")},
     Kind::Text, "The text turned upside down.", kNoHost, kMemory},
};

// The calls that are not routines. The columns are the export name, whether text passes through
// the call, a number that is 0 for the plain getters, 1 where one value or pointer is passed and 2
// for zhLastResult, and the description. The status and the last result are kept for the calling
// thread, so they must be read on the thread that made the call. zhLastResult matters for a
// routine such as GetMemberProfile: calling that again with a larger buffer would send the host
// through its windows a second time.
const std::vector<Control> kControls = {
    {"zhLastStatus", false, 0,
     "Why the calling thread's last call gave what it gave: 0 done, 1 false or nothing found, 2 bad argument, "
     "3 the host did not answer within the limits, 4 the library failed (out of memory)."},
    {"zhLastBadCharacter", false, 1,
     "After status 2 for a text the ANSI code page cannot hold: that character's code point, and through the "
     "pointer (if not NULL) its place in its text, from 1; 0 otherwise."},
    {"zhLastResult", true, 2,
     "The whole text the calling thread's last text call gave, again, without calling anything: for a second "
     "ask with a larger buffer after a routine that acts on the host."},
    {"zhGetWaitLimit", false, 0, "The longest any one wait for the host lasts, in milliseconds (30000 unless set)."},
    {"zhSetWaitLimit", false, 1, "Sets the wait limit in milliseconds (0 or more); nonzero when taken."},
    {"zhGetSendLimit", false, 0,
     "The longest the host may take to answer any one message, in milliseconds (3000 unless set)."},
    {"zhSetSendLimit", false, 1, "Sets the send limit in milliseconds (0 or more); nonzero when taken."},
};

}  // namespace

// Gives the table itself, not a copy, so pointers into it stay good while the program runs. The
// table is filled by dynamic initialisation, and the order between source files is not fixed: a
// static initialiser elsewhere that calls this could run before the table is built. Call it once
// main has begun.
const std::vector<Routine>& Routines() { return kRoutines; }
// Bound by the same start-up rule as Routines(). The two tables have different row types, so a
// caller that wants the whole export surface has to walk both, as AllExportNames does.
const std::vector<Control>& Controls() { return kControls; }

// Searches by the full C++ name, namespace included: "host::SendIm" is found, "SendIm" is not. The
// comparison is by content and minds letter case. The pointer belongs to the table and must not be
// deleted. The search goes row by row from the top, so a caller that needs a row often does better
// to keep the pointer.
const Routine* FindRoutine(const std::string& cpp_name) {
    // r has to be a reference. Its address is what the caller gets, and the address of a loop copy
    // would dangle as soon as the function returned.
    for (const Routine& r : kRoutines)
        if (cpp_name == r.name) return &r;
    // An unknown name is an ordinary outcome, not an error, so callers test for null before they
    // use the row.
    return nullptr;
}

// Expects the base name as it stands in the row, without the letter that ExportNames may add:
// "zhSendIm" finds its row, "zhSendImW" finds none. A caller that starts from a real exported name
// has to strip the W or A first, and only for routines that have one: zhFindChatRoom is exported
// as it is.
const Routine* FindRoutineByExport(const std::string& export_name) {
    for (const Routine& r : kRoutines)
        if (export_name == r.export_name) return &r;
    // Control calls end up here too: zhLastStatus is a row of kControls, which this search does
    // not look at.
    return nullptr;
}

// Matches the verb column exactly, hyphens and lower case included. A number at the end is part of
// the verb and not an argument: "mail-count" is the row for the mailbox's first page and
// "mail-count-2" the row for its second.
const Routine* FindRoutineByVerb(const std::string& verb) {
    for (const Routine& r : kRoutines)
        if (verb == r.verb) return &r;
    // No shortened or near match is tried, so "mail-cou" gives null even though several verbs
    // begin with it.
    return nullptr;
}

// Counts the filled places at the front of the argument array. Places that a row leaves out have a
// null name, and the first of them ends the count: FindChatRoom with {} gives 0, ForwardMail gives
// 3. A null name between two filled places would hide the later one from HasText and
// ParameterCount, which both rely on this count.
std::size_t ArgumentCount(const Routine& routine) {
    // The loop tests the bound before the name. In the other order, a row that fills all
    // kMaxArguments places would make it read one place past the end.
    std::size_t n = 0;
    while (n < kMaxArguments && routine.arguments[n].name) ++n;
    // This is also the index of the first empty place, so the valid indexes run from 0 to n - 1.
    return n;
}

// Tells whether text crosses the call in either direction, which decides between one export name
// and a W and A pair. SendIm gives nothing but takes text: true. GetMailSender takes a number but
// gives text: true. OpenMailPage1 takes a number and gives nothing: false.
bool HasText(const Routine& routine) {
    // Texts has to count as text as well: ListMailPage1 takes no arguments and gives Texts, so
    // without that test it would lose its W and A names. Numbers is a list too, but holds no
    // characters and stays out.
    auto textual = [](Kind k) { return k == Kind::Text || k == Kind::Texts; };
    // The result is looked at before the arguments, so a routine such as GetScreenName, which
    // takes none, is settled right here.
    if (textual(routine.result)) return true;
    // Stops at the filled places. The kind found in an empty place says nothing about the routine,
    // so it must not be tested.
    for (std::size_t i = 0; i < ArgumentCount(routine); ++i)
        if (textual(routine.arguments[i].kind)) return true;
    // Reached by rows whose result and arguments are all numbers, flags, windows or nothing, such
    // as RunHostMenuItem with its two numbers.
    return false;
}

// Works out the names a routine is exported under. By the Windows convention a function that
// handles text comes in two forms, W for UTF-16 and A for the ANSI code page. For zhSendChatLine
// the result is zhSendChatLineW and zhSendChatLineA, and the bare name is not among them. A text
// argument added to a row that had none therefore renames its export, and callers bound to the old
// name no longer find it.
std::vector<std::string> ExportNames(const Routine& routine) {
    const std::string name = routine.export_name;
    // Without text there is nothing that differs between the two character sets, so one name is
    // enough: zhCountMailPage1 stays as it is.
    if (!HasText(routine)) return {name};
    // W comes first, and AllExportNames keeps this order, so swapping the two would change the
    // sequence of the full list as well.
    return {name + "W", name + "A"};
}

// A control row has no argument kinds to judge by, so the table states outright whether text is
// involved. A new control that gives text needs that flag set by hand, or it gets a single name
// without a suffix.
std::vector<std::string> ExportNames(const Control& control) {
    const std::string name = control.export_name;
    // zhLastBadCharacter leaves here although it deals with text: what it gives is a code point
    // and a place, both of them numbers.
    if (!control.text) return {name};
    // Of the present rows zhLastResult alone gets this far, and becomes zhLastResultW and
    // zhLastResultA.
    return {name + "W", name + "A"};
}

// Gives the number of parameters a call takes, which can be higher than the number of arguments in
// the row. GetMailSender has one number and a text result: 1 + 2 = 3. PickToolbarMenu has a Number
// and a Numbers and no result: 1 + 2 = 3. SaveListToFile has a text and a list and no result: 1 +
// 1 = 2. The W and A forms of a routine share one count, since the suffix plays no part in it.
int ParameterCount(const Routine& routine) {
    int n = 0;
    // A Texts argument adds one, although it is a list like Numbers. Code that lays out the
    // parameters of a call has to follow the same rule, or each argument after a Numbers one is
    // off by a place.
    for (std::size_t i = 0; i < ArgumentCount(routine); ++i) n += routine.arguments[i].kind == Kind::Numbers ? 2 : 1;
    // A text result costs two more parameters, the same number that zhLastResult carries in its
    // row. A Number, Flag or Window result adds none: IsMemberOnline takes one text and gives a
    // flag, so its count is 1.
    if (routine.result == Kind::Text || routine.result == Kind::Texts) n += 2;
    return n;
}

// Lists the export names of both tables, routines in table order and then controls. It begins with
// zhFindChatRoom, zhSendChatLineW, zhSendChatLineA and ends with zhSetSendLimit. The list is built
// anew on each call and belongs to the caller. Duplicates are not removed: two rows with the same
// export name would put that name here twice.
std::vector<std::string> AllExportNames() {
    std::vector<std::string> names;
    // The vector from ExportNames is a temporary that the inner loop keeps alive until it ends, so
    // its strings can be moved out and not copied. That needs n to be a non-const reference; with
    // const, std::move would still compile but quietly copy.
    for (const Routine& r : kRoutines)
        for (std::string& n : ExportNames(r)) names.push_back(std::move(n));
    // The type of c picks the Control overload of ExportNames. The 7 control rows give 8 names,
    // because zhLastResult comes in two forms.
    for (const Control& c : kControls)
        for (std::string& n : ExportNames(c)) names.push_back(std::move(n));
    return names;
}

// Gives a topic's name in lower case. The pointer is to a string literal, so there is nothing to
// free and it stays valid for the whole run.
const char* TopicName(Topic topic) {
    // There is no default label, which lets a compiler that warns about unhandled enumerators
    // point out a topic added to the enum but not here. A default would silence that warning.
    switch (topic) {
        case Topic::Chat: return "chat";
        case Topic::Rooms: return "rooms";
        case Topic::Members: return "members";
        case Topic::Im: return "im";
        case Topic::Mail: return "mail";
        case Topic::Menus: return "menus";
        case Topic::Accounts: return "accounts";
        case Topic::Windows: return "windows";
        case Topic::Files: return "files";
        case Topic::Sounds: return "sounds";
        case Topic::Slides: return "slides";
        // KindName gives the same word for Kind::Text, so the string alone does not show whether
        // it came from a topic or from a kind.
        case Topic::Text: return "text";
    }
    // Reached when the value is none of the cases, for instance an integer cast to Topic. Callers
    // get an empty string and not a null pointer, so they can print the result without a test.
    return "";
}

// Puts a kind into words, for arguments and results alike. A new kind needs more than a case here:
// HasText must know whether it carries text, and ParameterCount how many parameters it takes.
const char* KindName(Kind kind) {
    switch (kind) {
        // Occurs in the table as a result only. None of the argument builders makes it, and an
        // argument place that is not filled is known by its null name, not by this kind.
        case Kind::None: return "none";
        case Kind::Text: return "text";
        // The one name with spaces in it. Code that splits a line of these names at spaces would
        // take it for three words.
        case Kind::Texts: return "list of texts";
        case Kind::Number: return "number";
        // Begins with the whole of "number", so compare complete names and not prefixes: the two
        // kinds differ in how many parameters they take.
        case Kind::Numbers: return "numbers";
        // As a result, false can be a real no or a failure: IsMemberOnline gives false for a
        // missing or a hung host too, and the status tells the cases apart.
        case Kind::Flag: return "flag";
        case Kind::Window: return "window";
    }
    // The same fallback as in TopicName. It also keeps control from running off the end of a
    // function that must return a value, which would be undefined behaviour.
    return "";
}

}  // namespace sdk
