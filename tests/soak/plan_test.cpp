/*
 * Checks the table of steps the soak draws its calls from against the SDK's own table of routines.
 * Each step points at its routine's row, makes random arguments from a seeded generator and a
 * world of known names, and carries a count of waits from which the longest allowed time is worked
 * out. Two more checks cover which windows a routine may write to, known by caption, and whether a
 * saved file holds one complete version.
 */
#include "soak/core/plan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "soak/core/saved_file.h"

namespace soak {
namespace {

World SomeWorld() {
    World w;
    w.members = {"Me", "Friend1"};
    w.strangers = {"Nobody"};
    w.rooms = {"Lobby"};
    w.senders = {"Friend1"};
    w.scratch = 0x100;
    w.edit = 0x104;
    w.dir = "C:\\soak";
    return w;
}

TEST(Plan, EveryRoutineOfTheTableIsCalledWithArgumentsOfItsKinds) {
    Rng rng(5);
    const World world = SomeWorld();
    std::set<std::string> verbs;
    for (const Step& step : Steps()) {
        verbs.insert(step.verb);
        // The arguments are random, so one draw could miss a bad choice; the fixed seed makes a
        // failure repeat.
        for (int draw = 0; draw < 20; ++draw) {
            const auto args = step.make(rng, world);
            // This has to stop the test on a mismatch, because the loop below uses the same index
            // on the row's arguments.
            ASSERT_EQ(args.size(), sdk::ArgumentCount(*step.row)) << step.verb;
            for (std::size_t i = 0; i < args.size(); ++i)
                EXPECT_EQ(args[i].kind, step.row->arguments[i].kind) << step.verb << " argument " << i;
            // A host or the system takes ANSI text only.
            if (step.row->reach == sdk::Reach::Memory) continue;
            for (const auto& a : args) {
                for (wchar_t c : a.text) ASSERT_LT(static_cast<unsigned>(c), 256u) << step.verb;
            }
        }
    }
    // The set counts a verb once however many steps share it, so equal sizes mean as many
    // different verbs as there are routines.
    EXPECT_EQ(verbs.size(), sdk::Routines().size());
}

TEST(Plan, WaitsAreCountedWhereTheRowNamesTheWaitLimit) {
    for (const Step& step : Steps()) {
        const std::string waits = step.row->waits;
        // The row's wording decides the branch: "wait limit" anywhere, or "As " at the very start.
        // Rewording a row can change what is expected of its step.
        if (waits.find("wait limit") != std::string::npos || waits.rfind("As ", 0) == 0) {
            EXPECT_GE(step.waits, 1) << step.verb << ": " << waits;
        } else {
            EXPECT_EQ(step.waits, 0) << step.verb << ": " << waits;
        }
    }
}

TEST(Plan, BoundsAddWaitsPausesAndSends) {
    cli::Value two, three_lines;
    two.kind = sdk::Kind::Number;
    two.number = 2;
    three_lines.kind = sdk::Kind::Texts;
    three_lines.text = L"a\r\nb\r\nc";
    struct Row {
        const char* verb;
        std::vector<cli::Value> args;
        std::int64_t want;
    } rows[] = {
        {"send-chat", {}, 2 * 500},
        {"mail-send", {}, 2 * 3000 + 2 * 500},
        {"check-screen-name", {}, 3 * 3000 + 2 * 500},
        {"pause", {two}, 2000 + 2 * 500},
        // A pause and two messages a line (seed 101 at rate 120: a host that
        // stalled 2.5 s made two lines take 4.1 s).
        {"send-chat-lines", {three_lines}, 3 * (1000 + 2 * 500) + 2 * 500},
        {"toolbar-menu", {}, 3000 + 2 * 500},
        // Seed 404 at rate 60: hiding the soak's own window took 2 s under Wine.
        {"hide-window", {}, 2 * 500 + kWineUnmapMs},
    };
    // With a wait limit of 3000, check-screen-name comes to 3 * 3000 + 2 * 500 = 10000 ms, and
    // three chat lines to 3 * 2000 + 1000 = 7000 ms.
    for (const Row& r : rows) EXPECT_EQ(BoundMs(*FindStep(r.verb), r.args, 3000, 500, 2), r.want) << r.verb;
    // Tripling the wait limit lifts this one only from 3000 to 4000 before the sends are added, so
    // its own wait is capped at 4000 ms.
    EXPECT_EQ(BoundMs(*FindStep("toolbar-menu"), {}, 9000, 500, 2), 4000 + 2 * 500);
}

TEST(Plan, DrawsAreTheSameForTheSameSeed) {
    Rng a(99), b(99);
    // Addresses are compared, so both generators must pick the very same entry of the table and
    // not just an equal one.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(&DrawStep(a), &DrawStep(b));
    Rng c(3);
    // No number lies below 0, so an empty range has to answer 0.
    EXPECT_EQ(c.Below(0), 0u);
}

TEST(Plan, WindowsAreKnownByCaption) {
    const World w = SomeWorld();
    struct Row {
        const char* path;
        unsigned want;
    } rows[] = {
        {">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit", kWritesKeyword},
        {"Lobby>RICHCNTL#2", kWritesRoom},
        {"Send Instant Message>_AOL_Edit", kWritesSendIm},
        {"Write Mail>_AOL_Edit#3", kWritesCompose},
        {"Fwd: picnic>RICHCNTL", kWritesCompose},
        {"Friend1: Instant Message>RICHCNTL#2", kWritesImReply},
        {"Friend1>_AOL_Checkbox", kWritesAccount},
        {"Error>_AOL_View", kWritesNothing},
        {"America Online>Button", kWritesNothing},
    };
    // Captions such as "Lobby" and "Friend1" say nothing of their kind; the world passed in lists
    // one as a room and the other as a member.
    for (const Row& r : rows) EXPECT_EQ(WindowWrites(r.path, w), r.want) << r.path;
}

TEST(SavedFile, OnlyAWholeVersionPasses) {
    // SaverVersion gives the text without its final line end, and a version counts as whole only
    // with it.
    const std::string v = SaverVersion(7, 1000) + "\r\n";
    EXPECT_TRUE(IsWholeVersion(v));
    EXPECT_TRUE(IsWholeVersion(SaverVersion(1, 0) + "\r\n"));
    EXPECT_FALSE(IsWholeVersion(v.substr(0, 900)));                      // cut short
    EXPECT_FALSE(IsWholeVersion(SaverVersion(7, 1000)));                 // no line end
    // The first 500 characters come from version 8 and the rest from version 7, so the length is
    // right and only the content gives the mix away.
    EXPECT_FALSE(IsWholeVersion(SaverVersion(8, 1000).substr(0, 500) + v.substr(500)));  // a mix
    EXPECT_FALSE(IsWholeVersion(""));
    // Two whole versions in a row are refused as well: the file must hold exactly one.
    EXPECT_FALSE(IsWholeVersion(v + v));
}

}  // namespace
}  // namespace soak
