/*
 * Replays mail list changes into a ledger and checks its verdict on each delete. A test fills a
 * list with Reset, may change it with Insert and Remove, then calls Delete with the entry that
 * went and the rule of the routine then running. Delete answers with nothing when the rule allows
 * it and with a reason when it does not. Verdicts depend on what the list holds at that moment, so
 * the order of calls matters.
 */
#include "soak/core/mail_ledger.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

// The fields are split by tabs, with the sender second. Entries 1 and 4 differ only in the first
// field, entries 0 and 2 also in the case of the sender, and entry 3 has an empty sender.
const std::vector<std::string> kList = {
    "1\tFriend1\tpicnic", "2\tSpammer9\twatches", "3\tfriend1\tpicnic", "4\t\tno sender", "5\tSpammer9\twatches",
};

struct Case {
    const char* what;
    DeleteRule rule;
    std::string deleted;
    bool allowed;
};

// The second argument is the entry the index held when the routine was asked, which may differ
// from what is there at the delete. The kind is left at its default.
DeleteRule At(int index, std::string at_start) {
    DeleteRule r;
    r.index = index;
    r.atStart = std::move(at_start);
    return r;
}
DeleteRule Named(DeleteRule::Kind kind, std::string name) {
    DeleteRule r;
    r.kind = kind;
    r.name = std::move(name);
    return r;
}
DeleteRule Duplicates(MailList list = MailList::Page1) {
    DeleteRule r;
    r.kind = DeleteRule::Kind::Duplicates;
    r.list = list;
    return r;
}

TEST(MailLedger, EachDeleteIsCheckedAgainstTheRuleInForce) {
    const Case cases[] = {
        {"the entry at the index", At(1, kList[1]), kList[1], true},
        {"another entry than the index's", At(1, kList[1]), kList[2], false},
        {"the entry that was there when asked", At(0, kList[2]), kList[2], true},
        {"from: the sender, any case", Named(DeleteRule::Kind::From, "FRIEND1"), kList[2], true},
        {"from: another sender", Named(DeleteRule::Kind::From, "Friend1"), kList[1], false},
        {"from: the empty name deletes nothing", Named(DeleteRule::Kind::From, ""), kList[3], false},
        {"not from: another sender", Named(DeleteRule::Kind::NotFrom, "Friend1"), kList[1], true},
        {"not from: the name itself", Named(DeleteRule::Kind::NotFrom, "friend1"), kList[0], false},
        {"not from: an entry with no sender", Named(DeleteRule::Kind::NotFrom, "Friend1"), kList[3], false},
        {"duplicates: a copy of another", Duplicates(), kList[4], true},
        {"duplicates: the sender differs in case", Duplicates(), kList[2], false},
        {"duplicates: the only one", Duplicates(), kList[3], false},
        {"duplicates: the routine's list is another", Duplicates(MailList::Saved), kList[4], false},
        {"an entry the list does not hold", Named(DeleteRule::Kind::From, "Friend1"), "9\tFriend1\tgone", false},
    };
    for (const Case& c : cases) {
        // A new ledger for each case, since an allowed delete takes its entry out and would change
        // what later cases are judged against.
        MailLedger ledger;
        ledger.Reset(MailList::Page1, kList);
        // An empty answer means allowed, hence the negation. The index of -1 points at no entry,
        // so the ledger has only the text to go by.
        EXPECT_EQ(!ledger.Delete(MailList::Page1, -1, c.deleted, &c.rule).has_value(), c.allowed) << c.what;
    }
}

TEST(MailLedger, ADeleteWithNoRoutineRunningIsWrong) {
    MailLedger ledger;
    ledger.Reset(MailList::Page1, kList);
    const auto why = ledger.Delete(MailList::Page1, 0, kList[0], nullptr);
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("no deleting routine"), std::string::npos);
}

TEST(MailLedger, ReplaysArrivalsAndRemovalsBeforeJudging) {
    MailLedger ledger;
    ledger.Reset(MailList::Page1, {"1\tA\tx", "2\tB\ty"});
    // Mail arrives at the top: index 1 now holds A's, which a delete of
    // index 1 asked for when it held B's may take, since the host deletes
    // what is selected now.
    ledger.Insert(MailList::Page1, 0, "0\tC\tz");
    const DeleteRule at1 = At(1, "2\tB\ty");
    EXPECT_FALSE(ledger.Delete(MailList::Page1, 1, "1\tA\tx", &at1));
    // The accepted delete was also applied: A's entry has left the replayed list.
    EXPECT_EQ(ledger.Entries(MailList::Page1), (std::vector<std::string>{"0\tC\tz", "2\tB\ty"}));
    // The copy that made B's a duplicate went before the delete: no longer one.
    ledger.Insert(MailList::Page1, -1, "3\tB\ty");
    // Index 7 lies beyond the three entries held, yet the removal has to take effect, or the
    // delete below would still find a copy and pass.
    ledger.Remove(MailList::Page1, 7, "2\tB\ty");
    const DeleteRule dup = Duplicates();
    EXPECT_TRUE(ledger.Delete(MailList::Page1, 1, "3\tB\ty", &dup));
}

TEST(MailFields, SenderIsTheSecondFieldAndTheKeyTheRest) {
    // Only the first two tabs split the entry; a later one belongs to the subject. With fewer than
    // two tabs the sender is empty.
    EXPECT_EQ(MailSender("12/01\tZo\xEB\tsubject\twith tab"), "Zo\xEB");
    EXPECT_EQ(MailSender("only\tone tab"), "");
    EXPECT_EQ(MailSender("none"), "");
    // The key leaves out the first field, so two entries that differ only there have equal keys.
    // Without a tab the whole entry is the key.
    EXPECT_EQ(MailKey("12/01\tA\ts"), "A\ts");
    EXPECT_EQ(MailKey("none"), "none");
}

}  // namespace
}  // namespace soak
