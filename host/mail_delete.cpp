#include "host/mail_delete.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "host/child_windows.h"
#include "host/mail_text.h"
#include "host/mailbox.h"
#include "host/mailbox_kinds.h"
#include "platform/host/message.h"
#include "text/case.h"
#include "util/wait.h"
#include "util/window_actions.h"

namespace host {
namespace {

using mail::List;

// Entries read at a time: their texts are asked together.
constexpr std::int32_t kReadAhead = 32;

// Selects entry `index`; true when the selection took. One that did not
// leaves another entry selected (the user's, say), which a click would
// delete.
bool Select(HostWindow list, std::int32_t index) {
    const auto selected =
        platform::TrySendHostMessage(list, platform::msg::kLbSetCurSel, static_cast<std::uintptr_t>(index));
    return selected && *selected == index;
}

// An entry as a walk read it: its whole text, by which the walk knows it
// again, and the two fields the walks compare (with a hash of both, so that
// most comparisons are one number).
struct Entry {
    explicit Entry(const std::wstring& whole)
        : text(whole), sender(MailSender(text)), subject(MailSubject(text)),
          key(std::hash<std::wstring>()(sender) * 31 + std::hash<std::wstring>()(subject)) {}
    std::wstring text, sender, subject;
    std::size_t key;
};

bool SameSenderAndSubject(const Entry& a, const Entry& b) {
    return a.key == b.key && a.sender == b.sender && a.subject == b.subject;
}

// A walk over one list that reads each entry once and keeps what it read, in
// list order. The host is asked again only just before a delete, to see that
// the entries the decision rests on are still where they were read. A list
// found changed under the walk (mail arrived or went) is read again from
// where it differs.
class ListWalk {
public:
    enum class Outcome {
        Deleted,  // the entry is gone; the entries after it moved up by one
        Changed,  // the list differs from what was read: read again from there
        Skipped,  // the host would not select the entry, so it stays
        Ended,    // the host keeps deleted mail, or stopped answering
    };

    // `end` is the list's count as the walk began.
    ListWalk(HostWindow list, HostWindow icon, std::int32_t end)
        : list_(list), icon_(icon), end_(end), count_(end) {}

    // The end of the walk: the count it began with, unless the list said
    // sooner that an index does not exist (a count can lie), less the
    // entries the walk has deleted since it began.
    std::int32_t End() const { return end_; }

    // Entry `index`, read now (with a few after it) if it has not been;
    // nothing past the list's end.
    const Entry* At(std::int32_t index) {
        while (static_cast<std::int32_t>(seen_.size()) <= index) {
            if (ended_) return nullptr;
            const auto next = static_cast<std::int32_t>(seen_.size());
            std::vector<std::int32_t> ahead;
            for (std::int32_t k = next; k < end_ && k - next < kReadAhead; ++k) ahead.push_back(k);
            const std::vector<std::wstring> texts = mail::ReadListEntries(list_, ahead);
            for (const std::wstring& text : texts) seen_.emplace_back(text);
            most_seen_ = std::max(most_seen_, seen_.size());
            if (texts.size() < ahead.size() || ahead.empty()) {
                // Indices the walk passes after this read as nothing, as an
                // index past a shrunken list does, up to where the list says
                // it ends.
                ended_ = true;
                const std::int64_t gone = std::int64_t{next} + static_cast<std::int64_t>(texts.size()) + deleted_;
                end_ = static_cast<std::int32_t>(std::min<std::int64_t>(end_, gone));
            }
        }
        return &seen_[static_cast<std::size_t>(index)];
    }

    // Deletes entry `index`, read before, if the list still holds it there
    // and, when `kept` is not negative, still holds entry `kept` where it was
    // read: select, let events run, make sure, click, let events run, and
    // see that the host took the entry out.
    Outcome Delete(std::int32_t index, std::int32_t kept) {
        const bool selected = Select(list_, index);
        util::RunPendingEvents();
        // Made sure after the selection: an entry that arrives above it later
        // moves the selection with it.
        if (kept >= 0) {
            const std::int32_t held = Held(kept, index);
            if (held < 2) return Changed(held == 0 ? kept : index);
        } else if (Held(index, -1) < 1) {
            return Changed(index);
        }
        if (!selected) return Outcome::Skipped;
        util::ClickControl(icon_);
        util::RunPendingEvents();
        const auto after = platform::TrySendHostMessage(list_, platform::msg::kLbGetCount);
        if (!after) return Outcome::Ended;
        const std::intptr_t before = count_;
        count_ = *after;
        if (*after >= before) {
            // The count did not drop: mail arrived meanwhile, the count lies,
            // or the host kept the entry, which would then be clicked again
            // and again. Only the entry's place tells.
            const std::optional<std::wstring> now = mail::ReadListEntry(list_, index);
            if (!now || *now == seen_[static_cast<std::size_t>(index)].text) return Outcome::Ended;
        }
        seen_.erase(seen_.begin() + index);
        ++deleted_;
        // More went than the one deleted: read again from it.
        if (*after < before - 1) Forget(index);
        return Outcome::Deleted;
    }

private:
    // How many of entries `first` and `second` (when not negative) the list
    // still holds as they were read, counted from the first.
    std::int32_t Held(std::int32_t first, std::int32_t second) {
        std::vector<std::int32_t> indices = {first};
        if (second >= 0) indices.push_back(second);
        const std::vector<std::wstring> now = mail::ReadListEntries(list_, indices);
        std::int32_t held = 0;
        for (std::size_t k = 0; k < now.size() && now[k] == seen_[static_cast<std::size_t>(indices[k])].text; ++k) {
            ++held;
        }
        return held;
    }

    Outcome Changed(std::int32_t from) {
        Forget(from);
        // A list that changes more often than it has entries will not hold
        // still long enough to delete from it safely.
        if (++changes_ > most_seen_ + 1) return Outcome::Ended;
        return Outcome::Changed;
    }

    void Forget(std::int32_t from) {
        if (static_cast<std::size_t>(from) < seen_.size()) seen_.erase(seen_.begin() + from, seen_.end());
        ended_ = false;
    }

    HostWindow list_, icon_;
    std::int32_t end_;
    std::intptr_t count_;  // the list's count as last asked
    std::vector<Entry> seen_;
    bool ended_ = false;  // the list said it has no entry seen_.size()
    std::int32_t deleted_ = 0;
    std::size_t changes_ = 0;
    std::size_t most_seen_ = 0;  // the most entries known at once
};

// Walks page 1 deleting each entry whose sender `doomed` picks (given in
// lower case). With `stop_at_no_sender` the walk ends at the first entry
// without a sender.
template <typename Doomed>
void DeleteMailWhere(Doomed doomed, bool stop_at_no_sender) {
    const HostWindow mailbox = FindMailbox();
    if (mailbox == 0) return;
    const HostWindow list = mail::FindList(List::Page1);
    ListWalk walk(list, FindPart(mailbox, kinds::mailbox::kDelete), mail::CountEntries(list));
    for (std::int32_t i = 0; i < walk.End(); ++i) {
        const Entry* entry = walk.At(i);
        // Past the end nothing has a sender: nothing more matches.
        if (!entry) return;
        if (stop_at_no_sender && entry->sender.empty()) return;
        if (!doomed(text::LowerText(entry->sender))) continue;
        switch (walk.Delete(i, -1)) {
        case ListWalk::Outcome::Deleted:
        case ListWalk::Outcome::Changed: --i; break;  // the same index again
        case ListWalk::Outcome::Skipped: break;
        case ListWalk::Outcome::Ended: return;
        }
    }
}

// The progress captions, one per comparison: "FIRST" I "SECOND" J, built in
// one buffer since a walk shows about n * n / 2 of them.
class ProgressCaptions {
public:
    ProgressCaptions(util::ProgressWindow& window, bool show, const wchar_t* first, const wchar_t* second)
        : window_(window), show_(show), first_(first), second_(second) {}

    void Show(std::int32_t i, std::int32_t j) {
        if (!show_) return;
        if (i != i_) {
            caption_ = first_;
            AppendNumber(caption_, i);
            caption_ += second_;
            prefix_ = caption_.size();
            i_ = i;
        }
        caption_.resize(prefix_);
        AppendNumber(caption_, j);
        window_.SetCaption(caption_);
    }

private:
    // The decimal digits of a number not below 0 (std::to_wstring goes
    // through the C library's formatted printing, slow at this rate).
    static void AppendNumber(std::wstring& text, std::int32_t number) {
        wchar_t digits[12];
        std::size_t n = 0;
        do {
            digits[n++] = static_cast<wchar_t>(L'0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (n > 0) text += digits[--n];
    }

    util::ProgressWindow& window_;
    bool show_;
    const wchar_t* first_;
    const wchar_t* second_;
    std::wstring caption_;
    std::size_t prefix_ = 0;
    std::int32_t i_ = -1;
};

struct DuplicateWalk {
    List list;
    Part delete_icon;
    bool (*may_start)(HostWindow window, std::int32_t count);
    const wchar_t* first_caption;
    const wchar_t* second_caption;
};

void RemoveDuplicates(const DuplicateWalk& kind, util::ProgressWindow& progress, bool show_progress) {
    const HostWindow window = kind.list == List::Saved ? FindSavedMailWindow() : FindMailbox();
    const HostWindow list = mail::FindList(kind.list);
    const std::int32_t count = mail::CountEntries(list);
    if (!kind.may_start(window, count)) return;
    const util::SavedCaption saved(progress);
    ProgressCaptions captions(progress, show_progress, kind.first_caption, kind.second_caption);
    ListWalk walk(list, FindPart(window, kind.delete_icon), count);
    for (std::int32_t i = 0; i + 1 < walk.End(); ++i) {
        util::RunPendingEvents();
        const Entry* read = walk.At(i);
        if (!read || read->sender.empty()) return;
        Entry first = *read;
        for (std::int32_t j = i + 1; j < walk.End(); ++j) {
            captions.Show(i, j);
            const Entry* other = walk.At(j);
            if (!other || !SameSenderAndSubject(*other, first)) continue;
            switch (walk.Delete(j, i)) {
            case ListWalk::Outcome::Deleted: --j; break;
            case ListWalk::Outcome::Changed:
                // Entry i may be another now: compare with what is there.
                read = walk.At(i);
                if (!read || read->sender.empty()) return;
                first = *read;
                --j;
                break;
            case ListWalk::Outcome::Skipped: break;
            case ListWalk::Outcome::Ended: return;
            }
        }
    }
}

const DuplicateWalk kMailboxWalk = {
    List::Page1, kinds::mailbox::kDelete,
    [](HostWindow window, std::int32_t count) { return window != 0 && count >= 1; },
    L"Now checking #", L" for match with #",
};

const DuplicateWalk kSavedMailWalk = {
    List::Saved, kinds::saved_mail::kDelete, [](HostWindow, std::int32_t count) { return count >= 2; },
    L"Checking #", L" with #",
};

}  // namespace

void DeleteMail(std::int32_t index) {
    const HostWindow mailbox = FindMailbox();
    if (mailbox == 0) return;
    const HostWindow list = mail::FindList(List::Page1);
    if (index < 0 || index >= mail::CountEntries(list)) return;
    if (Select(list, index)) util::ClickControl(FindPart(mailbox, kinds::mailbox::kDelete));
}

void DeleteSavedMail(std::int32_t index) {
    const HostWindow list = mail::FindList(List::Saved);
    if (index < 0 || index >= mail::CountEntries(list)) return;
    const HostWindow icon = FindPart(FindSavedMailWindow(), kinds::saved_mail::kDelete);
    if (Select(list, index)) util::ClickControl(icon);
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
