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
#include <windows.h>

#include <string>

namespace standin {

// Fills a list from the setting `key`.
void FillMailList(HWND tree, const std::string& key);
// Fills a list as mail.generate says; false when the setting is not given.
bool FillGeneratedMail(HWND tree);

// Removes the selected entry, unless the scenario keeps deleted mail.
void DeleteSelectedMail(HWND tree);

// Opens the selected entry in a read-mail window captioned with its subject.
void OpenSelectedMail(HWND tree);

// The subject of an entry: what follows its second TAB, or the whole entry.
std::string MailEntrySubject(const std::string& entry);

}  // namespace standin
