#pragma once
// Deleting mail from page 1 of the mailbox and from the saved-mail window:
// select an entry, click the window's delete icon (the mailbox's 7th
// "_AOL_Icon", the saved-mail window's 4th); nothing is clicked when the
// selection did not take. The walks read each entry once and compare in
// memory; just before a delete they make sure the list still holds what the
// decision rests on where it was read, and read again from there when it
// does not (mail arrived or went). They rely on the host removing the
// entry, so that the next one moves up; a delete that leaves the list's
// count as it was ends the walk instead of clicking again. A walk ends at
// the first index the list says it does not have, whatever its count said.
#include <cstdint>
#include <string>

#include "util/progress_window.h"

namespace host {

// One entry by its index (from 0); nothing for an index outside the list.
void DeleteMail(std::int32_t index);
void DeleteSavedMail(std::int32_t index);

// Every entry of page 1 whose sender is `name`, letters compared without
// regard to case. The empty name deletes nothing.
void DeleteMailFrom(const std::wstring& name);
// Every entry of page 1 whose sender is not `name` (without regard to case),
// up to the first entry with no sender.
void DeleteMailNotFrom(const std::wstring& name);

// Deletes every entry whose sender and subject (compared exactly) repeat an
// earlier entry's, keeping the first. With `show_progress`, the progress
// window's caption reads "Now checking #I for match with #J" ("Checking #I
// with #J" for the saved mail) while entries I and J are compared; its
// caption is put back at the end, however the walk ends.
void RemoveDuplicateMail(util::ProgressWindow& progress, bool show_progress);
void RemoveDuplicateSavedMail(util::ProgressWindow& progress, bool show_progress);

}  // namespace host
