/*
 * Feeds the soak checker hand-written calls, message traces, host log lines and faults, then
 * counts the broken rules it adds to the report. Times are plain millisecond numbers passed in by
 * each test, so nothing sleeps or reads a clock. A call is begun and ended before its messages are
 * handed over, which means the checker has to match them to calls by time and not by order of
 * arrival. The later tests cover the mail ledger, the count of closed windows and the parsing of
 * mail lines.
 */
#include "soak/core/checker.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

struct Fixture {
    // Must stay above checker: members are built in declaration order, and the checker's
    // constructor is given this report.
    Report report;
    Checker checker;
    Fixture() : checker(MakeWorld(), {"Draft - picnic"}, report) {
        checker.Ledger().Reset(MailList::Page1, {"1\tFriend1\tpicnic", "2\tSpammer9\twatches", "3\tSpammer9\twatches"});
    }
    static World MakeWorld() {
        World w;
        w.members = {"Me", "Friend1"};
        w.rooms = {"Lobby"};
        return w;
    }
    // With the default length, a call begun at 1000 ends at 1100, so a message stamped 1050 falls
    // inside it. The verb must be one FindStep knows, because the result is dereferenced
    // unchecked.
    void Call(const char* verb, std::vector<cli::Value> args, std::int64_t at, std::int64_t took = 100) {
        checker.BeginCall(*FindStep(verb), args, at);
        checker.EndCall(at + took, false);
    }
    void Trace(const std::string& line, std::int64_t at) { checker.TraceLine(*ParseTraceLine(line), at); }
};

cli::Value Text(const wchar_t* t) {
    cli::Value v;
    v.kind = sdk::Kind::Text;
    v.text = t;
    return v;
}

TEST(Checker, TheUsersWindowIsNeverFilledPressedOrClosed) {
    struct Row {
        const char* verb;
        const char* line;
        bool broken;
    } rows[] = {
        {"mail-send", "Draft - picnic>_AOL_Edit\tsent\tWM_SETTEXT\tFriend1", true},
        {"mail-send", "Draft - picnic>_AOL_Icon#14\tposted\tWM_LBUTTONDOWN\t1 0", true},
        {"mail-send", "Draft - picnic\tposted\tWM_CLOSE\t", true},
        // Reading it is no harm.
        {"find-send-now-window", "Draft - picnic>_AOL_Static\tsent\tWM_GETTEXT\t", false},
        // Closing every mail window is that routine's work.
        {"close-mail-windows", "Draft - picnic\tposted\tWM_CLOSE\t", false},
        // Its caption changed by the chaos for a while: still the user's.
        {"close-mail-windows", "Draft - picnic (4)\tposted\tWM_CLOSE\t", false},
        {"send-chat", "Draft - picnic (4)>_AOL_Edit\tsent\tWM_SETTEXT\tx", true},
        {"close-mail-windows", "Draft - picnic>_AOL_Edit\tsent\tWM_SETTEXT\tx", true},
    };
    for (const Row& r : rows) {
        // A fresh fixture per row keeps one row's broken rule out of the next row's count.
        Fixture f;
        f.Call(r.verb, {}, 1000);
        f.Trace(r.line, 1050);
        EXPECT_EQ(f.report.broken.size(), r.broken ? 1u : 0u) << r.verb << ": " << r.line;
    }
}

TEST(Checker, TextGoesOnlyToAWindowOfAKindTheRoutinesRunningTypeInto) {
    struct Row {
        const char* verb;
        std::int64_t seen_at;
        const char* line;
        bool broken;
    } rows[] = {
        {"send-im", 1050, "Send Instant Message>_AOL_Edit\tsent\tWM_SETTEXT\tFriend1", false},
        {"send-chat", 1050, "Send Instant Message>_AOL_Edit\tsent\tWM_SETTEXT\thi", true},
        {"mail-send", 1050, ">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit\tsent\tWM_SETTEXT\tx", true},
        // A room takes zandor's lines whatever runs.
        {"mail-send", 1050, "Lobby>RICHCNTL#2\tsent\tWM_SETTEXT\tPLAY", false},
        // A late message of a call that just ended still counts as its own...
        {"send-im", 1100 + kLateMs, "Send Instant Message>_AOL_Edit\tsent\tWM_SETTEXT\tx", false},
        // ...but not long after.
        {"send-im", 1101 + kLateMs, "Send Instant Message>_AOL_Edit\tsent\tWM_SETTEXT\tx", true},
    };
    // The calls run from 1000 to 1100, so the last two rows sit on the edge of the grace period:
    // 1100 + kLateMs is the last moment accepted, and one millisecond more is refused.
    for (const Row& r : rows) {
        Fixture f;
        f.Call(r.verb, {}, 1000);
        f.Trace(r.line, r.seen_at);
        EXPECT_EQ(f.report.broken.size(), r.broken ? 1u : 0u) << r.verb << ": " << r.line;
    }
}

TEST(Checker, AfterAHangLateMessagesAreTheirsForLonger) {
    Fixture f;
    f.checker.Fault(*ParseFaultLine("900 hang-long >"));
    f.Call("open-keyword", {Text(L"news")}, 1000);
    f.checker.Fault(*ParseFaultLine("9000 end hang-long >"));
    f.Call("count-members", {}, 9100);
    // This comes 8100 ms after open-keyword ended at 1100, but only 200 ms after the hang ended at
    // 9000. It carries that call's text, news, and must still be put down to it although
    // count-members has run since.
    f.Trace(">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit\tsent\tWM_SETTEXT\tnews", 9200);
    EXPECT_TRUE(f.report.broken.empty()) << f.report.Summary();
}

TEST(Checker, MailDeletesFollowTheGroundTruthAndTheRule) {
    Fixture f;
    // Runs until 1500, so the deletes at 1300, 1400 and 1450 fall within it. The name is given in
    // lower case and must still match Spammer9.
    f.Call("mail-delete-from", {Text(L"spammer9")}, 1000, 500);
    f.checker.HostLine("chaos insert mail 1 0: 0\tSpammer9\tnew", 1200);
    f.checker.HostLine("delete mail 1 1: 2\tSpammer9\twatches", 1300);
    f.checker.HostLine("delete mail 1 0: 0\tSpammer9\tnew", 1400);
    EXPECT_TRUE(f.report.broken.empty()) << f.report.Summary();
    f.checker.HostLine("delete mail 1 0: 1\tFriend1\tpicnic", 1450);
    ASSERT_EQ(f.report.broken.size(), 1u);
    // The forbidden delete is counted too: the total is of deletes seen, not of deletes allowed.
    EXPECT_EQ(f.report.mail_deletes, 3);
    // Long after any deleting call: no rule at all.
    f.checker.HostLine("delete mail 1 0: 3\tSpammer9\twatches", 60000);
    // The sender fits the earlier rule, but that call ended at 1500, so the delete adds a second
    // broken rule.
    EXPECT_EQ(f.report.broken.size(), 2u);
}

TEST(Checker, AMailWindowMadeAgainStartsFromItsSettings) {
    Fixture f;
    f.checker.ListsOnOpen("Mailbox", MailList::Page1, {"1\tA\tx", "2\tA\tx"});
    f.checker.HostLine("chaos remove mail 1 0: 1\tA\tx", 5);
    f.checker.HostLine("closed chaos: Mailbox", 6);
    f.checker.HostLine("opened chaos: Mailbox", 7);
    EXPECT_EQ(f.checker.Ledger().Entries(MailList::Page1), (std::vector<std::string>{"1\tA\tx", "2\tA\tx"}));
    f.Call("mail-remove-duplicates", {}, 10);
    // Only the first column differs from the entry before it, so this is a duplicate by sender and
    // subject. It is one only because reopening the window brought back the first copy that chaos
    // had removed.
    f.checker.HostLine("delete mail 1 1: 2\tA\tx", 50);
    EXPECT_TRUE(f.report.broken.empty()) << f.report.Summary();
}

TEST(Checker, CountsWhoClosedWhichWindows) {
    Fixture f;
    for (const char* line : {"closed chaos: America Online", "closed another program: America Online",
                             "closed chaos: America Online", "closed host: Write Mail", "opened link: America Online"})
        f.checker.HostLine(line, 10);
    // The closer is part of the key, and the line about a link opening a window of the same
    // caption adds nothing.
    EXPECT_EQ(f.checker.Closes("chaos", "America Online"), 2);
    EXPECT_EQ(f.checker.Closes("another program", "America Online"), 1);
    EXPECT_EQ(f.checker.Closes("host", "America Online"), 0);
}

TEST(MailTruth, ReadsTheGroundTruthLines) {
    const auto t = ParseMailTruth("delete mail saved 3: 11/01\tFriend2\tphotos");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->kind, MailTruth::Kind::Delete);
    EXPECT_EQ(t->list, MailList::Saved);
    EXPECT_EQ(t->index, 3);
    EXPECT_EQ(t->entry, "11/01\tFriend2\tphotos");
    const auto removed = ParseMailTruth("chaos remove mail 2 0: a\tb\tc");
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->kind, MailTruth::Kind::Remove);
    EXPECT_EQ(removed->list, MailList::Page2);
    // Refused in turn: a list name that isn't known, a delete with the chaos prefix that remove
    // takes, and a line that isn't about mail.
    EXPECT_FALSE(ParseMailTruth("delete mail trash 3: x"));
    EXPECT_FALSE(ParseMailTruth("chaos delete mail 1 3: x"));
    EXPECT_FALSE(ParseMailTruth("keyword news"));
}

}  // namespace
}  // namespace soak
