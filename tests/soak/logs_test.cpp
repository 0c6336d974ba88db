/*
 * Hands literal text to the code that reads the soak's logs and compares each result field by
 * field. The pieces build on one another: chunks become lines, a line becomes a fault, a chaos
 * header or a trace record, and parsed faults go into a tally that can say what was in force at a
 * given time. Refused input comes back as an empty optional. The tally test takes its input from
 * the fault parser, so a broken parser shows up there too.
 */
#include "soak/core/logs.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

TEST(LineSplitter, KeepsAPartLineUntilItsEndArrives) {
    LineSplitter s;
    EXPECT_EQ(s.Feed("one\ntw"), (std::vector<std::string>{"one"}));
    // An empty chunk must neither give out the held "tw" nor lose it.
    EXPECT_EQ(s.Feed(""), (std::vector<std::string>{}));
    // The held "tw" joins the "o" to make "two". The \r before the line end is dropped, and the
    // second of two line ends in a row yields an empty line.
    EXPECT_EQ(s.Feed("o\r\nthree\n\n"), (std::vector<std::string>{"two", "three", ""}));
}

TEST(Unescape, TurnsTheEscapesBackAndLeavesOtherBackslashes) {
    // The input ends in a lone backslash and holds \x, which is no known escape; both come back
    // unchanged.
    EXPECT_EQ(Unescape("a\\nb\\\\c\\td\\re\\x\\"), "a\nb\\c\td\re\\x\\");
}

TEST(FaultLine, ReadsFaultsAndEnds) {
    struct Row {
        std::string line;
        bool ok;
        Fault want;
    };
    const Row rows[] = {
        {"1200 hang-short Room 1: 800 ms", true, {1200, false, "hang-short", "Room 1", "800 ms"}},
        {"1500 end hang-short Room 1", true, {1500, true, "hang-short", "Room 1", ""}},
        {"30 mail-arrives Mailbox>_AOL_Tree: 12/01\tX\ty", true, {30, false, "mail-arrives", "Mailbox>_AOL_Tree", "12/01\tX\ty"}},
        // The target may hold ": ", the detail not.
        {"7 caption Friend2: Instant Message: Friend2 (2) for 3000 ms", true,
         {7, false, "caption", "Friend2: Instant Message", "Friend2 (2) for 3000 ms"}},
        {"chaos seed 1 rate 5", false, {}},
        {"12", false, {}},
        {"-4 slow x", false, {}},
        {"", false, {}},
    };
    for (const Row& r : rows) {
        const auto got = ParseFaultLine(r.line);
        ASSERT_EQ(got.has_value(), r.ok) << r.line;
        // The assertion above has matched the refusal with the row, and an empty optional has no
        // fields to compare.
        if (!got) continue;
        EXPECT_EQ(got->ms, r.want.ms) << r.line;
        EXPECT_EQ(got->end, r.want.end) << r.line;
        EXPECT_EQ(got->kind, r.want.kind) << r.line;
        EXPECT_EQ(got->target, r.want.target) << r.line;
        EXPECT_EQ(got->detail, r.want.detail) << r.line;
    }
    const auto header = ParseChaosHeader("chaos seed 42 rate 3.5");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->seed, "42");
    EXPECT_EQ(header->rate, "3.5");
    EXPECT_FALSE(ParseChaosHeader("chaos seed 42"));
}

TEST(FaultCount, CountsByKindAndKnowsWhatIsInForce) {
    FaultCount c;
    for (const char* line : {"100 slow Room 1: 300", "200 hang-long >", "250 slow Mailbox", "400 end slow Room 1",
                             "900 end hang-long >"}) {
        // Dereferenced without a check, so each line in the list has to parse, including "200
        // hang-long >", which has no detail.
        c.Add(*ParseFaultLine(line));
    }
    // Ends are not counted: five lines give three faults. The order of the pairs is compared as
    // well.
    EXPECT_EQ(c.ByKind(), (std::vector<std::pair<std::string, int>>{{"slow", 2}, {"hang-long", 1}}));
    EXPECT_EQ(c.Total(), 3);
    EXPECT_TRUE(c.Active("hang-long", 500, 0));
    EXPECT_FALSE(c.Active("hang-long", 901, 0));
    EXPECT_FALSE(c.Active("hang-long", 150, 0));
    // The Mailbox one never ended: in force for the time given.
    EXPECT_TRUE(c.Active("slow", 5000, 10000));
    // The Mailbox fault began at 250, so an allowance of 10000 covers 5000 but not 50000.
    EXPECT_FALSE(c.Active("slow", 50000, 10000));
}

TEST(TraceLine, SplitsFourFieldsAndUnescapesThem) {
    const auto t = ParseTraceLine("Room 1>RICHCNTL#2\tsent\tWM_SETTEXT\thi\\tthere\\\\");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->window, "Room 1>RICHCNTL#2");
    EXPECT_EQ(t->how, "sent");
    EXPECT_EQ(t->message, "WM_SETTEXT");
    EXPECT_EQ(t->detail, "hi\tthere\\");
    // The last tab is there, so the empty detail still counts as a fourth field. The next line has
    // only three fields, and the one after names a way that is neither sent nor posted.
    EXPECT_TRUE(ParseTraceLine(">\tposted\tWM_NULL\t"));
    EXPECT_FALSE(ParseTraceLine("Room 1\tsent\tWM_SETTEXT"));
    EXPECT_FALSE(ParseTraceLine("Room 1\tgiven\tWM_SETTEXT\tx"));
    EXPECT_EQ(PathTop("Room 1>RICHCNTL#2"), "Room 1");
    EXPECT_EQ(PathTop(">AOL Toolbar>Edit"), "");
    EXPECT_EQ(PathTop("Draft - picnic"), "Draft - picnic");
    // What follows the first ">" goes, then each trailing " (N)" made of digits; "(a)" and a bare
    // "()" stay.
    EXPECT_EQ(PathTop("Draft - picnic (3)>_AOL_Edit"), "Draft - picnic");
    EXPECT_EQ(PathTop("Lobby (2) (12)"), "Lobby");
    EXPECT_EQ(PathTop("Room (a)"), "Room (a)");
    EXPECT_EQ(PathTop("()"), "()");
}

}  // namespace
}  // namespace soak
