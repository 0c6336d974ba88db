// The routine table against the library's headers, and the table's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "sdk/routines.h"
#include "tests/sdk/public_declarations.h"

namespace {

// Declarations that are not public routines: the Parts' interface tables
// name every public routine; what stands in no such table is machinery the
// routines share (criteria, finders below the locators, parsers of the
// host's texts, the wait environment, casing), kept public in C++ for the
// library's own layers and tests.
const std::set<std::string> kInternalNamespaces = {
    "host::kinds::",  // how each host window is recognised
    "host::mail::",   // the mail lists' readers under the Part's routines
    "host::picks::",  // the toolbar picks behind the fixed menu routines
    "host::cls::",    // the host's class names
    "util::detail::",
};

const std::set<std::string> kInternalNames = {
    // Window criteria and the walk over the host's windows.
    "host::Needs", "host::Lacks", "host::Exactly", "host::SameClass", "host::SameWindowName", "host::CaptionMatches",
    "host::Matches", "host::NeedsCaption", "host::CountedClasses", "host::ChildrenNeeded", "host::FindFrame",
    "host::FindMdiClient", "host::FrameProcessId", "host::SummarizeWindow", "host::FindDocumentWindow", "host::FindNewDocumentWindow",
    "host::IsWelcomeCaption", "host::IsImCaption", "host::ScreenNameFromWelcome",
    // Criteria builders, named parts and the small acts every routine shares.
    "host::WithCaption", "host::WithChildren", "host::Captioned", "host::FindPart", "host::PostClick",
    "host::Answers", "host::HostAnswers",
    // Finders that serve the routines but stand in no interface table.
    "host::FindSendImWindow", "host::FindMessageBox", "host::FindNewMessageBox", "host::FindMessageBoxOk",
    // Parsers of the host's texts and memory.
    "host::ImSwitchAddressFor", "host::SenderFromImCaption", "host::LastMessageOf", "host::SaysMemberIsOnline",
    "host::MailSender", "host::MailSubject", "host::ErrorEntryCount", "host::ErrorEntryName",
    "host::ReportListsName", "host::ReadMemberName", "host::DecodeMemberName", "host::NormaliseRoomName",
    "host::AllowsParentalControls", "host::MenuTextBuffer",
    // The wait environment and its limit (the limit is a setting of the DLL, not a routine).
    "util::SystemWaitEnvironment", "util::WaitLimit", "util::SetWaitLimit", "util::RunPendingEvents",
    "util::WaitUntil", "util::WaitQuietlyUntil",
    // The text toolkit's machinery: casing, the decoration table, the event pump hook.
    "text::LowerText", "text::UpperText", "text::Decorations", "text::Decorate",
};

bool Internal(const std::string& name) {
    if (kInternalNames.count(name)) return true;
    for (const std::string& ns : kInternalNamespaces)
        if (name.rfind(ns, 0) == 0) return true;
    return false;
}

TEST(RoutineTable, HasOneRowForEveryPublicRoutineAndNoOther) {
    const std::set<std::string> declared = sdk::test::LibraryFunctions(ZANDOR_SOURCE_DIR);
    ASSERT_GT(declared.size(), 100u) << "the headers were not found under " << ZANDOR_SOURCE_DIR;
    std::set<std::string> rows;
    for (const sdk::Routine& r : sdk::Routines()) {
        EXPECT_TRUE(rows.insert(r.name).second) << r.name << " has two rows";
        EXPECT_FALSE(Internal(r.name)) << r.name << " is listed as internal but has a row";
    }
    for (const std::string& name : declared) {
        if (Internal(name)) continue;
        EXPECT_TRUE(rows.count(name)) << name << " is declared in a public header but has no row in the table";
    }
    for (const std::string& name : rows)
        EXPECT_TRUE(declared.count(name)) << name << " has a row but no header declares it";
    for (const std::string& name : kInternalNames)
        EXPECT_TRUE(declared.count(name)) << name << " is listed as internal but no header declares it";
}

TEST(RoutineTable, NamesAreUniqueAndFollowTheirRules) {
    std::set<std::string> exports, verbs;
    const std::regex verb_rule("[a-z][a-z0-9]*(-[a-z0-9]+)*");
    for (const sdk::Routine& r : sdk::Routines()) {
        SCOPED_TRACE(r.name);
        const std::string name = r.name;
        EXPECT_EQ(std::string("zh") + name.substr(name.rfind(':') + 1), r.export_name);
        for (const std::string& e : sdk::ExportNames(r)) EXPECT_TRUE(exports.insert(e).second) << e;
        EXPECT_TRUE(std::regex_match(r.verb, verb_rule)) << r.verb;
        EXPECT_TRUE(verbs.insert(r.verb).second) << r.verb;
        for (const char* text : {r.description, r.waits, r.trouble}) {
            ASSERT_NE(text, nullptr);
            EXPECT_NE(std::string(text), "");
            EXPECT_EQ(std::string(text).find('\n'), std::string::npos) << text;
        }
        for (std::size_t i = 0; i < sdk::ArgumentCount(r); ++i) {
            EXPECT_NE(r.arguments[i].kind, sdk::Kind::None);
            ASSERT_NE(r.arguments[i].example, nullptr);
        }
    }
    for (const sdk::Control& c : sdk::Controls())
        for (const std::string& e : sdk::ExportNames(c)) EXPECT_TRUE(exports.insert(e).second) << e;
}

TEST(RoutineTable, TextGoingInOrOutGivesWAndAForms) {
    struct Case {
        const char* name;
        std::vector<std::string> exports;
    };
    const Case cases[] = {
        {"host::FindChatRoom", {"zhFindChatRoom"}},                                // window out
        {"host::SendChatLine", {"zhSendChatLineW", "zhSendChatLineA"}},            // text in
        {"host::GetImText", {"zhGetImTextW", "zhGetImTextA"}},                     // text out
        {"host::ListRoomMembers", {"zhListRoomMembersW", "zhListRoomMembersA"}},   // list out
        {"host::PickToolbarMenu", {"zhPickToolbarMenu"}},                          // numbers in
        {"desktop::SaveListToFile", {"zhSaveListToFileW", "zhSaveListToFileA"}},      // list in
    };
    for (const Case& c : cases) {
        const sdk::Routine* r = sdk::FindRoutine(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(sdk::ExportNames(*r), c.exports) << c.name;
    }
}

TEST(PublicDeclarations, FindsFreeFunctionsOnlyWithTheirNamespaces) {
    const std::string header = R"(
#pragma once
#include <string>
namespace host {
// void Commented();
inline constexpr wchar_t kText[] = L"Fake(";
inline constexpr int kLimit{4000};
using Alias = int;
void Plain(const std::wstring& text, std::function<void(int)> f);
const Criteria& Returned();
inline int Defined(int x) { return Helper(x); }
class Widget {
public:
    explicit Widget(int x) : x_(x) {}
    int Member() const;
};
struct Rule { enum class Kind { A, B }; std::wstring text = {}; };
namespace mail {
std::wstring Nested(std::int32_t index, std::int32_t* count = nullptr);
}  // namespace mail
}  // namespace host
namespace text { std::wstring Flip(std::wstring& text); }
)";
    const std::set<std::string> expected = {"host::Plain", "host::Returned", "host::Defined", "host::mail::Nested",
                                            "text::Flip"};
    EXPECT_EQ(sdk::test::DeclaredFunctions(header), expected);
}

}  // namespace

namespace {

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(ZANDOR_SOURCE_DIR) + "/" + relative);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Export name -> how many C parameters it takes, from every table row and control.
std::map<std::string, int> ExpectedParameters() {
    std::map<std::string, int> expected;
    for (const sdk::Routine& r : sdk::Routines())
        for (const std::string& name : sdk::ExportNames(r)) expected[name] = sdk::ParameterCount(r);
    for (const sdk::Control& c : sdk::Controls())
        for (const std::string& name : sdk::ExportNames(c)) expected[name] = c.parameters;
    return expected;
}

TEST(DllInterface, HeaderDeclaresEveryExportWithItsParameters) {
    const std::string header = ReadSource("sdk/dll/zandorhost.h");
    ASSERT_FALSE(header.empty());
    std::map<std::string, int> declared;
    const std::regex declaration(R"(WINAPI\s+(zh\w+)\s*\(([^)]*)\))");
    for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it) {
        const std::string params = (*it)[2];
        const int count = params == "void" ? 0 : static_cast<int>(std::count(params.begin(), params.end(), ',')) + 1;
        EXPECT_TRUE(declared.emplace((*it)[1], count).second) << (*it)[1] << " is declared twice";
    }
    EXPECT_EQ(declared, ExpectedParameters());
}

// The header carries each routine's description, what it waits for and what
// it does in trouble, as the table says them.
TEST(DllInterface, HeaderDescribesEveryRoutineAsTheTableDoes) {
    auto squeeze = [](const std::string& text) {
        std::string out;
        for (const char c : text) {
            const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
            if (!space) out += c;
            else if (out.empty() || out.back() != ' ') out += ' ';
        }
        return out;
    };
    const std::string header = squeeze(ReadSource("sdk/dll/zandorhost.h"));
    for (const sdk::Routine& r : sdk::Routines()) {
        const std::string about = squeeze(std::string(r.export_name) + ": " + r.description + " Waits: " + r.waits +
                                          " Trouble: " + r.trouble);
        EXPECT_NE(header.find(about), std::string::npos) << about;
    }
    for (const sdk::Control& c : sdk::Controls()) {
        const std::string about = squeeze(std::string(c.export_name) + ": " + c.description);
        EXPECT_NE(header.find(about), std::string::npos) << about;
    }
}

TEST(DllInterface, DefFilesListEveryExportAndTheStdcallSizes) {
    static const std::regex export_line(R"(\s*(zh\w+)(@\d+)?\s*)");
    auto names = [](const std::string& def) {
        std::map<std::string, std::string> listed;  // name -> decoration ("" or "@N")
        std::istringstream lines(def.substr(def.find("EXPORTS") + 7));
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (std::regex_match(line, m, export_line)) listed[m[1]] = m[2];
        }
        return listed;
    };
    const auto plain = names(ReadSource("sdk/dll/zandorhost.def"));
    const auto decorated = names(ReadSource("sdk/dll/zandorhost-i686.def"));
    const auto expected = ExpectedParameters();
    std::map<std::string, std::string> plain_expected, decorated_expected;
    for (const auto& [name, count] : expected) {
        plain_expected[name] = "";
        decorated_expected[name] = "@" + std::to_string(4 * count);  // every C parameter is 4 bytes on i686
    }
    EXPECT_EQ(plain, plain_expected);
    EXPECT_EQ(decorated, decorated_expected);
}

}  // namespace
