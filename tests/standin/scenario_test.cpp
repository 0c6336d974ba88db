// The stand-in's command line, parsed without starting it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenario.h"

namespace {

using standin::ParseScenario;
using standin::Scenario;
using standin::WindowPath;
using Strings = std::vector<std::string>;

// Each case below parses its arguments against this one vocabulary: the first list holds the
// window kinds, the second the control classes. The rejections depend on its contents, since
// "chat" and "_AOL_Nothing" fail for not being in it. Parsing is a plain call that takes strings
// and returns a scenario or an error text, so no window or process is needed. The host events stay
// empty here, and the usage tests count on that.
const standin::Vocabulary kVocabulary = {
    {"room", "welcome", "im", "compose", "mail", "member"},
    {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static", "_AOL_Checkbox", "_AOL_Glyph"},
};

// For lines that must parse: an empty error text means success. The check does not stop the test,
// so the scenario comes back either way. The failure message is evaluated only when the check
// fails, which lets callers pass an empty argument list.
Scenario Parsed(const Strings& args) {
    const standin::ParsedScenario parsed = ParseScenario(args, kVocabulary);
    EXPECT_EQ(parsed.error, "") << args.at(0);
    return parsed.scenario;
}

// Turns an absent path into text, so that "no window" can be compared like any other path and
// stays distinct from ">", which is the frame.
std::string Path(const std::optional<WindowPath>& path) { return path ? standin::FormatWindowPath(*path) : "(none)"; }

// Each line breaks one rule, and the error has to contain a fragment that tells this rule from the
// others.
TEST(StandinCommandLine, RejectsBadLinesSayingWhy) {
    struct Case {
        Strings args;
        const char* says;
    };
    // Many cases sit one step past a limit: 256 characters against 255, 600001 against 600000,
    // 2147483648 against the largest 32-bit signed value. 0x10000000000000000 is 2^64, the first
    // number that needs more than 64 bits, and 0x100000000 is 2^32, the first too wide for a
    // pointer. For hangs and vanishings the trigger decides whether a window belongs: a time
    // refuses one, a message demands one.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"--room"}, "--room needs a value"},
        {{"--screen-name", ""}, "--screen-name is empty"},
        {{"--screen-name", "a", "--screen-name", "b"}, "given twice"},
        {{"--screen-name", std::string(256, 'n')}, "longer than 255"},
        {{"--room", "Room A:omit=_AOL_Nothing"}, "no control class \"_AOL_Nothing\""},
        {{"--no-room", "--room", "Room A"}, "exclude each other"},
        {{"--no-room", "--window", "room:Room A"}, "exclude each other"},
        {{"--no-welcome", "--window", "welcome:Hi"}, "exclude each other"},
        {{"--window", "chat:Room A"}, "no window kind \"chat\""},
        {{"--window", "Room A"}, "expected KIND:CAPTION"},
        {{"--window", "im:Bob:with=_AOL_Nothing"}, "no control class"},
        {{"--members", "a,,b"}, "an entry is empty"},
        {{"--members", "a," + std::string(256, 'n')}, "longer than 255"},
        {{"--members", "!data=0x"}, "not a number"},
        {{"--members", "!data=0x10000000000000000"}, "not a number of at most 64 bits"},
        {{"--members", "!pointer=0x100000000"}, "at most 32 bits"},
        {{"--open-delay", "-1"}, "from 0 to 600000"},
        {{"--open-delay", "soon"}, "not a number of milliseconds"},
        {{"--open-delay", "600001"}, "from 0 to 600000"},
        {{"--record", "D", "--record", "E"}, "given twice"},
        {{"--trace"}, "--trace needs --record"},
        {{"--hang", "500"}, "expected WHEN:FOR[:WINDOW]"},
        {{"--hang", "500:soon"}, "not a number of milliseconds"},
        {{"--hang", "500:ever:Room 1"}, "a time takes no window"},
        {{"--hang", "LB_GETITEMDATA:ever"}, "a window is needed"},
        {{"--hang", "LB_BOGUS:ever:Room 1"}, "neither milliseconds nor a message"},
        {{"--hang", "LB_GETITEMDATA#0:ever:Room 1"}, "the count after # runs from 1"},
        {{"--hang", "WM_CLOSE:ever:Room 1>"}, "is not CLASS or CLASS#N"},
        {{"--hang", "WM_CLOSE:ever:Room 1>RICHCNTL#x"}, "is not CLASS or CLASS#N"},
        {{"--slow", "100"}, "expected MS:WINDOW"},
        {{"--slow", "100:"}, "no window named \"\""},
        {{"--vanish", "later:500"}, "expected exit:WHEN"},
        {{"--vanish", "close:500"}, "a window is needed"},
        {{"--vanish", "exit:WM_CLOSE"}, "a window is needed"},
        {{"--vanish", "exit:500:Room 1"}, "a time takes no window"},
        {{"--lie", "length=5"}, "expected length=N:WINDOW"},
        {{"--lie", "length=-2:Room 1>_AOL_Listbox"}, "not from -1 to 2147483647"},
        {{"--lie", "length=2147483648:Room 1>_AOL_Listbox"}, "not from -1 to 2147483647"},
        {{"--lie", "overlong=0:Room 1>_AOL_Listbox"}, "not from 1 to 4194304"},
        {{"--lie", "wrong=1:Room 1"}, "no lie \"wrong\""},
        {{"--set"}, "--set needs a value"},
        {{"--set", "novalue"}, "expected KEY=VALUE"},
        {{"--set", "=value"}, "expected KEY=VALUE"},
        {{"--set", "a key=1"}, "\"a key\" is not a key"},
        {{"--set", "k\xE9y=1"}, "is not a key"},
    };
    for (const Case& c : cases) {
        const standin::ParsedScenario parsed = ParseScenario(c.args, kVocabulary);
        // A wrongly accepted line fails here too: its error is empty, so the fragment is not
        // found. The message prints the first and last argument because many cases share the same
        // option.
        EXPECT_NE(parsed.error.find(c.says), std::string::npos)
            << c.args.at(0) << " " << c.args.back() << ": \"" << parsed.error << "\"";
    }
}

// Each window as KIND CAPTION -CLASS +CLASS.
Strings Windows(const Scenario& s) {
    Strings out;
    for (const standin::WindowSpec& w : s.windows) {
        std::string line = w.kind + " " + w.caption;
        // Omitted classes come before extra ones whatever order they were given in, each group in
        // its own order, so one string comparison covers a whole window.
        for (const std::string& c : w.omitted) line += " -" + c;
        for (const std::string& c : w.extra) line += " +" + c;
        out.push_back(line);
    }
    return out;
}

// Listed windows come first in their given order; a default room and a default welcome follow
// unless one of that kind is listed or switched off.
TEST(StandinCommandLine, WindowsKeepTheirOrderCaptionsAndControlChanges) {
    struct Case {
        Strings args;
        Strings windows;
    };
    // The kind ends at the first colon, so "im:IM: a:b" has the caption "IM: a:b". Control changes
    // are taken only from the end: "a:b:omit=RICHCNTL" leaves the caption "a:b", while
    // "a:omit=RICHCNTL:b" ends in a plain "b" and stays a caption as a whole. Class names match
    // without regard to case but keep the spelling given, as "_aol_checkbox" shows.
    const Case cases[] = {
        {{}, {"room Room 1", "welcome Welcome, Guest!"}},
        {{"--screen-name", "Tester", "--no-room"}, {"welcome Welcome, Tester!"}},
        {{"--no-room", "--no-welcome"}, {}},
        {{"--window", "im:IM: a:b"}, {"im IM: a:b", "room Room 1", "welcome Welcome, Guest!"}},
        {{"--window", "welcome:Hello", "--room", "R"}, {"welcome Hello", "room R"}},
        {{"--room", "Lower:omit=_AOL_Static:with=_aol_checkbox:with=_AOL_Glyph", "--no-welcome"},
         {"room Lower -_AOL_Static +_aol_checkbox +_AOL_Glyph"}},
        {{"--room", "a:b:omit=RICHCNTL", "--no-welcome"}, {"room a:b -RICHCNTL"}},
        {{"--room", "a:omit=RICHCNTL:b", "--no-welcome"}, {"room a:omit=RICHCNTL:b"}},
    };
    // The first case has no arguments, so the message must not index into its list.
    for (const Case& c : cases) EXPECT_EQ(Windows(Parsed(c.args)), c.windows) << (c.args.empty() ? "" : c.args[0]);
}

TEST(StandinCommandLine, MembersDefaultToTheScreenNameAndThreeOthers) {
    EXPECT_EQ(Parsed({"--screen-name", "Tester"}).members, (Strings{"Tester", "BlueHeron", "Marlowe22", "QuinceTart"}));
    // An empty value means an empty room, not the default members and not one nameless member,
    // although an empty entry between commas is an error.
    EXPECT_EQ(Parsed({"--members", ""}).members, Strings{});
    // Blanks inside a name survive, and entries starting with "!" are checked but stored as
    // written. 0xFFFFFFFFFFFFFFFF is the largest 64-bit value and must still pass; 4096 shows that
    // decimal works too.
    EXPECT_EQ(Parsed({"--members", "a b,!bad-record,!data=0xFFFFFFFFFFFFFFFF,!pointer=4096"}).members,
              (Strings{"a b", "!bad-record", "!data=0xFFFFFFFFFFFFFFFF", "!pointer=4096"}));
    EXPECT_EQ(Parsed({}).openDelayMs, 100);
    EXPECT_EQ(Parsed({"--open-delay", "0"}).openDelayMs, 0);
    EXPECT_FALSE(Parsed({}).trace);
    EXPECT_TRUE(Parsed({"--record", "D", "--trace"}).trace);
    // Calls the parser directly because the help flag belongs to the parse result, not to the
    // scenario that the helper returns.
    EXPECT_TRUE(ParseScenario({"--help"}, kVocabulary).helpRequested);
}

// A trigger is either a time or a message with a count, and these cases fix how each form is
// stored.
TEST(StandinCommandLine, HangsAndVanishingsAtATimeOrOnAMessage) {
    const Scenario s = Parsed({
        "--hang", "500:ever",
        "--hang", "0:2000",
        "--hang", "LB_GETITEMDATA#3:ever:Room 1>_AOL_Listbox",
        "--vanish", "exit:250",
        "--vanish", "exit:BM_GETCHECK:Ann>_AOL_Checkbox",
        "--vanish", "close:WM_CHAR#2:Re: a:b>RICHCNTL#2",
        "--vanish", "close:1500:>AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit",
    });
    // Stops the test on a wrong count, because the checks below index into the list.
    ASSERT_EQ(s.hangs.size(), 3u);
    EXPECT_EQ(s.hangs[0].when.afterMs, 500);
    // "ever" is stored as -1.
    EXPECT_EQ(s.hangs[0].forMs, -1);
    EXPECT_EQ(s.hangs[1].when.afterMs, 0);
    EXPECT_EQ(s.hangs[1].forMs, 2000);
    // With a message as trigger the time is -1. Zero could not mark this, since the second hang
    // really starts at 0.
    EXPECT_EQ(s.hangs[2].when.afterMs, -1);
    // The message numbers of LB_GETITEMDATA here and BM_GETCHECK below are spelled out, as this
    // file does not include the Windows headers.
    EXPECT_EQ(s.hangs[2].when.message, 0x0199u);
    EXPECT_EQ(s.hangs[2].when.count, 3);
    EXPECT_EQ(Path(s.hangs[2].window), "Room 1>_AOL_Listbox");

    ASSERT_EQ(s.vanishes.size(), 4u);
    EXPECT_TRUE(s.vanishes[0].exitProgram);
    EXPECT_EQ(s.vanishes[0].when.afterMs, 250);
    EXPECT_EQ(Path(s.vanishes[0].window), "(none)");
    EXPECT_EQ(s.vanishes[1].when.message, 0x00F0u);
    // A message without "#N" counts as the first one.
    EXPECT_EQ(s.vanishes[1].when.count, 1);
    EXPECT_FALSE(s.vanishes[2].exitProgram);
    EXPECT_EQ(Path(s.vanishes[2].window), "Re: a:b>RICHCNTL#2") << "a caption may hold colons";
    EXPECT_EQ(s.vanishes[3].when.afterMs, 1500);
    // The leading ">" is kept when the path is formatted again; it starts the path at the frame
    // instead of at a document's caption.
    EXPECT_EQ(Path(s.vanishes[3].window), ">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit");
}

TEST(StandinCommandLine, SlowWindowsAndLies) {
    // The length lies use both ends of their allowed range, -1 and 2147483647, and a delay of 0 is
    // valid as well.
    const Scenario s = Parsed({
        "--slow", "800:Ann>_AOL_Checkbox",
        "--slow", "0:>",
        "--lie", "length=2147483647:Room 1>RICHCNTL#2",
        "--lie", "length=-1:Room 1>_AOL_Listbox",
        "--lie", "overlong=100000:Write Mail>_AOL_Combobox>ComboBox",
    });
    ASSERT_EQ(s.slowWindows.size(), 2u);
    EXPECT_EQ(s.slowWindows[0].delayMs, 800);
    EXPECT_EQ(standin::FormatWindowPath(s.slowWindows[0].window), "Ann>_AOL_Checkbox");
    EXPECT_EQ(standin::FormatWindowPath(s.slowWindows[1].window), ">") << "the frame";

    ASSERT_EQ(s.lies.size(), 3u);
    EXPECT_EQ(s.lies[0].kind, standin::Lie::Kind::Length);
    EXPECT_EQ(s.lies[0].value, 2147483647);
    EXPECT_EQ(s.lies[1].value, -1);
    EXPECT_EQ(s.lies[2].kind, standin::Lie::Kind::Overlong);
    EXPECT_EQ(s.lies[2].value, 100000);
    EXPECT_EQ(standin::FormatWindowPath(s.lies[2].window), "Write Mail>_AOL_Combobox>ComboBox");
}

TEST(StandinCommandLine, SettingsKeepTheirOrderAndTheLastValueCounts) {
    // Only the first "=" separates key from value, so "im.answer=is online=yes" yields the value
    // "is online=yes".
    const Scenario s = Parsed({"--set", "mail.count=3", "--set", "im.answer=is online=yes", "--set", "empty=",
                               "--set", "mail.count=4"});
    // The repeated key stays in the list twice; the lookup, not the parser, lets the later value
    // win.
    EXPECT_EQ(s.settings, (standin::Settings{
                              {"mail.count", "3"}, {"im.answer", "is online=yes"}, {"empty", ""}, {"mail.count", "4"}}));
    EXPECT_EQ(standin::FindSetting(s.settings, "mail.count"), "4");
    // A key set to nothing is found with an empty value, which differs from a key that was not
    // set.
    EXPECT_EQ(standin::FindSetting(s.settings, "empty"), "");
    EXPECT_EQ(standin::FindSetting(s.settings, "Mail.count"), std::nullopt) << "keys match exactly";
    EXPECT_EQ(standin::FindSetting(Parsed({}).settings, "mail.count"), std::nullopt);
}

TEST(StandinCommandLine, UsageNamesEveryKindAndOption) {
    const std::string usage = standin::UsageText(kVocabulary);
    EXPECT_NE(usage.find("KIND is room, welcome, im, compose, mail or member."), std::string::npos) << usage;
    for (const char* option : {"--screen-name", "--record", "--trace", "--window", "--room", "--no-room",
                               "--no-welcome", "--members", "--open-delay", "--hang", "--slow", "--vanish", "--lie",
                               "--set"}) {
        // The two blanks in front and the one behind look for the option's own entry; a mention in
        // running text such as "needs --record" has a single blank before it.
        EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
    EXPECT_NE(usage.find("\"Room 1\""), std::string::npos);
}

TEST(StandinCommandLine, UsageListsTheLogLinesWrappedUnderTheOptions) {
    // Works on a copy, so the shared vocabulary keeps its empty event list for the last check.
    standin::Vocabulary vocabulary = kVocabulary;
    vocabulary.hostEvents = {"keyword TEXT", "toolbar N", "open member NAME", "ims on|off [NAME]",
                             "mail preferences S", "view CAPTION: TEXT", "close CAPTION", "command ID"};
    const std::string usage = standin::UsageText(vocabulary);
    // Finding each form unbroken shows that wrapping happens between forms and not inside one.
    for (const std::string& form : vocabulary.hostEvents) EXPECT_NE(usage.find(form), std::string::npos) << form;
    EXPECT_NE(usage.find(" close CAPTION; command ID.\n"), std::string::npos) << usage;
    // Steps back to the start of the line that holds "Its lines:", so that the first line is
    // measured in full.
    const size_t list = usage.rfind('\n', usage.find("Its lines:")) + 1;
    // Walks the lines up to the entry for --trace. Each must fit in 80 characters and have its
    // first non-blank at offset 18.
    for (size_t start = list, end; start < usage.find("  --trace"); start = end + 1) {
        end = usage.find('\n', start);
        const std::string line = usage.substr(start, end - start);
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(line.find_first_not_of(' '), 18u) << "under the option texts: " << line;
    }
    EXPECT_EQ(standin::UsageText(kVocabulary).find("Its lines:"), std::string::npos) << "no list without lines";
}

}  // namespace
