// The mail routines against the stand-in host: the mailbox's pages and the
// saved mail, deleting and duplicate removal, sending and forwarding, and
// the error report with the screen-name check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "host/chat.h"
#include "host/document_windows.h"
#include "host_fixture.h"
#include "util/list_control.h"
#include "util/progress_window.h"
#include "util/wait.h"
#include "util/window_text.h"
#include "wait_for.h"

namespace {

using namespace std::chrono_literals;
using hosttest::OwnWindow;
using hosttest::Window;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using Clock = std::chrono::steady_clock;

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Entries "12/16/26 TAB sender TAB subject", one per sender:subject pair.
std::string Entries(const std::vector<std::string>& pairs) {
    std::string out;
    for (const std::string& pair : pairs) {
        const auto colon = pair.find(':');
        if (!out.empty()) out += '\n';
        out += colon == std::string::npos ? pair : "12/16/26\t" + pair.substr(0, colon) + "\t" + pair.substr(colon + 1);
    }
    return out;
}

StandinScenario MailScenario(std::vector<std::pair<std::string, std::string>> settings,
                             std::vector<testsupport::StandinWindow> windows = {Window("mailbox", "Mailbox")}) {
    StandinScenario s;
    s.windows = std::move(windows);
    s.settings = std::move(settings);
    return s;
}

// Page 1 as "sender:subject" pairs, read through the routines.
std::vector<std::string> Page1() {
    std::vector<std::string> out;
    for (int i = 0, n = host::CountMailPage1(); i < n; ++i) {
        out.push_back(Narrow(host::GetMailSender(i)) + ":" + Narrow(host::GetMailSubject(i)));
    }
    return out;
}

std::vector<std::string> Saved() {
    std::vector<std::string> out;
    for (int i = 0, n = host::CountSavedMail(); i < n; ++i) {
        out.push_back(Narrow(host::GetSavedMailSender(i)) + ":" + Narrow(host::GetSavedMailSubject(i)));
    }
    return out;
}

struct Limits : ::testing::Test {
    util::ScopedWaitLimit wait{5000ms};
};

TEST(MailLists, NoHostCountsNothingAndReadsEmpty) {
    EXPECT_EQ(host::FindMailbox(), 0u);
    EXPECT_EQ(host::CountMailPage1(), 0);
    EXPECT_EQ(host::CountSavedMail(), 0);
    EXPECT_EQ(host::GetSavedMailSender(0), L"");
    EXPECT_EQ(host::GetMailSubject(0), L"");
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListMailPage1(control);
    host::ListSavedMail(control);
    EXPECT_TRUE(list.Items().empty());
}

// The first window whose first tab control holds a page is the mailbox; a
// missing page counts 0 and opens nothing.
TEST(MailLists, MailboxTabControlAndPages) {
    testsupport::StandinWindow no_pages = Window("mailbox", "No pages");
    no_pages.omit = {"_AOL_TabPage"};
    StandinHost host(MailScenario({{"mail.page1", Entries({"Ann:a", "Bob:b", "Cy:c"})},
                                   {"mail.page2", Entries({"Dee:d", "Eve:e"})},
                                   {"mail.pages", "2"}},
                                  {no_pages, Window("mailbox", "Mailbox"), Window("room", "Room 1")}));
    EXPECT_EQ(util::GetWindowCaption(host::FindMailbox()), L"Mailbox");
    EXPECT_EQ(host::CountMailPage1(), 3);
    EXPECT_EQ(host::CountMailPage2(), 2);
    EXPECT_EQ(host::CountMailPage3(), 0);
    host::OpenMailPage3(0);
    host::OpenMailPage1(-1);
    host::OpenMailPage1(3);
    testsupport::PumpMessagesFor(300);
    EXPECT_EQ(host::FindReadMailWindow(), 0u) << "nothing opened";
    host::OpenMailPage2(1);
    EXPECT_TRUE(testsupport::WaitFor([] { return util::GetWindowCaption(host::FindReadMailWindow()) == L"e"; }, 5000))
        << "the second entry of page 2 opened";
}

// Senders and subjects of realistic entries, entries with fewer or more
// TABs, and indexes at and past both ends, read from the host's own lists.
TEST(MailLists, SenderAndSubjectReaders) {
    const std::string longSubject = "Re: Fw: the minutes of Tuesday's meeting, with the budget figures attached";
    StandinHost host(MailScenario({{"mail.page1", Entries({"Blue Heron:" + longSubject, "a\tb\tc\td", "no tabs",
                                                           "one\ttab", "\xC5sa:Gr\xFC\xDF" "e"})},
                                   {"mail.saved", Entries({"Ann:saved one", "Bob:saved two"})}},
                                  {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail")}));
    EXPECT_EQ(Page1(), (std::vector<std::string>{"Blue Heron:" + longSubject, "b:c\td", ":no tabs", ":one\ttab",
                                                 "\xC5sa:Gr\xFC\xDF" "e"}));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Ann:saved one", "Bob:saved two"}));
    for (int index : {-1, 5}) {
        EXPECT_EQ(host::GetMailSender(index), L"") << index;
        EXPECT_EQ(host::GetMailSubject(index), L"") << index;
    }
    EXPECT_EQ(host::GetSavedMailSubject(2), L"");
}

TEST(MailLists, ListingAppendsSubjectsAfterWhatTheListHolds) {
    StandinHost host(MailScenario({{"mail.page2", Entries({"Ann:first", "Bob:second", "Cy:third"})},
                                   {"mail.saved", Entries({"Dee:kept"})}},
                                  {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail")}));
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    control.Add(L"already there");
    host::ListMailPage2(control);
    host::ListMailPage1(control);  // an empty page adds nothing
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"already there", "first", "second", "third"}));
    OwnWindow combo("COMBOBOX", CBS_DROPDOWN);
    util::ComboBoxControl combo_control(combo.handle());
    host::ListSavedMail(combo_control);
    EXPECT_EQ(combo.Items(true), (std::vector<std::string>{"kept"}));
}

// Hundreds of entries read from the host's process, each whole.
TEST(MailLists, ListsHundredsOfEntries) {
    StandinHost host(MailScenario({{"mail.generate", "300:0"}}));
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListMailPage1(control);
    const std::vector<std::string> items = list.Items();
    ASSERT_EQ(items.size(), 300u);
    EXPECT_EQ(items.front(), "The subject of mail number 1");
    EXPECT_EQ(items.back(), "The subject of mail number 300");
    EXPECT_EQ(Narrow(host::GetMailSender(299)), "Sender" + std::to_string(300 % 17));
}

TEST(DeleteMail, ByIndexOnlyInsideTheList) {
    StandinHost host(MailScenario({{"mail.page1", Entries({"Ann:a", "Bob:b", "Cy:c"})},
                                   {"mail.saved", Entries({"Dee:d", "Eve:e"})}},
                                  {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail")}));
    for (int index : {-1, 3}) host::DeleteMail(index);
    for (int index : {-1, 2}) host::DeleteSavedMail(index);
    EXPECT_EQ(Page1().size(), 3u);
    EXPECT_EQ(Saved().size(), 2u);
    host::DeleteMail(1);
    host::DeleteSavedMail(0);
    EXPECT_EQ(Page1(), (std::vector<std::string>{"Ann:a", "Cy:c"}));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Eve:e"}));
}

TEST(DeleteMail, FromAndNotFromASender) {
    struct Row {
        const char* what;
        std::vector<std::string> page;
        bool from;
        std::wstring name;
        std::vector<std::string> left;
    };
    const Row rows[] = {
        {"from ANN", {"Ann:1", "ann:2", "Bob:3"}, true, L"ANN", {"Bob:3"}},
        {"not from ann", {"Ann:1", "ann:2", "Bob:3"}, false, L"ann", {"Ann:1", "ann:2"}},
        {"neighbours", {"Bob:1", "Ann:2", "ann:3", "Cy:4", "Ann:5", "Annie:6"}, true, L"Ann", {"Bob:1", "Cy:4", "Annie:6"}},
        {"not from: all go", {"Bob:1", "Cy:2"}, false, L"Ann", {}},
        {"not from: stops at an entry without a sender", {"Bob:1", "no sender", "Cy:3"}, false, L"Ann",
         {":no sender", "Cy:3"}},
        {"from nobody deletes nothing", {"Bob:1", "no sender"}, true, L"", {"Bob:1", ":no sender"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinHost host(MailScenario({{"mail.page1", Entries(row.page)}}));
        row.from ? host::DeleteMailFrom(row.name) : host::DeleteMailNotFrom(row.name);
        EXPECT_EQ(Page1(), row.left);
    }
}

// A progress window that remembers every caption it was given.
struct RecordedProgress : util::ProgressWindow {
    std::wstring caption = L"My tool";
    std::vector<std::string> shown;
    std::wstring Caption() const override { return caption; }
    void SetCaption(const std::wstring& text) override {
        caption = text;
        shown.push_back(Narrow(text));
    }
};

TEST(RemoveDuplicates, KeepsTheFirstAndSubjectsThatDifferInCase) {
    StandinHost host(MailScenario({{"mail.page1", Entries({"Ann:Hi", "Ann:hi", "Ann:Hi", "Bob:Hi", "Ann:Hi", "Bob:x"})},
                                   {"mail.saved", Entries({"Cy:s", "Cy:s", "Cy:S"})}},
                                  {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail")}));
    RecordedProgress progress;
    host::RemoveDuplicateMail(progress, false);
    EXPECT_EQ(Page1(), (std::vector<std::string>{"Ann:Hi", "Ann:hi", "Bob:Hi", "Bob:x"}));
    EXPECT_EQ(progress.shown, std::vector<std::string>{"My tool"}) << "only put back";
    host::RemoveDuplicateSavedMail(progress, false);
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Cy:s", "Cy:S"}));
}

// Three of the same: the comparisons as the list shrinks under them, then
// the caption as it was. The real window adapter ends as it began.
TEST(RemoveDuplicates, ProgressCaptionsAndTheirRestoration) {
    const auto three = Entries({"Ann:same", "Ann:same", "Ann:same"});
    StandinHost host(MailScenario({{"mail.page1", three}, {"mail.saved", three}},
                                  {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail")}));
    RecordedProgress mailbox, saved;
    host::RemoveDuplicateMail(mailbox, true);
    host::RemoveDuplicateSavedMail(saved, true);
    EXPECT_EQ(mailbox.shown, (std::vector<std::string>{"Now checking #0 for match with #1", "Now checking #0 for match with #1",
                                                        "Now checking #0 for match with #1",
                                                        "Now checking #0 for match with #2", "My tool"}));
    EXPECT_EQ(saved.shown, (std::vector<std::string>{"Checking #0 with #1", "Checking #0 with #1", "Checking #0 with #1",
                                                      "Checking #0 with #2", "My tool"}));
    EXPECT_EQ(Page1(), std::vector<std::string>{"Ann:same"});
    EXPECT_EQ(Saved(), std::vector<std::string>{"Ann:same"});

    OwnWindow window("STATIC", 0);
    SetWindowTextA(window.hwnd(), "Progress");
    util::WindowProgress adapter(window.handle());
    host::RemoveDuplicateMail(adapter, true);  // one entry left: nothing to compare
    host::RemoveDuplicateSavedMail(adapter, true);
    EXPECT_EQ(util::GetWindowCaption(window.handle()), L"Progress");
}

// A host that keeps what it was told to delete: each walk clicks once and
// ends, restoring the caption.
TEST_F(Limits, AHostThatKeepsDeletedMailEndsEveryWalk) {
    StandinScenario s = MailScenario({{"mail.page1", Entries({"Ann:x", "Ann:x", "Bob:y"})}, {"mail.keep", "1"}});
    s.trace = true;
    StandinHost host(s);
    RecordedProgress progress;
    const auto start = Clock::now();
    host::DeleteMailFrom(L"Ann");
    host::DeleteMailNotFrom(L"Ann");
    host::RemoveDuplicateMail(progress, true);
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_EQ(Page1().size(), 3u);
    EXPECT_EQ(progress.caption, L"My tool");
    int clicks = 0;
    for (const auto& m : host.Trace()) clicks += m.window == "Mailbox>_AOL_Icon#7" && m.message == "WM_LBUTTONDOWN";
    EXPECT_EQ(clicks, 3) << "one click per walk";
}

TEST_F(Limits, SendMailFillsExactlyItsFields) {
    struct Row {
        std::wstring to, subject, body;
        std::vector<std::string> log;
    };
    const Row rows[] = {
        {L"Ann, Bob", L"Lunch", L"Noon?\r\nAt the usual place.",
         {"toolbar 2", "mail to Ann, Bob", "mail cc ", "mail subject Lunch", "mail body Noon?\r\nAt the usual place.",
          "close Write Mail"}},
        {L"Cy", L"", L"", {"toolbar 2", "mail to Cy", "mail cc ", "mail subject ", "mail body ", "close Write Mail"}},
    };
    for (const Row& row : rows) {
        StandinHost host(MailScenario({}, {}));
        host::SendMail(row.to, row.subject, row.body);
        EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
        EXPECT_EQ(host.HostLog(), row.log);
    }
}

TEST_F(Limits, ForwardMailSendsFromTheReadMailWindow) {
    struct Row {
        const char* what;
        bool drop;
        std::vector<std::pair<std::string, std::string>> settings;
        int presses;
        std::vector<std::string> log;
    };
    const Row rows[] = {
        {"subject prefix dropped", true, {}, 1,
         {"mail to Cy, Dee", "mail cc ", "mail subject Lunch", "mail body FYI", "close Fwd: Lunch", "close Lunch"}},
        {"subject kept", false, {}, 1,
         {"mail to Cy, Dee", "mail cc ", "mail subject Fwd: Lunch", "mail body FYI", "close Fwd: Lunch", "close Lunch"}},
        {"pressed once a second until the host sends", true, {{"mail.presses", "3"}}, 3,
         {"mail to Cy, Dee", "mail cc ", "mail subject Lunch", "mail body FYI", "close Fwd: Lunch", "close Lunch"}},
        {"an Error window: nothing closed", true, {{"mail.unknown", "Dee"}}, 1, {}},
        {"neither: stops at the wait limit", true, {{"mail.unknown", "Dee"}, {"mail.error", "never"}}, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinScenario s = MailScenario(row.settings, {Window("mail", "Lunch")});
        s.trace = true;
        StandinHost host(s);
        util::ScopedWaitLimit limit(row.presses > 0 ? 10000ms : 3000ms);
        const auto start = Clock::now();
        host::ForwardMail(L"Cy, Dee", L"FYI", row.drop);
        const auto lasted = Clock::now() - start;
        int presses = 0;
        for (const auto& m : host.Trace()) presses += m.window == "Fwd: Lunch>_AOL_Icon#12" && m.message == "WM_LBUTTONDOWN";
        if (row.presses > 0) {
            EXPECT_EQ(presses, row.presses);
        } else {
            EXPECT_GE(presses, 2);
            EXPECT_LT(lasted, 6s);
        }
        if (!row.log.empty()) {
            EXPECT_TRUE(host.WaitForHostLog("close Lunch"));
        }
        EXPECT_EQ(host.HostLog(), row.log);
        EXPECT_EQ(host::FindErrorWindow() != 0, row.settings.size() == 1 && row.settings[0].first == "mail.unknown");
    }
}

TEST(ForwardMail, WithoutAReadMailWindowDoesNothing) {
    StandinHost host(MailScenario({}, {Window("room", "Room 1")}));
    host::ForwardMail(L"Cy", L"FYI", true);
    EXPECT_EQ(host::FindSendNowWindow(), 0u);
    EXPECT_TRUE(host.HostLog().empty());
}

TEST_F(Limits, ErrorReportEntries) {
    EXPECT_EQ(host::CountErrorEntries(), 0);
    EXPECT_EQ(host::GetErrorEntry(1), L"");
    StandinHost host(MailScenario({{"mail.unknown", "Ann Lee,Blue-Heron,Cy"}}, {}));
    host::SendMail(L"Ann Lee, Blue-Heron, Cy, Dee", L"Hi", L"there");
    ASSERT_TRUE(testsupport::WaitFor([] { return host::FindErrorWindow() != 0; }, 5000));
    EXPECT_EQ(host::CountErrorEntries(), 3);
    std::vector<std::string> names;
    for (int n : {-1, 0, 1, 2, 3, 4}) names.push_back(Narrow(host::GetErrorEntry(n)));
    EXPECT_EQ(names, (std::vector<std::string>{"", "", "Ann Lee", "Blu", "Cy", ""}));
}

TEST_F(Limits, CheckScreenNameAsksTheHostAndTidiesUp) {
    struct Row {
        std::wstring name;
        bool exists;
    };
    const Row rows[] = {
        {L"Ann", true},          {L"Blue Heron", false}, {L"BLUEHERON", false},
        {L"Screen Names", false},  // part of the report's header
        {L"", false},            // the empty name is in every report
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Narrow(row.name));
        StandinHost host(MailScenario({{"mail.unknown", "blueheron"}}, {}));
        EXPECT_EQ(host::CheckScreenName(row.name), row.exists);
        EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
        EXPECT_EQ(host::FindErrorWindow(), 0u);
        const auto log = host.HostLog();
        EXPECT_NE(std::find(log.begin(), log.end(), "press &No"), log.end());
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("mail ", 0) == 0; }), 0)
            << "nothing was sent";
    }
}

TEST_F(Limits, CheckScreenNameWithoutAnErrorWindowIsUnknown) {
    util::ScopedWaitLimit limit(2000ms);
    StandinHost host(MailScenario({{"mail.error", "never"}}, {Window("mail", "Lunch")}));
    const auto start = Clock::now();
    EXPECT_FALSE(host::CheckScreenName(L"Ann"));
    EXPECT_LT(Clock::now() - start, 6s);
    EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
    EXPECT_NE(host::FindReadMailWindow(), 0u) << "what it did not open stays";
}

}  // namespace
