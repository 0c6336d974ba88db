/*
 * Judges log lines as they arrive against the record of routine calls. BeginCall and EndCall
 * bracket each call, Fault marks those touched by a hang, and Recent turns that record into the
 * calls a message seen now may stem from. HostLine keeps the ledger in step with the host and
 * tests deletes against such a call's rule, while TraceLine tests traced messages against what
 * such calls may write. Times come from the caller and are subtracted from each other, so they
 * must share one clock.
 */
#include "soak/core/checker.h"

#include <algorithm>

namespace soak {

// Gives nullopt for a line of another shape, but an unreadable index only leaves -1. "chaos insert
// mail 2 5: Hello" becomes Insert, Page2, 5, "Hello".
std::optional<MailTruth> ParseMailTruth(const std::string& line) {
    // "delete mail PAGE INDEX: ENTRY" (a delete the host did on request),
    // "chaos insert mail PAGE INDEX: ENTRY", "chaos remove mail PAGE INDEX:
    // ENTRY"; PAGE is 1, 2, 3 or saved.
    std::string rest = line;
    // Cuts the first word off `rest`. Once the line runs out it yields empty words, which match no
    // keyword below, so a short line is refused.
    auto word = [&rest] {
        const std::size_t space = rest.find(' ');
        std::string w = rest.substr(0, space);
        rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
        return w;
    };
    MailTruth t{MailTruth::Kind::Delete, MailList::Page1, -1, ""};
    std::string what = word();
    if (what == "chaos") {
        what = word();
        if (what == "insert") t.kind = MailTruth::Kind::Insert;
        else if (what == "remove") t.kind = MailTruth::Kind::Remove;
        else return std::nullopt;
    } else if (what != "delete") {
        return std::nullopt;
    }
    if (word() != "mail") return std::nullopt;
    const std::string list = word();
    if (list == "1") t.list = MailList::Page1;
    else if (list == "2") t.list = MailList::Page2;
    else if (list == "3") t.list = MailList::Page3;
    else if (list == "saved") t.list = MailList::Saved;
    else return std::nullopt;
    // The first ": " ends the index, so an entry may hold more of them: "4: Re: hi" gives index 4
    // and entry "Re: hi".
    const std::size_t colon = rest.find(": ");
    if (colon == std::string::npos) return std::nullopt;
    const std::string index = rest.substr(0, colon);
    // At most eight digits, so the largest value, 99999999, fits an int and stoi cannot throw.
    if (!index.empty() && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        index.size() < 9)
        t.index = std::stoi(index);
    t.entry = rest.substr(colon + 2);
    return t;
}

// The report is held by reference and must outlive the checker.
Checker::Checker(World world, std::vector<std::string> user_windows, Report& report)
    : world_(std::move(world)), user_windows_(std::move(user_windows)), report_(report) {}

namespace {

// Gives nullopt for a verb without a delete rule; HostLine skips such calls when it looks for one.
std::optional<DeleteRule> RuleFor(const Step& step, const std::vector<cli::Value>& args, const MailLedger& ledger) {
    DeleteRule rule;
    const std::string& v = step.verb;
    auto text = [&](std::size_t i) {
        std::string s;
        if (i < args.size())
            for (wchar_t c : args[i].text) s += static_cast<char>(c);
        return s;
    };
    if (v == "mail-delete" || v == "saved-mail-delete") {
        rule.kind = DeleteRule::Kind::AtIndex;
        rule.list = v == "mail-delete" ? MailList::Page1 : MailList::Saved;
        rule.index = args.empty() ? 0 : args[0].number;
        const auto& entries = ledger.Entries(rule.list);
        // Remembers which entry stood at the index when the call began, since the list may shift
        // before the delete is logged. An index outside the list leaves `atStart` as it was.
        if (rule.index >= 0 && static_cast<std::size_t>(rule.index) < entries.size())
            rule.atStart = entries[static_cast<std::size_t>(rule.index)];
    } else if (v == "mail-delete-from") {
        rule.kind = DeleteRule::Kind::From;
        rule.name = text(0);
    } else if (v == "mail-delete-not-from") {
        rule.kind = DeleteRule::Kind::NotFrom;
        rule.name = text(0);
    } else if (v == "mail-remove-duplicates" || v == "saved-mail-remove-duplicates") {
        rule.kind = DeleteRule::Kind::Duplicates;
        rule.list = v == "mail-remove-duplicates" ? MailList::Page1 : MailList::Saved;
    } else {
        return std::nullopt;
    }
    return rule;
}

}  // namespace

// The rule is worked out here, from the ledger as it stands before the call acts. A call begun
// during a hang counts as having met it. Pruning uses the longer of the two late limits, so no
// call is dropped while Recent could still return it.
void Checker::BeginCall(const Step& step, const std::vector<cli::Value>& args, std::int64_t now_ms) {
    calls_.push_back({step.verb, step.writes, now_ms, -1, hangs_open_ > 0, RuleFor(step, args, ledger_)});
    // Keep the last minute or so; older calls cannot be the source of anything.
    while (calls_.size() > 2 &&
           calls_.front().end_ms >= 0 && now_ms - calls_.front().end_ms > kLateAfterHangMs)
        calls_.erase(calls_.begin());
}

void Checker::EndCall(std::int64_t now_ms, bool met_hang) {
    if (calls_.empty()) return;
    calls_.back().end_ms = now_ms;
    // Once set, the flag stays: a hang that ended during the call still counts.
    calls_.back().met_hang = calls_.back().met_hang || met_hang || hangs_open_ > 0;
}

// Hangs are counted rather than flagged, so of two that overlap, the end of one leaves the other
// open.
void Checker::Fault(const soak::Fault& fault) {
    if (fault.kind.rfind("hang", 0) != 0) return;
    if (fault.end) {
        hangs_open_ = std::max(0, hangs_open_ - 1);
    } else {
        ++hangs_open_;
        // Only a call still running is marked; one that has ended keeps its short limit.
        if (!calls_.empty() && calls_.back().end_ms < 0) calls_.back().met_hang = true;
    }
}

// Oldest first. The pointers lead into `calls_` and hold only until BeginCall next changes it.
std::vector<const Checker::CallRecord*> Checker::Recent(std::int64_t now_ms) const {
    std::vector<const CallRecord*> recent;
    for (const CallRecord& c : calls_) {
        // A call that ended at 10000 counts up to and including 12000, or 70000 if it met a hang.
        const std::int64_t late = c.met_hang ? kLateAfterHangMs : kLateMs;
        if (c.end_ms < 0 || now_ms - c.end_ms <= late) recent.push_back(&c);
    }
    return recent;
}

void Checker::ListsOnOpen(const std::string& caption, MailList list, std::vector<std::string> entries) {
    // Must come before the move below, which empties `entries` of any dependable content.
    ledger_.Reset(list, entries);
    origins_.push_back({caption, list, std::move(entries)});
}

int Checker::Closes(const std::string& by, const std::string& caption) const {
    const auto it = closes_.find(by + "\n" + caption);
    return it == closes_.end() ? 0 : it->second;
}

std::string Checker::Running(std::int64_t now_ms) const {
    std::string running;
    for (const CallRecord* c : Recent(now_ms)) running += (running.empty() ? "" : ", ") + c->verb;
    return running.empty() ? "no routine" : running;
}

// Only the top of the path is compared, so controls inside a user's window count as that window.
bool Checker::IsUserWindow(const std::string& path) const {
    const std::string top = PathTop(path);
    return std::find(user_windows_.begin(), user_windows_.end(), top) != user_windows_.end();
}

void Checker::HostLine(const std::string& line, std::int64_t now_ms) {
    // "closed BY: CAPTION"
    if (line.rfind("closed ", 0) == 0) {
        const std::size_t colon = line.find(": ");
        // "closed " is seven characters long: "closed chaos: Mail" counts under "chaos\nMail", the
        // key Closes looks up.
        if (colon != std::string::npos) ++closes_[line.substr(7, colon - 7) + "\n" + line.substr(colon + 2)];
        return;
    }
    // "opened WHY: CAPTION": a mail window made again starts from its settings.
    if (line.rfind("opened ", 0) == 0) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) return;
        const std::string caption = line.substr(colon + 2);
        // No stop at the first match, because one caption may have several lists registered.
        for (const Origin& o : origins_)
            if (o.caption == caption) ledger_.Reset(o.list, o.entries);
        return;
    }
    const auto truth = ParseMailTruth(line);
    if (!truth) return;
    switch (truth->kind) {
    case MailTruth::Kind::Insert: ledger_.Insert(truth->list, truth->index, truth->entry); return;
    case MailTruth::Kind::Remove: ledger_.Remove(truth->list, truth->index, truth->entry); return;
    case MailTruth::Kind::Delete: break;
    }
    ++report_.mail_deletes;
    // The deleting call running, else the last one that may still be heard.
    const DeleteRule* rule = nullptr;
    // The loop runs on to the newest call, so a later rule replaces an earlier one; with none,
    // `rule` stays null.
    for (const CallRecord* c : Recent(now_ms))
        if (c->rule) rule = &*c->rule;
    if (auto wrong = ledger_.Delete(truth->list, truth->index, truth->entry, rule)) report_.Break(now_ms, *wrong);
}

void Checker::TraceLine(const Traced& t, std::int64_t now_ms) {
    ++report_.traced;
    if (IsUserWindow(t.window)) {
        const bool closing_mail = t.message == "WM_CLOSE" && t.window.find('>') == std::string::npos;
        bool allowed = false;
        // Closing every mail window is what that routine is for.
        if (closing_mail)
            for (const CallRecord* c : Recent(now_ms)) allowed = allowed || c->verb == "close-mail-windows";
        if (!allowed && (Fills(t.message) || PressesOrCloses(t.message))) {
            report_.Break(now_ms, "the user's window \"" + PathTop(t.window) + "\" got " + t.message + " (" + t.how +
                                      ") at " + t.window + (t.detail.empty() ? "" : ": " + t.detail));
        }
        return;
    }
    // EM_SETSEL only moves the selection and puts in no text.
    if (!Fills(t.message) || t.message == "EM_SETSEL") return;
    const unsigned kind = WindowWrites(t.window, world_);
    // Rooms take zandor's announcements whatever the soak calls.
    if (kind == kWritesNothing || kind == kWritesRoom) return;
    unsigned allowed = 0;
    for (const CallRecord* c : Recent(now_ms)) allowed |= c->writes;
    // The writes of all recent calls are joined as bits: calls allowing 1 and 4 give 5, so text to
    // a window of kind 2 is a break. With no recent call nothing is allowed.
    if (!(allowed & kind)) {
        report_.Break(now_ms, "text sent to " + t.window + " (" + t.message +
                                  (t.detail.empty() ? "" : " \"" + t.detail + "\"") + ") while only " +
                                  Running(now_ms) + " ran");
    }
}

}  // namespace soak
