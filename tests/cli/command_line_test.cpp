// zhost's command line read against the table, natively: usage errors as a
// table, arguments of every kind, and a verb for every row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/output.h"

namespace {

// The host's code page, as the tests here take it: Latin-1.
bool FitsLatin1(const std::wstring& text, wchar_t& bad) {
    // Stops at the first character that does not fit and hands it back for the error message; bad
    // is left untouched when the whole text fits. The cast to unsigned makes a negative wchar_t,
    // possible where the type is signed, fail the test as well.
    for (const wchar_t c : text) {
        if (static_cast<unsigned>(c) > 0xFF) {
            bad = c;
            return false;
        }
    }
    return true;
}

// Passes the Latin-1 check to every parse, so the results do not depend on the code page of the
// machine running the tests.
cli::ParseResult Parse(const std::vector<std::wstring>& words) { return cli::ParseCommandLine(words, FitsLatin1); }

TEST(ZhostVerbs, EveryRowHasAVerbOfLowerCaseWordsJoinedByHyphens) {
    std::set<std::string> verbs;
    for (const auto& routine : sdk::Routines()) {
        // A row without a verb becomes an empty text, which the assertion below reports; building
        // a std::string from a null pointer would be undefined.
        const std::string verb = routine.verb ? routine.verb : "";
        SCOPED_TRACE(routine.name);
        ASSERT_FALSE(verb.empty());
        EXPECT_TRUE(verbs.insert(verb).second) << "verb used twice: " << verb;
        EXPECT_NE(verb.front(), '-');
        EXPECT_NE(verb.back(), '-');
        EXPECT_EQ(verb.find("--"), std::string::npos);
        for (const char c : verb) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') << verb;
        // "help" is read by the parser as a command of its own, so a routine with that verb could
        // not be reached.
        EXPECT_NE(verb, "help");
        // Compares addresses: the lookup has to return this very row of the table, not just one
        // that looks the same.
        EXPECT_EQ(sdk::FindRoutineByVerb(verb), &routine);
        // Its help names it and gives an example that reads back as the same call.
        const auto help = cli::VerbHelp(routine);
        EXPECT_NE(help.find(L"zhost " + cli::Widen(routine.verb)), std::wstring::npos);
        // Builds a command line from the verb and one example for each argument, so an example
        // that the parser refuses fails here together with the routine's name.
        std::vector<std::wstring> words = {cli::Widen(routine.verb)};
        for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
            words.push_back(cli::FromUtf8(routine.arguments[k].example ? routine.arguments[k].example : ""));
        }
        const auto parsed = Parse(words);
        // The error is dereferenced only when the assertion fails, which is when there is no
        // invocation.
        ASSERT_TRUE(parsed.invocation) << cli::Utf8(parsed.error->message);
        EXPECT_EQ(parsed.invocation->routine, &routine);
    }
    const auto usage = cli::Usage();
    for (const auto& routine : sdk::Routines()) {
        // The two leading blanks keep a verb from being found inside a longer one: "members" also
        // occurs in "count-members", but there a hyphen stands before it.
        EXPECT_NE(usage.find(L"  " + cli::Widen(routine.verb)), std::wstring::npos) << routine.verb;
    }
}

struct UsageCase {
    std::vector<std::wstring> words;
    std::wstring error;  // a part of the one-line message
};

TEST(ZhostUsage, BadCommandLinesNameWhatIsWrong) {
    // Arguments are counted from 1 in the messages. "takes" is used where the count is fixed and
    // "takes at most" where an argument may be left out. The refused numbers include 4294967296,
    // which needs 33 bits, and one with a leading blank; "40,,13" fails for its empty item.
    const std::vector<UsageCase> cases = {
        {{}, L"no verb given"},
        {{L"--json"}, L"no verb given"},
        {{L"launch-rockets"}, L"unknown verb 'launch-rockets'"},
        {{L"help", L"launch-rockets"}, L"unknown verb 'launch-rockets'"},
        {{L"--colour", L"members"}, L"unknown option --colour"},
        {{L"send-chat"}, L"send-chat: missing argument 1 (text)"},
        {{L"send-im", L"Friend1"}, L"send-im: missing argument 2 (message)"},
        {{L"send-chat", L"a", L"b"}, L"send-chat: takes 1 argument, got 2"},
        {{L"screen-name", L"extra"}, L"screen-name: takes 0 arguments, got 1"},
        {{L"mail-open", L"two"}, L"mail-open: argument 1 (index) must be number, not 'two'"},
        {{L"mail-open", L"4294967296"}, L"must be number"},
        {{L"mail-open", L" 1"}, L"must be number"},
        {{L"members", L"maybe"}, L"members: argument 1 (include_self) must be flag, not 'maybe'"},
        {{L"members", L"1", L"2"}, L"members: takes at most 1 argument, got 2"},
        {{L"click", L"-5"}, L"click: argument 1 (window) must be window"},
        {{L"toolbar-menu", L"3", L"40,,13"}, L"argument 2 (keys) must be numbers"},
        {{L"--wait-limit"}, L"--wait-limit needs a number of milliseconds"},
        {{L"--send-limit", L"-1", L"members"}, L"--send-limit takes milliseconds (0 or more), not '-1'"},
        {{L"--wait-limit", L"soon", L"members"}, L"--wait-limit takes milliseconds"},
        // A text the host's code page cannot hold, its character named.
        {{L"send-chat", L"snow \x2603 here"}, L"send-chat: argument 1 (text) holds U+2603 '\x2603'"},
        {{L"send-im", L"Zo\xEB", L"\x263A"}, L"argument 2 (message) holds U+263A"},
    };
    for (const auto& c : cases) {
        std::wstring line;
        for (const auto& w : c.words) line += L"[" + w + L"]";
        SCOPED_TRACE(cli::Utf8(line));
        const auto parsed = Parse(c.words);
        // Stops the test at a row that parses by mistake, because the checks below dereference the
        // error.
        ASSERT_TRUE(parsed.error);
        EXPECT_FALSE(parsed.invocation);
        EXPECT_NE(parsed.error->message.find(c.error), std::wstring::npos) << cli::Utf8(parsed.error->message);
        // The message must stay on one line, whatever words it quotes.
        EXPECT_EQ(parsed.error->message.find(L'\n'), std::wstring::npos);
    }
}

TEST(ZhostUsage, TextWorkInMemoryTakesAnyCharacter) {
    const auto parsed = Parse({L"mirror", L"snow \x2603"});
    // The same snowman is refused for send-chat in the table above. The code page check therefore
    // depends on the routine, not on the kind of argument alone.
    ASSERT_TRUE(parsed.invocation);
    EXPECT_EQ(parsed.invocation->arguments.at(0).text, L"snow \x2603");
}

TEST(ZhostCommandLine, OptionsVerbsAndArgumentsOfEveryKind) {
    const auto parsed = Parse({L"--json", L"--wait-limit", L"250", L"--send-limit", L"0x10", L"toolbar", L"menu",
                               L"3", L"40,-40,13"});
    ASSERT_TRUE(parsed.invocation) << cli::Utf8(parsed.error->message);
    const auto& call = *parsed.invocation;
    EXPECT_TRUE(call.json);
    EXPECT_EQ(call.wait_limit_ms, 250);
    // Limits may be written in hexadecimal: 0x10 is 16.
    EXPECT_EQ(call.send_limit_ms, 16);
    EXPECT_STREQ(call.routine->verb, "toolbar-menu");  // "toolbar menu": the topic and the rest
    // "toolbar" and "menu" were both used up for the verb, which leaves "3" and the list of
    // numbers as arguments.
    ASSERT_EQ(call.arguments.size(), 2u);
    EXPECT_EQ(call.arguments[0].number, 3);
    EXPECT_EQ(call.arguments[1].numbers, (std::vector<std::int32_t>{40, -40, 13}));

    // A good row gives both the number and the window, so the field that its kind does not use
    // must stay 0.
    struct ValueCase {
        sdk::Kind kind;
        std::wstring text;
        bool good;
        std::int32_t number;
        std::uint32_t window;
    };
    // Rows sit on both sides of the limits. A number is signed 32-bit, so -2147483648 is read and
    // 2147483648 is not. A window is unsigned 32-bit, in decimal or hexadecimal. A flag ignores
    // case and takes words, but not the digit 2.
    const std::vector<ValueCase> values = {
        {sdk::Kind::Number, L"-2147483648", true, INT32_MIN, 0},
        {sdk::Kind::Number, L"2147483648", false, 0, 0},
        {sdk::Kind::Number, L"", false, 0, 0},
        {sdk::Kind::Flag, L"TRUE", true, 1, 0},
        {sdk::Kind::Flag, L"off", true, 0, 0},
        {sdk::Kind::Flag, L"2", false, 0, 0},
        {sdk::Kind::Window, L"0xFFFFFFFF", true, 0, 0xFFFFFFFFu},
        {sdk::Kind::Window, L"0x100000000", false, 0, 0},
        {sdk::Kind::Window, L"4660", true, 0, 4660},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(cli::Utf8(v.text));
        const auto value = cli::ReadValue(v.kind, v.text);
        ASSERT_EQ(value.has_value(), v.good);
        // A refused text has no value to look at, so the remaining checks apply to good rows only.
        if (!v.good) continue;
        EXPECT_EQ(value->number, v.number);
        EXPECT_EQ(value->window, v.window);
    }
    // A list of texts may come with bare line feeds, as a shell writes them.
    EXPECT_EQ(cli::ReadValue(sdk::Kind::Texts, L"a\nb\r\nc")->text, L"a\r\nb\r\nc");
}

TEST(ZhostCommandLine, HelpAndVersionNeedNoVerb) {
    EXPECT_EQ(Parse({L"--help"}).invocation->action, cli::Invocation::Action::Help);
    EXPECT_EQ(Parse({L"help"}).invocation->action, cli::Invocation::Action::Help);
    EXPECT_EQ(Parse({L"--version"}).invocation->action, cli::Invocation::Action::Version);
    // Words after "help" are joined like those of a verb: "mail list" finds mail-list.
    const auto verb = Parse({L"help", L"mail", L"list"});
    ASSERT_TRUE(verb.invocation);
    EXPECT_EQ(verb.invocation->action, cli::Invocation::Action::HelpVerb);
    EXPECT_STREQ(verb.invocation->routine->verb, "mail-list");
    // A flag at the end may be left out: it is false.
    const auto members = Parse({L"members"});
    ASSERT_TRUE(members.invocation);
    // The omitted argument still has an entry, so code that reads arguments by position finds it;
    // at() would throw if it were absent.
    EXPECT_EQ(members.invocation->arguments.at(0).number, 0);
    // After "--", a word that looks like an option is an argument.
    const auto dash = Parse({L"--", L"send-chat", L"--json"});
    // The mark stands before the verb here, so it ends only the reading of options: send-chat is
    // still taken as the verb.
    ASSERT_TRUE(dash.invocation);
    EXPECT_EQ(dash.invocation->arguments.at(0).text, L"--json");
}

TEST(ZhostText, Utf8RoundTripsEveryPlane) {
    const std::wstring text = L"Zo\xEB \x263A caf\xE9 \xD83D\xDE00";
    // The literal above holds its last character as a surrogate pair, which is right only where
    // wchar_t has two bytes. Elsewhere the text is decoded from UTF-8 first, so the same bytes are
    // expected on either platform. D83D DE00 stands for U+1F600, four bytes in UTF-8.
    const std::string bytes = cli::Utf8(sizeof(wchar_t) == 2 ? text : cli::FromUtf8("Zo\xC3\xAB \xE2\x98\xBA caf\xC3\xA9 \xF0\x9F\x98\x80"));
    EXPECT_EQ(bytes, "Zo\xC3\xAB \xE2\x98\xBA caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(cli::Utf8(cli::FromUtf8(bytes)), bytes);
    // Broken bytes become U+FFFD, never lost silently or read past.
    EXPECT_EQ(cli::FromUtf8("a\xC3"), std::wstring(L"a\xFFFD"));
    // FF cannot begin a UTF-8 sequence, so it alone is replaced and the "b" after it is kept. The
    // literals are split because "b" would otherwise be read as another digit of the hexadecimal
    // escape.
    EXPECT_EQ(cli::FromUtf8("\xFF" "b"), std::wstring(L"\xFFFD" L"b"));
}

}  // namespace

namespace {

// The verb must be in the table, as the pointer found is dereferenced at once.
const sdk::Routine& Verb(const char* verb) { return *sdk::FindRoutineByVerb(verb); }

// The defaults let a case name only the value that its kind uses. The window comes last, so giving
// one means writing out the text and number before it.
cli::Outcome MakeOutcome(cli::Status status, sdk::Kind kind, std::wstring text = L"", std::int32_t number = 0,
                     std::uint32_t window = 0) {
    cli::Outcome o;
    o.status = status;
    o.kind = kind;
    o.text = std::move(text);
    o.number = number;
    o.window = window;
    return o;
}

TEST(ZhostOutput, EachKindAndStatusAsLinesJsonAndExitStatus) {
    using cli::Status;
    using sdk::Kind;
    // json_result is only the value of "result"; the loop builds the rest of the object around it.
    // An empty error means that no error line is expected.
    struct Case {
        const char* verb;
        cli::Outcome outcome;
        std::wstring plain;
        std::wstring json_result;
        int exit;
        std::wstring error;
    };
    // Texts are split at CR LF with empty items kept, so four names come out of the first row, one
    // of them blank. Without an answer, a partial list is dropped: nothing is printed and the JSON
    // result is null. A window prints as 0x1a2b but is the decimal 6699 in JSON. A flag that is
    // false exits with 1 and no error line, since false is an answer. An empty text prints a bare
    // line feed when done and nothing when not found.
    const std::vector<Case> cases = {
        {"members", MakeOutcome(Status::Done, Kind::Texts, L"Zo\xEB\r\nAnn\r\n\r\nBob"), L"Zo\xEB\nAnn\n\nBob\n",
         L"[\"Zo\xEB\",\"Ann\",\"\",\"Bob\"]", 0, L""},
        {"members", MakeOutcome(Status::NotFound, Kind::Texts), L"", L"[]", 1,
         L"members: nothing found (no host, or the window it needs is not open)"},
        {"members", MakeOutcome(Status::NoAnswer, Kind::Texts, L"Ann"), L"", L"null", 3,
         L"members: the host did not answer within the limits"},
        {"screen-name", MakeOutcome(Status::Done, Kind::Text, L"say \"hi\"\t\\"), L"say \"hi\"\t\\\n",
         L"\"say \\\"hi\\\"\\t\\\\\"", 0, L""},
        {"mirror", MakeOutcome(Status::Done, Kind::Text, L""), L"\n", L"\"\"", 0, L""},
        {"mirror", MakeOutcome(Status::NotFound, Kind::Text, L""), L"", L"\"\"", 1, L"mirror: the result is empty"},
        {"count-members", MakeOutcome(Status::Done, Kind::Number, L"", -7), L"-7\n", L"-7", 0, L""},
        {"is-online", MakeOutcome(Status::NotFound, Kind::Flag, L"", 0), L"false\n", L"false", 1, L""},
        {"is-online", MakeOutcome(Status::Done, Kind::Flag, L"", 1), L"true\n", L"true", 0, L""},
        {"find-chat-room", MakeOutcome(Status::Done, Kind::Window, L"", 0, 0x1A2B), L"0x1a2b\n", L"6699", 0, L""},
        {"find-chat-room", MakeOutcome(Status::NotFound, Kind::Window), L"", L"0", 1,
         L"find-chat-room: nothing found (no host, or the window it needs is not open)"},
        {"send-chat", MakeOutcome(Status::Done, Kind::None), L"", L"null", 0, L""},
        {"send-chat", MakeOutcome(Status::Failed, Kind::None), L"", L"null", 4, L"send-chat: the library failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(static_cast<int>(c.outcome.status)));
        // The routine is passed along because the wording depends on it as well as on the status:
        // not found reads differently for mirror than for members.
        const auto& routine = Verb(c.verb);
        EXPECT_EQ(cli::PlainOutput(c.outcome), c.plain);
        // Compares the whole object, so the order of its keys, the absence of blanks between them
        // and the closing line feed are all fixed. The statuses "not found" and "no answer" are
        // spelled with a blank.
        EXPECT_EQ(cli::JsonOutput(routine, c.outcome), L"{\"verb\":\"" + cli::Widen(c.verb) + L"\",\"status\":\"" +
                                                          std::wstring(c.outcome.status == Status::Done        ? L"done"
                                                                       : c.outcome.status == Status::NotFound  ? L"not found"
                                                                       : c.outcome.status == Status::NoAnswer  ? L"no answer"
                                                                                                               : L"failed") +
                                                          L"\",\"result\":" + c.json_result + L"}\n");
        // In the table above, 0 goes with done, 1 with not found, 3 with no answer and 4 with
        // failed, so a script can tell them apart without reading the text.
        EXPECT_EQ(cli::ExitStatus(routine, c.outcome), c.exit);
        EXPECT_EQ(cli::ErrorLine(routine, c.outcome), c.error);
    }
}

}  // namespace
