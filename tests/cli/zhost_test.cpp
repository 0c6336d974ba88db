// zhost.exe from outside, as a script runs it: arguments in, output, exit
// status and what the stand-in host received out.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/dll_call.h"
#include "sdk/routines.h"
#include "run_program.h"
#include "standin_driver.h"

namespace {

using testsupport::StandinHost;
using testsupport::StandinScenario;

using Result = testsupport::ProgramResult;

std::wstring Zhost() { return cli::FromUtf8(testsupport::ToWindowsPath(ZANDOR_ZHOST_EXE)); }

Result RunZhost(const std::vector<std::wstring>& args) { return testsupport::RunProgram(Zhost(), args); }

std::string Describe(const std::vector<std::wstring>& args) {
    std::string text = "zhost";
    for (const auto& arg : args) text += " [" + cli::Utf8(arg) + "]";
    return text;
}

// One line on standard error, naming the verb or the option at fault.
void ExpectOneErrorLine(const Result& r, const std::string& part) {
    // With nothing on standard error the last check would pass, as find gives npos and size() - 1
    // wraps to the same value; the first two are what fail then.
    EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("zhost: ", 0), 0u) << r.err;
    // The first line end must be the last byte, which allows exactly one line and requires it to
    // be ended.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// A host with a room whose members include a name beyond ASCII, a mailbox
// and a member the instant-message question finds online.
StandinScenario FullHost() {
    StandinScenario s;
    s.screenName = "Tester";
    // The \xEB is one byte of the host's code page; the same name comes back from zhost as the two
    // UTF-8 bytes \xC3\xAB.
    s.members = std::vector<std::string>{"Tester", "Zo\xEB", "Ann", "Bob"};
    s.windows = {{"Mailbox", {}, "mailbox"}, {"Lobby", {}}};
    // Three mails, one to a line, with tab-separated fields. The first and third are identical,
    // which gives the duplicate test its one mail to remove, and mail-sender 1 answers Bob because
    // indexes start at 0.
    s.settings = {{"mail.page1", "12/16/26\tAnn\tfirst\n12/16/26\tBob\tsecond\n12/16/26\tAnn\tfirst"},
                  {"im.online", "Ann"},
                  {"sendim.answer.ms", "0"}};
    return s;
}

struct Row {
    std::vector<std::wstring> args;
    DWORD exit;
    std::string out;  // exact, UTF-8; "*" for any
    std::function<void(const StandinHost&)> host_check = nullptr;
};

// Rows run in order against one host, so a row sees what earlier ones changed; the row that
// removes a duplicate mail has to come after those that count and list three.
void RunRows(const StandinHost& host, const std::vector<Row>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.args));
        const auto r = RunZhost(row.args);
        EXPECT_EQ(r.exit, row.exit) << r.err;
        if (row.out != "*") {
            EXPECT_EQ(r.out, row.out);
        } else {
            EXPECT_EQ(r.out.rfind("0x", 0), 0u) << r.out;
        }
        if (row.host_check) row.host_check(host);
    }
}

TEST(ZhostAgainstHost, MembersAndChat) {
    StandinHost host(FullHost());
    // The screen name is one of the four members counted, but members leaves it out unless given
    // yes, so the plain listing has three names.
    RunRows(host, {
        {{L"screen-name"}, 0, "Tester\n"},
        {{L"count-members"}, 0, "4\n"},
        // Member names read as the host's code page holds them, written as UTF-8.
        {{L"members"}, 0, "Zo\xC3\xAB\nAnn\nBob\n"},
        {{L"members", L"yes"}, 0, "Tester\nZo\xC3\xAB\nAnn\nBob\n"},
        {{L"--json", L"members"}, 0, "{\"verb\":\"members\",\"status\":\"done\",\"result\":[\"Zo\xC3\xAB\",\"Ann\",\"Bob\"]}\n"},
        {{L"--json", L"count-members"}, 0, "{\"verb\":\"count-members\",\"status\":\"done\",\"result\":4}\n"},
        {{L"find-chat-room"}, 0, "*"},
        {{L"find-member-window"}, 1, ""},
        // A name beyond ASCII goes to the host in its code page.
        {{L"send-chat", L"h\xE9llo Zo\xEB"}, 0, "",
         [](const StandinHost& h) {
             // back() needs a line to be there, so the wait is an ASSERT; it leaves just this
             // lambda, and the remaining rows still run.
             ASSERT_TRUE(h.WaitForLines(1, 1));
             EXPECT_EQ(h.ReceivedLines(1).back(), "h\xE9llo Zo\xEB");
         }},
    });
}

TEST(ZhostAgainstHost, MailInstantMessagesAndKeywords) {
    StandinHost host(FullHost());
    RunRows(host, {
        {{L"mail", L"count"}, 0, "3\n"},
        {{L"mail-list"}, 0, "first\nsecond\nfirst\n"},
        {{L"mail-sender", L"1"}, 0, "Bob\n"},
        {{L"mail-sender", L"7"}, 1, ""},
        {{L"--json", L"is-online", L"Ann"}, 0, "{\"verb\":\"is-online\",\"status\":\"done\",\"result\":true}\n"},
        {{L"is-online", L"Cy"}, 1, "false\n"},
        {{L"open-keyword", L"test://notice/from zhost"}, 0, "",
         [](const StandinHost& h) { EXPECT_TRUE(h.WaitForHostLog("keyword test://notice/from zhost")); }},
        {{L"mail-remove-duplicates", L"0"}, 0, "",
         [](const StandinHost&) {
             const auto r = RunZhost({L"mail-list"});
             EXPECT_EQ(r.out, "first\nsecond\n");
         }},
    });
}

TEST(ZhostAgainstHost, UsageErrorsAreRefusedBeforeTheHostIsTouched) {
    StandinScenario s;
    // With the trace on, its being empty at the end shows that none of the refused calls reached
    // the host.
    s.trace = true;
    StandinHost host(s);
    struct Case {
        std::vector<std::wstring> args;
        std::string error;
    };
    // Each is refused for its arguments: a verb that does not exist, a missing argument, a word
    // for a number, a negative limit, and a snowman character that the host's code page cannot
    // hold.
    const std::vector<Case> cases = {
        {{L"launch-rockets"}, "unknown verb 'launch-rockets'"},
        {{L"send-chat"}, "send-chat: missing argument 1 (text)"},
        {{L"mail-open", L"first"}, "mail-open: argument 1 (index) must be number, not 'first'"},
        {{L"--wait-limit", L"-5", L"members"}, "--wait-limit takes milliseconds"},
        {{L"send-chat", L"snow \x2603"}, "send-chat: argument 1 (text) holds U+2603 '\xE2\x98\x83'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const auto r = RunZhost(c.args);
        EXPECT_EQ(r.exit, 2u);
        EXPECT_EQ(r.out, "");
        ExpectOneErrorLine(r, c.error);
    }
    EXPECT_TRUE(host.Trace().empty());
    EXPECT_TRUE(host.ReceivedLines(1).empty());
}

TEST(ZhostAgainstHost, NoHostIsNothingFoundAndAHungHostIsStatus3) {
    {
        const auto r = RunZhost({L"send-chat", L"anyone?"});
        EXPECT_EQ(r.exit, 1u);
        ExpectOneErrorLine(r, "send-chat: nothing found");
        const auto count = RunZhost({L"count-members"});
        EXPECT_EQ(count.exit, 1u);
        EXPECT_EQ(count.out, "0\n");
    }
    StandinScenario s;
    s.hangs = {{testsupport::After(200), -1}};
    StandinHost host(s);
    // The hang starts some time after the host does, so the frame is probed until a WM_NULL gets
    // no answer in 50 ms. Without this, members could be answered before the hang and end with 0.
    ASSERT_TRUE(testsupport::PollUntil(10000, [&] {
        DWORD_PTR answer = 0;
        return SendMessageTimeoutA(host.frame(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 50, &answer) == 0;
    })) << "the hang began";
    const auto r = RunZhost({L"--send-limit", L"100", L"--wait-limit", L"100", L"members"});
    EXPECT_EQ(r.exit, 3u);
    EXPECT_EQ(r.out, "");
    ExpectOneErrorLine(r, "members: the host did not answer within the limits");
}

TEST(ZhostHelp, EveryVerbHasItsHelp) {
    const auto all = RunZhost({L"--help"});
    EXPECT_EQ(all.exit, 0u);
    for (const auto& routine : sdk::Routines()) {
        EXPECT_NE(all.out.find(std::string("  ") + routine.verb), std::string::npos) << routine.verb;
    }
    const auto one = RunZhost({L"help", L"send-chat"});
    EXPECT_EQ(one.exit, 0u);
    EXPECT_NE(one.out.find("example: zhost send-chat \"hi all\""), std::string::npos) << one.out;
}

// Text work through the process, as a script sees it: UTF-16 arguments in,
// UTF-8 out, beyond the host's code page too, each kind of result.
TEST(ZhostText, TextBeyondTheCodePageRoundTrips) {
    struct Case {
        std::vector<std::wstring> args;
        std::string out;
    };
    // The smiley and the surrogate pair lie outside the host's code page, and the pair must come
    // out as one four-byte UTF-8 character. In the JSON case the reversed text starts with the
    // tab, so the escapes run \t, \", then the letters and \".
    const std::vector<Case> cases = {
        {{L"reverse", L"Zo\xEB \x263A"}, "\xE2\x98\xBA \xC3\xABoZ\n"},
        {{L"join-list", L"Zo\xEB \xD83D\xDE00\nAnn"}, "(Zo\xC3\xAB \xF0\x9F\x98\x80), (Ann)\n"},
        {{L"count-lines", L"a\r\nb\r\nc"}, "3\n"},
        {{L"--json", L"reverse", L"\"Zo\xEB\"\t"}, "{\"verb\":\"reverse\",\"status\":\"done\",\"result\":\"\\t\\\"\xC3\xABoZ\\\"\"}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const auto r = RunZhost(c.args);
        EXPECT_EQ(r.exit, 0u) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// Every verb through the same calls zhost makes, in this process (a process
// per verb would cost a Wine start each): each reaches its export with its
// arguments laid out right (a wrong count would crash a 32-bit caller) and
// ends with a documented status. Text work is done; with no host, the rest
// find nothing. Paths go to a directory of the test's own, windows are 0.
TEST(ZhostCalls, EveryVerbReachesItsExportAndEndsWithADocumentedStatus) {
    std::wstring error;
    const auto dll = cli::Library::Load(error, cli::FromUtf8(testsupport::ToWindowsPath(ZANDOR_ZHOST_DLL)));
    ASSERT_TRUE(dll) << cli::Utf8(error);
    // With no host running, waits last to their limit; 100 ms keeps the walk through all verbs
    // short.
    ASSERT_TRUE(dll->SetWaitLimit(100));
    ASSERT_TRUE(dll->SetSendLimit(100));
    testsupport::TempDir dir;
    for (const auto& routine : sdk::Routines()) {
        std::vector<cli::Value> values;
        std::vector<std::wstring> shown = {cli::Widen(routine.verb)};
        for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
            const auto& argument = routine.arguments[k];
            std::wstring example = cli::FromUtf8(argument.example ? argument.example : "");
            const std::string name = argument.name;
            if (argument.kind == sdk::Kind::Window) example = L"0";
            if (argument.kind == sdk::Kind::Text &&
                (name.find("path") != std::string::npos || name.find("file") != std::string::npos)) {
                // Keeps what follows the last slash or backslash and puts it in the test's
                // directory, so C:\x\a.txt becomes a.txt there; with no separator npos + 1 is 0
                // and the whole example is kept.
                example = cli::FromUtf8(dir.path()) + L"\\" + example.substr(example.find_last_of(L"\\/") + 1);
            }
            shown.push_back(example);
            const auto value = cli::ReadValue(argument.kind, example);
            ASSERT_TRUE(value) << routine.verb << ": its example of " << name << " does not read as its kind";
            values.push_back(*value);
        }
        SCOPED_TRACE(Describe(shown));
        const auto outcome = dll->Call(routine, values);
        ASSERT_TRUE(outcome) << "no export for " << routine.verb;
        // Routines that reach no further than memory have nothing outside to miss, so they must be
        // done; the rest may also find nothing.
        if (routine.reach == sdk::Reach::Memory) {
            EXPECT_EQ(outcome->status, cli::Status::Done);
        } else {
            EXPECT_TRUE(outcome->status == cli::Status::Done || outcome->status == cli::Status::NotFound)
                << static_cast<int>(outcome->status);
        }
        // A routine whose trouble text says "(status done)" reports done even without a host, so
        // the check for status 1 passes over it, as it does for flags and routines with no result.
        const bool done_anyway = std::string(routine.trouble).find("(status done)") != std::string::npos;
        if (routine.reach == sdk::Reach::Host && routine.result != sdk::Kind::None &&
            routine.result != sdk::Kind::Flag && !done_anyway) {
            EXPECT_EQ(cli::ExitStatus(routine, *outcome), 1) << "a host routine found something with no host";
        }
    }
}

}  // namespace
