// zhost.exe from outside, as a script runs it: arguments in, output, exit
// status and what the stand-in host received out.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/dll_call.h"
#include "sdk/routines.h"
#include "standin_driver.h"

namespace {

using testsupport::StandinHost;
using testsupport::StandinScenario;

struct Result {
    DWORD exit = 0;
    std::string out;  // bytes, as written (UTF-8)
    std::string err;
};

std::wstring Quote(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\"") == std::wstring::npos) return arg;
    std::wstring quoted = L"\"";
    std::size_t slashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        quoted.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        quoted += c;
    }
    quoted.append(slashes * 2, L'\\');
    return quoted + L"\"";
}

std::string ReadAll(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::wstring Zhost() { return cli::FromUtf8(testsupport::ToWindowsPath(ZANDOR_ZHOST_EXE)); }

// Runs zhost with `args`, its output and errors into files of a directory
// of its own (a pipe could be held open by a process Wine starts for it).
Result Run(const std::vector<std::wstring>& args) {
    testsupport::TempDir dir;
    const std::wstring base = cli::FromUtf8(dir.path());
    const std::wstring out_path = base + L"\\out.txt";
    const std::wstring err_path = base + L"\\err.txt";
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out = CreateFileW(out_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    HANDLE err = CreateFileW(err_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = nullptr;
    si.hStdOutput = out;
    si.hStdError = err;
    std::wstring line = Quote(Zhost());
    for (const auto& arg : args) line += L" " + Quote(arg);
    PROCESS_INFORMATION pi{};
    Result result;
    const BOOL started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) {
        ADD_FAILURE() << "zhost did not start: " << GetLastError();
        return result;
    }
    if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 99);
        ADD_FAILURE() << "zhost did not end within 60 s";
    }
    GetExitCodeProcess(pi.hProcess, &result.exit);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    result.out = ReadAll(out_path);
    result.err = ReadAll(err_path);
    return result;
}

std::string Describe(const std::vector<std::wstring>& args) {
    std::string text = "zhost";
    for (const auto& arg : args) text += " [" + cli::Utf8(arg) + "]";
    return text;
}

// One line on standard error, naming the verb or the option at fault.
void ExpectOneErrorLine(const Result& r, const std::string& part) {
    EXPECT_NE(r.err.find(part), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("zhost: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// A host with a room whose members include a name beyond ASCII, a mailbox
// and a member the instant-message question finds online.
StandinScenario FullHost() {
    StandinScenario s;
    s.screenName = "Tester";
    s.members = std::vector<std::string>{"Tester", "Zo\xEB", "Ann", "Bob"};
    s.windows = {{"Mailbox", {}, "mailbox"}, {"Lobby", {}}};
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

TEST(ZhostAgainstHost, VerbsOfEveryTopicAndKind) {
    StandinHost host(FullHost());
    const std::vector<Row> rows = {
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
             ASSERT_TRUE(h.WaitForLines(1, 1));
             EXPECT_EQ(h.ReceivedLines(1).back(), "h\xE9llo Zo\xEB");
         }},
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
             const auto r = Run({L"mail-list"});
             EXPECT_EQ(r.out, "first\nsecond\n");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.args));
        const auto r = Run(row.args);
        EXPECT_EQ(r.exit, row.exit) << r.err;
        if (row.out != "*") EXPECT_EQ(r.out, row.out);
        else EXPECT_EQ(r.out.rfind("0x", 0), 0u) << r.out;
        if (row.host_check) row.host_check(host);
    }
}

TEST(ZhostAgainstHost, UsageErrorsAreRefusedBeforeTheHostIsTouched) {
    StandinScenario s;
    s.trace = true;
    StandinHost host(s);
    struct Case {
        std::vector<std::wstring> args;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{L"launch-rockets"}, "unknown verb 'launch-rockets'"},
        {{L"send-chat"}, "send-chat: missing argument 1 (text)"},
        {{L"mail-open", L"first"}, "mail-open: argument 1 (index) must be number, not 'first'"},
        {{L"--wait-limit", L"-5", L"members"}, "--wait-limit takes milliseconds"},
        {{L"send-chat", L"snow \x2603"}, "send-chat: argument 1 (text) holds U+2603 '\xE2\x98\x83'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const auto r = Run(c.args);
        EXPECT_EQ(r.exit, 2u);
        EXPECT_EQ(r.out, "");
        ExpectOneErrorLine(r, c.error);
    }
    EXPECT_TRUE(host.Trace().empty());
    EXPECT_TRUE(host.ReceivedLines(1).empty());
}

TEST(ZhostAgainstHost, NoHostIsNothingFoundAndAHungHostIsStatus3) {
    {
        const auto r = Run({L"send-chat", L"anyone?"});
        EXPECT_EQ(r.exit, 1u);
        ExpectOneErrorLine(r, "send-chat: nothing found");
        const auto count = Run({L"count-members"});
        EXPECT_EQ(count.exit, 1u);
        EXPECT_EQ(count.out, "0\n");
    }
    StandinScenario s;
    s.hangs = {{testsupport::After(0), -1}};
    StandinHost host(s);
    const auto r = Run({L"--send-limit", L"100", L"--wait-limit", L"100", L"screen-name"});
    EXPECT_EQ(r.exit, 3u);
    EXPECT_EQ(r.out, "");
    ExpectOneErrorLine(r, "screen-name: the host did not answer within the limits");
}

TEST(ZhostHelp, EveryVerbHasItsHelp) {
    const auto all = Run({L"--help"});
    EXPECT_EQ(all.exit, 0u);
    for (const auto& routine : sdk::Routines()) {
        EXPECT_NE(all.out.find(std::string("  ") + routine.verb), std::string::npos) << routine.verb;
    }
    const auto one = Run({L"help", L"send-chat"});
    EXPECT_EQ(one.exit, 0u);
    EXPECT_NE(one.out.find("example: zhost send-chat \"hi all\""), std::string::npos) << one.out;
}

// Every verb of text work against the DLL called in this process: the
// same text out (through the command line's UTF-16 and the output's UTF-8),
// beyond ASCII too, and the same status.
TEST(ZhostText, EveryTextVerbGivesWhatTheDllGives) {
    std::wstring error;
    const auto dll = cli::Library::Load(error, cli::FromUtf8(testsupport::ToWindowsPath(ZANDOR_ZHOST_DLL)));
    ASSERT_TRUE(dll) << cli::Utf8(error);
    int checked = 0;
    for (const auto& routine : sdk::Routines()) {
        if (routine.reach != sdk::Reach::Memory) continue;
        std::vector<std::wstring> args = {cli::Widen(routine.verb)};
        std::vector<cli::Value> values;
        for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
            std::wstring example = cli::FromUtf8(routine.arguments[k].example ? routine.arguments[k].example : "");
            // Text beyond the host's code page: this work never meets the host.
            if (routine.arguments[k].kind == sdk::Kind::Text && k == 0) example += L" Zo\xEB \x263A";
            args.push_back(example);
            values.push_back(*cli::ReadValue(routine.arguments[k].kind, example));
        }
        SCOPED_TRACE(Describe(args));
        const auto expected = dll->Call(routine, values);
        ASSERT_TRUE(expected);
        const auto r = Run(args);
        const DWORD status = static_cast<DWORD>(expected->status);
        EXPECT_EQ(r.exit, status) << r.err;
        std::string want;
        switch (routine.result) {
        case sdk::Kind::Text:
        case sdk::Kind::Texts: {
            std::wstring text = expected->text;
            std::wstring lines;
            std::size_t start = 0;
            while (start < text.size()) {
                auto end = text.find(L'\n', start);
                if (end == std::wstring::npos) end = text.size();
                std::wstring piece = text.substr(start, end - start);
                if (!piece.empty() && piece.back() == L'\r') piece.pop_back();
                lines += piece + L"\n";
                start = end + 1;
            }
            if (routine.result == sdk::Kind::Text && lines.empty() && expected->status == cli::Status::Done) lines = L"\n";
            want = cli::Utf8(lines);
            break;
        }
        case sdk::Kind::Number: want = std::to_string(expected->number) + "\n"; break;
        case sdk::Kind::Flag: want = expected->number ? "true\n" : "false\n"; break;
        default: break;
        }
        EXPECT_EQ(r.out, want);
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

// Every other verb with its example arguments and no host: each reaches its
// export with its arguments laid out right (a wrong count would crash a
// 32-bit caller) and ends with a status of the documented ones. Paths go to a
// directory of the test's own, windows are 0.
TEST(ZhostNoHost, EveryVerbEndsWithADocumentedStatus) {
    testsupport::TempDir dir;
    for (const auto& routine : sdk::Routines()) {
        if (routine.reach == sdk::Reach::Memory) continue;
        std::vector<std::wstring> args = {L"--wait-limit", L"100", L"--send-limit", L"100", cli::Widen(routine.verb)};
        for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
            const auto& argument = routine.arguments[k];
            std::wstring example = cli::FromUtf8(argument.example ? argument.example : "");
            const std::string name = argument.name;
            if (argument.kind == sdk::Kind::Window) example = L"0";
            if (argument.kind == sdk::Kind::Text && (name.find("path") != std::string::npos || name.find("file") != std::string::npos)) {
                example = cli::FromUtf8(dir.path()) + L"\\" + example.substr(example.find_last_of(L"\\/") + 1);
            }
            args.push_back(example);
        }
        SCOPED_TRACE(Describe(args));
        const auto r = Run(args);
        EXPECT_TRUE(r.exit == 0 || r.exit == 1) << r.exit << ": " << r.err;
        if (r.exit == 1 && routine.result != sdk::Kind::Flag) ExpectOneErrorLine(r, routine.verb);
        if (routine.result == sdk::Kind::Flag) EXPECT_TRUE(r.out == "true\n" || r.out == "false\n") << r.out;
        if (routine.result == sdk::Kind::Number) EXPECT_FALSE(r.out.empty());
    }
}

}  // namespace
