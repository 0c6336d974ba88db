/*
 * Replays the changes to four mail lists and judges each delete against the rule of the call that
 * made it. Insert, Remove and Delete must be called in the order the changes happened, because
 * indexes and duplicate checks refer to the lists as they stood at that moment. Delete takes the
 * entry out even when it reports a broken rule, so the replay stays in step with the host.
 */
#include "soak/core/mail_ledger.h"

#include <algorithm>
#include <cctype>

namespace soak {
namespace {

std::string Lower(std::string s) {
    // Through unsigned char, since std::tolower is undefined for negative values and bytes such as
    // \xE9 may be negative in a char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string>& At(std::array<std::vector<std::string>, 4>& lists, MailList list) {
    // The enum's values are the array positions, so a new MailList value needs a larger array in
    // the header too.
    return lists[static_cast<std::size_t>(list)];
}

}  // namespace

std::string MailSender(const std::string& entry) {
    const std::size_t first = entry.find('\t');
    if (first == std::string::npos) return "";
    const std::size_t second = entry.find('\t', first + 1);
    if (second == std::string::npos) return "";
    // "x\tBob\tHi" has its tabs at 1 and 5, so 3 characters from position 2 are taken: "Bob".
    return entry.substr(first + 1, second - first - 1);
}

std::string MailKey(const std::string& entry) {
    const std::size_t first = entry.find('\t');
    // Leaves out the first field: "x\tBob\tHi" and "y\tBob\tHi" both give "Bob\tHi". An entry
    // without a tab is its own key.
    return first == std::string::npos ? entry : entry.substr(first + 1);
}

void MailLedger::Reset(MailList list, std::vector<std::string> entries) { At(lists_, list) = std::move(entries); }

const std::vector<std::string>& MailLedger::Entries(MailList list) const {
    return lists_[static_cast<std::size_t>(list)];
}

void MailLedger::Insert(MailList list, int index, const std::string& entry) {
    auto& l = At(lists_, list);
    if (index < 0 || static_cast<std::size_t>(index) > l.size()) index = static_cast<int>(l.size());
    l.insert(l.begin() + index, entry);
}

namespace {

// The entry at `index` when it is the one named, else the first so named.
std::vector<std::string>::iterator Find(std::vector<std::string>& l, int index, const std::string& entry) {
    // The index is tried first because several entries may have the same text, and then only the
    // position tells them apart.
    if (index >= 0 && static_cast<std::size_t>(index) < l.size() && l[static_cast<std::size_t>(index)] == entry)
        return l.begin() + index;
    return std::find(l.begin(), l.end(), entry);
}

}  // namespace

void MailLedger::Remove(MailList list, int index, const std::string& entry) {
    auto& l = At(lists_, list);
    const auto it = Find(l, index, entry);
    // An entry the list does not hold changes nothing.
    if (it != l.end()) l.erase(it);
}

std::optional<std::string> MailLedger::Delete(MailList list, int index, const std::string& entry,
                                              const DeleteRule* rule) {
    auto& l = At(lists_, list);
    const auto it = Find(l, index, entry);
    // Copied before the erase: the AtIndex and Duplicates checks below need the list with the
    // deleted entry still in it.
    const std::vector<std::string> before = l;
    const int place = it == l.end() ? -1 : static_cast<int>(it - l.begin());
    if (it != l.end()) l.erase(it);

    const std::string quoted = "\"" + entry + "\"";
    if (!rule) return "mail " + quoted + " deleted while no deleting routine ran";
    if (rule->list != list) return "mail " + quoted + " deleted from a list the routine does not work on";
    if (place < 0) return "mail " + quoted + " deleted, but the list held no such entry";
    switch (rule->kind) {
    case DeleteRule::Kind::AtIndex: {
        // The entry that was there when asked, or the one there now: the
        // host deletes what is selected, and mail may have come meanwhile.
        const bool now = rule->index >= 0 && static_cast<std::size_t>(rule->index) < before.size() &&
                         before[static_cast<std::size_t>(rule->index)] == entry;
        // If index 1 held B at the start and a new entry at the top moved A there, a delete of
        // either A or B passes.
        if (now || entry == rule->atStart) return std::nullopt;
        return "mail " + quoted + " deleted for index " + std::to_string(rule->index) + ", which held \"" +
               rule->atStart + "\"";
    }
    case DeleteRule::Kind::From:
        // Names match without regard to case. An empty name is refused first, or it would match
        // entries that have no sender.
        if (!rule->name.empty() && Lower(MailSender(entry)) == Lower(rule->name)) return std::nullopt;
        return "mail " + quoted + " deleted by a delete of mail from \"" + rule->name + "\"";
    case DeleteRule::Kind::NotFrom: {
        const std::string sender = MailSender(entry);
        // An entry whose sender cannot be read is reported, as nothing shows that it came from
        // someone else.
        if (!sender.empty() && Lower(sender) != Lower(rule->name)) return std::nullopt;
        return "mail " + quoted + " deleted by a delete of mail not from \"" + rule->name + "\"";
    }
    case DeleteRule::Kind::Duplicates: {
        // Another entry with the same sender and subject stays: only a copy went.
        const std::string key = MailKey(entry);
        const auto copies = std::count_if(before.begin(), before.end(),
                                          [&](const std::string& e) { return MailKey(e) == key; });
        // The deleted entry is counted as well, so 2 means one other copy remains.
        if (copies >= 2) return std::nullopt;
        return "mail " + quoted + " deleted as a duplicate, but no other entry had its sender and subject";
    }
    }
    return std::nullopt;
}

}  // namespace soak
