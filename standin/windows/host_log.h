#pragma once
// The host's log of its own events, DIR\host.txt when the command line asks
// for records: one line each, escaped as the room records are.
//   open member NAME    a member window opened (or an open one came to the top)
//   ignore NAME         the member's Ignore box was ticked
//   unignore NAME       ... and unticked
//   keyword TEXT        Enter in the keyword box, TEXT without the spaces
//                       around it, whether or not a link opened
//   toolbar N           a click on the toolbar's icon N (1-based, z-order)
//   message box TEXT    the message box opened with TEXT
//   press BUTTON        its button BUTTON ("OK", "&No") was pressed
//   command ID          the frame received WM_COMMAND for a menu item (the
//                       menu bar's or a toolbar popup's), ID its low word
//   profile NAME        "Get a Member's Profile" was asked for NAME
//   mail preferences S  "Mail Preferences" was confirmed with the six boxes
//                       in states S (1 ticked, 0 not, top first)
//   close CAPTION       a document window, a top-level window or a message box
//                       not answered was closed while the host runs; the
//                       windows torn down with the frame at exit are not logged
//   view CAPTION: TEXT  the "richcntlreadonly" view of the window CAPTION was
//                       given TEXT to show
//   im ADDRESS: TEXT    a Send Instant Message window sent TEXT to ADDRESS
//   ims on|off [NAME]   instant messages were switched, for NAME or for all
#include <string>
#include <string_view>

namespace standin {

// Creates (or empties) the log; false when it cannot.
bool OpenHostLog(const std::string& dir);

// Does nothing when no log is open.
void LogHostEvent(std::string_view line);

// Ends logging: called as the frame goes, before its windows are torn down.
void EndHostLog();

}  // namespace standin
