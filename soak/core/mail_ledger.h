#pragma once
// The host's mail lists replayed from the ground truth (entries that came,
// went and were deleted), and whether each delete was one the deleting
// routine's rule allowed at that moment.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace soak {

enum class MailList { Page1, Page2, Page3, Saved };

// What the deleting call in progress asked for.
struct DeleteRule {
    enum class Kind { AtIndex, From, NotFrom, Duplicates };
    Kind kind = Kind::AtIndex;
    MailList list = MailList::Page1;
    int index = 0;     // AtIndex
    std::string name;  // From, NotFrom
    // AtIndex: the entry at the index when the call began ("" when none).
    std::string atStart;
};

// An entry's sender: the field between its first and second TAB; "" when
// it has fewer than two.
std::string MailSender(const std::string& entry);
// Sender and subject, compared exactly by the duplicate rule.
std::string MailKey(const std::string& entry);

class MailLedger {
public:
    void Reset(MailList list, std::vector<std::string> entries);
    const std::vector<std::string>& Entries(MailList list) const;

    // An entry the host's side added (index past the end or negative: at
    // the end) or took away (the entry at `index` when it is that one, else
    // the first with its text).
    void Insert(MailList list, int index, const std::string& entry);
    void Remove(MailList list, int index, const std::string& entry);

    // A delete: takes the entry out and says why it broke the rule; nothing
    // when it kept to it. No rule: no deleting routine was running.
    std::optional<std::string> Delete(MailList list, int index, const std::string& entry, const DeleteRule* rule);

private:
    std::array<std::vector<std::string>, 4> lists_;
};

}  // namespace soak
