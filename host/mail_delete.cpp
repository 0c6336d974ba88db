#include "host/mail_delete.h"

#include "host/classes.h"
#include "host/mail_text.h"
#include "host/mailbox.h"
#include "platform/host/message.h"
#include "text/case.h"
#include "util/wait.h"
#include "util/window_actions.h"

namespace host {
namespace {

using mail::List;

constexpr int kMailboxDeleteIcon = 7;
constexpr int kSavedMailDeleteIcon = 4;

HostWindow DeleteIcon(HostWindow window, int n) { return platform::FindNthChildWindow(window, cls::kIcon, n); }

void Select(HostWindow list, std::int32_t index) {
    platform::SendHostMessage(list, platform::msg::kLbSetCurSel, static_cast<std::uintptr_t>(index));
}

// Select, let events run, click, let events run: the host has removed the
// entry by then, if it does.
void DeleteSelected(HostWindow list, HostWindow icon, std::int32_t index) {
    Select(list, index);
    util::RunPendingEvents();
    util::ClickControl(icon);
    util::RunPendingEvents();
}

// An entry read with the count the list had when it was read.
struct Entry {
    std::wstring sender, subject;
    std::int32_t count;
};

Entry ReadSenderAndSubject(List which, std::int32_t index) {
    // Two reads, as the sender and subject readers make them.
    std::int32_t count = 0;
    Entry entry;
    entry.sender = MailSender(mail::ReadEntry(which, index, &count));
    entry.subject = MailSubject(mail::ReadEntry(which, index, &entry.count));
    return entry;
}

// Walks page 1 deleting each entry whose sender `doomed` picks. With
// `stop_at_no_sender` the walk ends at the first entry without a sender.
template <typename Doomed>
void DeleteMailWhere(Doomed doomed, bool stop_at_no_sender) {
    const HostWindow mailbox = FindMailbox();
    if (mailbox == 0) return;
    const HostWindow list = mail::FindList(List::Page1);
    const HostWindow icon = DeleteIcon(mailbox, kMailboxDeleteIcon);
    const std::int32_t end = mail::CountEntries(list);
    // The count before the last delete; -1 while none was made.
    std::int32_t before_delete = -1;
    for (std::int32_t i = 0; i < end; ++i) {
        std::int32_t count = 0;
        const std::wstring sender = MailSender(mail::ReadEntry(List::Page1, i, &count));
        // A host that keeps the entry it was told to delete would have it
        // clicked again and again.
        if (before_delete >= 0 && count >= before_delete) return;
        before_delete = -1;
        if (stop_at_no_sender && sender.empty()) return;
        if (!doomed(text::LowerText(sender))) continue;
        DeleteSelected(list, icon, i);
        before_delete = count;
        --i;
    }
}

struct DuplicateWalk {
    List list;
    int delete_icon;
    bool (*may_start)(HostWindow window, std::int32_t count);
    const wchar_t* first_caption;
    const wchar_t* second_caption;
};

void RemoveDuplicates(const DuplicateWalk& walk, util::ProgressWindow& progress, bool show_progress) {
    const HostWindow window = walk.list == List::Saved ? FindSavedMailWindow() : FindMailbox();
    const HostWindow list = mail::FindList(walk.list);
    const HostWindow icon = DeleteIcon(window, walk.delete_icon);
    const std::int32_t count = mail::CountEntries(list);
    if (!walk.may_start(window, count)) return;
    const util::SavedCaption saved(progress);
    for (std::int32_t i = 0; i + 1 < count; ++i) {
        util::RunPendingEvents();
        const Entry first = ReadSenderAndSubject(walk.list, i);
        if (first.sender.empty()) return;
        std::int32_t before_delete = -1;
        for (std::int32_t j = i + 1; j < count; ++j) {
            if (show_progress) {
                progress.SetCaption(walk.first_caption + std::to_wstring(i) + walk.second_caption + std::to_wstring(j));
            }
            const Entry other = ReadSenderAndSubject(walk.list, j);
            if (before_delete >= 0 && other.count >= before_delete) return;
            before_delete = -1;
            if (other.sender != first.sender || other.subject != first.subject) continue;
            DeleteSelected(list, icon, j);
            before_delete = other.count;
            --j;
        }
    }
}

const DuplicateWalk kMailboxWalk = {
    List::Page1, kMailboxDeleteIcon,
    [](HostWindow window, std::int32_t count) { return window != 0 && count >= 1; },
    L"Now checking #", L" for match with #",
};

const DuplicateWalk kSavedMailWalk = {
    List::Saved, kSavedMailDeleteIcon, [](HostWindow, std::int32_t count) { return count >= 2; },
    L"Checking #", L" with #",
};

}  // namespace

void DeleteMail(std::int32_t index) {
    const HostWindow mailbox = FindMailbox();
    if (mailbox == 0) return;
    const HostWindow list = mail::FindList(List::Page1);
    if (index < 0 || index >= mail::CountEntries(list)) return;
    Select(list, index);
    util::ClickControl(DeleteIcon(mailbox, kMailboxDeleteIcon));
}

void DeleteSavedMail(std::int32_t index) {
    const HostWindow list = mail::FindList(List::Saved);
    if (index < 0 || index >= mail::CountEntries(list)) return;
    const HostWindow icon = DeleteIcon(FindSavedMailWindow(), kSavedMailDeleteIcon);
    Select(list, index);
    util::ClickControl(icon);
}

void DeleteMailFrom(const std::wstring& name) {
    // Every sender would match nothing but an entry without one: deleting
    // those on an empty name is never what was asked.
    if (name.empty()) return;
    const std::wstring lowered = text::LowerText(name);
    DeleteMailWhere([&](const std::wstring& sender) { return sender == lowered; }, false);
}

void DeleteMailNotFrom(const std::wstring& name) {
    const std::wstring lowered = text::LowerText(name);
    DeleteMailWhere([&](const std::wstring& sender) { return sender != lowered; }, true);
}

void RemoveDuplicateMail(util::ProgressWindow& progress, bool show_progress) {
    RemoveDuplicates(kMailboxWalk, progress, show_progress);
}

void RemoveDuplicateSavedMail(util::ProgressWindow& progress, bool show_progress) {
    RemoveDuplicates(kSavedMailWalk, progress, show_progress);
}

}  // namespace host
