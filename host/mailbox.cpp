#include "host/mailbox.h"

#include <algorithm>

#include "host/child_windows.h"
#include "host/document_windows.h"
#include "host/mail_text.h"
#include "host/mailbox_kinds.h"
#include "platform/host/message.h"
#include "util/wait.h"
#include "util/window_text.h"

namespace host {

HostWindow FindMailbox() { return FindDocumentWindow(kinds::Mailbox()); }

HostWindow FindSavedMailWindow() { return FindDocumentWindow(kinds::SavedMail()); }

namespace mail {
namespace {

int PageNumber(List which) {
    switch (which) {
    case List::Page1: return 1;
    case List::Page2: return 2;
    case List::Page3: return 3;
    case List::Saved: break;
    }
    return 0;
}

// Entry `index`: LB_GETTEXTLEN, then LB_GETTEXT into a buffer of that many
// characters; the text ends at its first NUL.
std::wstring ReadEntryText(HostWindow list, std::int32_t index) {
    std::wstring text = util::detail::ReadItemText(list, platform::msg::kLbGetTextLen, platform::msg::kLbGetText, index);
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos) text.resize(nul);
    return text;
}

// As the library's other item readers: an item that grew after its length
// was asked still fits unless it grew beyond all reason.
constexpr std::size_t kItemBufferFloor = 64 * 1024;

// The list has gone or its host stopped answering: a walk over it ends.
bool ListLost(HostWindow list) { return !platform::WindowExists(list) || platform::IsKnownUnanswering(list); }

}  // namespace

HostWindow FindList(List which) {
    if (which == List::Saved) return FindPart(FindSavedMailWindow(), kinds::saved_mail::kList);
    return FindPart(FindMailbox(), kinds::mailbox::List(PageNumber(which)));
}

std::int32_t CountEntries(HostWindow list) {
    return static_cast<std::int32_t>(platform::TrySendHostMessage(list, platform::msg::kLbGetCount).value_or(0));
}

std::wstring ReadEntry(List which, std::int32_t index, std::int32_t* count) {
    const HostWindow list = FindList(which);
    const std::int32_t n = CountEntries(list);
    if (count) *count = n;
    if (index < 0 || index >= n) return {};
    return ReadEntryText(list, index);
}

std::vector<std::wstring> ReadListEntries(HostWindow list, const std::vector<std::int32_t>& indices) {
    // The lengths first, each within the send limit, then the texts
    // together.
    std::vector<std::intptr_t> lengths;
    std::vector<platform::ItemQuestion> questions;
    for (const std::int32_t index : indices) {
        if (index < 0) break;
        const auto item = static_cast<std::uintptr_t>(index);
        const auto length = platform::TrySendHostLengthQuery(list, platform::msg::kLbGetTextLen, item);
        if (!length || *length < 0) break;
        lengths.push_back(*length);
        // An entry too long to read, or empty, is not asked for.
        if (*length == 0 || *length > util::kMaxReadLength) continue;
        questions.push_back({item, std::max(kItemBufferFloor, static_cast<std::size_t>(*length) + 1)});
    }
    std::vector<std::wstring> texts = platform::SendHostItemTextQueries(list, platform::msg::kLbGetText, questions);
    std::vector<std::wstring> entries;
    std::size_t asked = 0;
    for (const std::intptr_t length : lengths) {
        if (length == 0 || length > util::kMaxReadLength) {
            entries.emplace_back();
            continue;
        }
        if (asked == texts.size()) break;
        std::wstring& text = texts[asked++];
        text.resize(std::min(text.find(L'\0'), static_cast<std::size_t>(length)));
        entries.push_back(std::move(text));
    }
    return entries;
}

std::optional<std::wstring> ReadListEntry(HostWindow list, std::int32_t index) {
    std::vector<std::wstring> entries = ReadListEntries(list, {index});
    if (entries.empty()) return std::nullopt;
    return std::move(entries.front());
}

namespace {

void Open(List which, std::int32_t index) {
    const HostWindow list = FindList(which);
    if (index < 0 || index >= CountEntries(list)) return;
    platform::SendHostMessage(list, platform::msg::kLbSetCurSel, static_cast<std::uintptr_t>(index));
    platform::PostHostMessage(list, platform::msg::kKeyDown, platform::msg::kVkReturn);
    platform::PostHostMessage(list, platform::msg::kKeyUp, platform::msg::kVkReturn);
}

void ListSubjects(List which, util::ListControl& out) {
    const HostWindow list = FindList(which);
    const std::int32_t count = CountEntries(list);
    for (std::int32_t i = 0; i < count; ++i) {
        util::RunPendingEvents();
        if (ListLost(list)) return;
        out.Add(MailSubject(ReadEntryText(list, i)));
    }
}

}  // namespace
}  // namespace mail

std::int32_t CountMailPage1() { return mail::CountEntries(mail::FindList(mail::List::Page1)); }
std::int32_t CountMailPage2() { return mail::CountEntries(mail::FindList(mail::List::Page2)); }
std::int32_t CountMailPage3() { return mail::CountEntries(mail::FindList(mail::List::Page3)); }
std::int32_t CountSavedMail() { return mail::CountEntries(mail::FindList(mail::List::Saved)); }

void OpenMailPage1(std::int32_t index) { mail::Open(mail::List::Page1, index); }
void OpenMailPage2(std::int32_t index) { mail::Open(mail::List::Page2, index); }
void OpenMailPage3(std::int32_t index) { mail::Open(mail::List::Page3, index); }
void OpenSavedMail(std::int32_t index) { mail::Open(mail::List::Saved, index); }

void ListMailPage1(util::ListControl& list) { mail::ListSubjects(mail::List::Page1, list); }
void ListMailPage2(util::ListControl& list) { mail::ListSubjects(mail::List::Page2, list); }
void ListMailPage3(util::ListControl& list) { mail::ListSubjects(mail::List::Page3, list); }
void ListSavedMail(util::ListControl& list) { mail::ListSubjects(mail::List::Saved, list); }

std::wstring GetMailSender(std::int32_t index) { return MailSender(mail::ReadEntry(mail::List::Page1, index)); }
std::wstring GetMailSubject(std::int32_t index) { return MailSubject(mail::ReadEntry(mail::List::Page1, index)); }
std::wstring GetSavedMailSender(std::int32_t index) { return MailSender(mail::ReadEntry(mail::List::Saved, index)); }
std::wstring GetSavedMailSubject(std::int32_t index) {
    return MailSubject(mail::ReadEntry(mail::List::Saved, index));
}

}  // namespace host
