#pragma once
// What the mailbox and the saved-mail window share: their lists
// ("_AOL_Tree", ANSI list boxes of "date TAB sender TAB subject" entries
// from the scenario), deleting the selected entry and opening it.
//
// Settings:
//   mail.page1, mail.page2, mail.page3, mail.saved   the entries of a list,
//       one per line ('\n' between them), TABs as they are
//   mail.generate=N:D   page 1 holds N entries instead, D of them (spread
//       evenly) repeating the sender and subject of the entry before them
//   mail.keep=1         a click on a delete icon leaves the entry in place
//   mail.selected=K     each list starts with entry K selected (the user's)
//   mail.count=N        a list answers LB_GETCOUNT from another program with
//       N, whatever it holds (a lying count)
//   mail.select.fails=N,M,...   the N-th (M-th...) LB_SETCURSEL from another
//       program to a mail list fails: LB_ERR, the selection left as it was
//       (and the message untraced)
//   mail.change        changes to the lists while another program walks
//       them, one per line: "select N insert I ENTRY" or "read N remove I"
//       inserts ENTRY before entry I, or removes entry I, of the list that
//       gets the N-th LB_SETCURSEL (or LB_GETTEXT) from another program,
//       counted over every mail list, before that message is handled
#include <windows.h>

#include <string>

namespace standin {

// Fills a list from the setting `key`.
void FillMailList(HWND tree, const std::string& key);
// Fills a list as mail.generate says; false when the setting is not given.
bool FillGeneratedMail(HWND tree);

// Removes the selected entry, unless the scenario keeps deleted mail.
void DeleteSelectedMail(HWND tree);

// Which list it is, as the host's log names it: "1", "2" or "3" for the
// mailbox's pages, "saved" for the saved mail.
std::string MailListPage(HWND tree);

// An entry the chaos brings (before entry `index`; at the end for -1) or
// takes away, logged as the ground truth. RemoveMail gives the text removed.
void InsertMail(HWND tree, int index, const std::string& text);
std::string RemoveMail(HWND tree, int index);

// Opens the selected entry in a read-mail window captioned with its subject.
void OpenSelectedMail(HWND tree);

// The subject of an entry: what follows its second TAB, or the whole entry.
std::string MailEntrySubject(const std::string& entry);

}  // namespace standin
