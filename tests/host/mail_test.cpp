// The mail routines against the stand-in host: the mailbox's pages and the
// saved mail, deleting and duplicate removal, sending and forwarding, and
// the error report with the screen-name check.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/chat.h"
#include "host/document_windows.h"
#include "host_fixture.h"
#include "platform/host/window.h"
#include "util/list_control.h"
#include "util/progress_window.h"
#include "util/wait.h"
#include "util/window_actions.h"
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
    // The host's fields start filled: an empty subject or body must clear
    // them, and the copies field is never written.
    const Row rows[] = {
        {L"Ann, Bob", L"Lunch", L"Noon?\r\nAt the usual place.",
         {"toolbar 2", "mail to Ann, Bob", "mail cc (cc)", "mail subject Lunch",
          "mail body Noon?\r\nAt the usual place.", "close Write Mail"}},
        {L"Cy", L"", L"", {"toolbar 2", "mail to Cy", "mail cc (cc)", "mail subject ", "mail body ", "close Write Mail"}},
    };
    for (const Row& row : rows) {
        StandinHost host(MailScenario({}, {}));
        host::SendMail(row.to, row.subject, row.body);
        EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
        EXPECT_EQ(host.HostLog(), row.log);
    }
}

HWND Hwnd(host::HostWindow window) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window)); }

// The host's document window with that caption, first in z-order.
host::HostWindow Document(const char* caption) {
    return hosttest::H(FindWindowExA(Hwnd(host::FindMdiClient()), nullptr, "AOL Child", caption));
}

// A compose window's recipients, copies, subject and body.
std::vector<std::string> Fields(host::HostWindow window) {
    std::vector<std::string> texts;
    for (int n = 1; n <= 3; ++n) {
        texts.push_back(Narrow(util::GetControlText(platform::FindNthChildWindow(window, "_AOL_Edit", n))));
    }
    texts.push_back(Narrow(util::GetControlText(platform::FindChildWindow(window, 0, "RICHCNTL"))));
    return texts;
}

void SetFields(host::HostWindow window, const std::vector<std::wstring>& texts) {
    for (int n = 1; n <= 3; ++n) {
        util::SetControlText(platform::FindNthChildWindow(window, "_AOL_Edit", n), texts[n - 1]);
    }
    util::SetControlText(platform::FindChildWindow(window, 0, "RICHCNTL"), texts[3]);
}

std::ptrdiff_t Count(const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
}

const std::vector<std::string> kUntouched = {"(to)", "(cc)", "(subject)", "(body)"};

// A "Write Mail" that opens late, or gets its parts late, is filled once it
// is whole; one that never gets its size list or its fourteenth icon is
// never filled, and the wait for it ends at the limit.
TEST(SendMail, WaitsForAWholeWriteMailWindow) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> settings;
        bool sent;
    };
    const Row rows[] = {
        {"opened late", {{"mail.open.ms", "300"}}, true},
        {"its size list and last icons late", {{"mail.parts.ms", "400"}}, true},
        {"no size list", {{"mail.combo", "off"}}, false},
        {"thirteen icons", {{"mail.icons", "13"}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        util::ScopedWaitLimit limit(row.sent ? 5000ms : 700ms);
        StandinHost host(MailScenario(row.settings, {}));
        const auto start = Clock::now();
        host::SendMail(L"Ann", L"Hi", L"there");
        if (row.sent) {
            EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
            EXPECT_EQ(host.HostLog(), (std::vector<std::string>{"toolbar 2", "mail to Ann", "mail cc (cc)",
                                                                "mail subject Hi", "mail body there", "close Write Mail"}));
        } else {
            EXPECT_LT(Clock::now() - start, 3s);
            EXPECT_EQ(host.HostLog(), std::vector<std::string>{"toolbar 2"});
            EXPECT_EQ(Fields(Document("Write Mail")), kUntouched);
        }
    }
}

// The user's unfinished mail, open before; the new window comes late, so for
// a while the draft is the only "Write Mail". It comes out as it was.
TEST_F(Limits, SendMailLeavesTheUsersDraftAlone) {
    StandinHost host(MailScenario({{"mail.open.ms", "400"}}, {Window("write", "Write Mail")}));
    const host::HostWindow draft = Document("Write Mail");
    SetFields(draft, {L"Mum", L"", L"Sunday", L"Half a thought"});
    host::SendMail(L"Ann", L"Hi", L"there");
    EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
    EXPECT_EQ(host.HostLog(), (std::vector<std::string>{"toolbar 2", "mail to Ann", "mail cc (cc)", "mail subject Hi",
                                                        "mail body there", "close Write Mail"}));
    EXPECT_TRUE(IsWindow(Hwnd(draft)));
    EXPECT_EQ(Fields(draft), (std::vector<std::string>{"Mum", "", "Sunday", "Half a thought"}));
}

// Presses of the forward's send icon the host has received so far.
int ForwardPresses(const StandinHost& host, const std::string& caption) {
    int presses = 0;
    for (const auto& m : host.Trace()) {
        presses += m.window == "Fwd: " + caption + ">_AOL_Icon#12" && m.message == "WM_LBUTTONDOWN";
    }
    return presses;
}

// Each pause is taken at once and noted with the presses the host had by
// then: "1:2" is a pause of one second after the second press.
TEST_F(Limits, ForwardMailSendsFromTheReadMailWindow) {
    struct Row {
        const char* what;
        bool drop;
        std::string caption;  // of the mail read, and so its subject
        std::vector<std::pair<std::string, std::string>> settings;
        std::vector<std::string> pauses;
        const char* subject;  // as sent; nullptr: not sent, nothing closed
    };
    const Row rows[] = {
        {"subject prefix dropped", true, "Lunch", {}, {"1:1", "1:1"}, "Lunch"},
        {"subject kept", false, "Lunch", {}, {"1:1", "1:1"}, "Fwd: Lunch"},
        {"seven characters keep their last two", true, "Hi", {}, {"1:1", "1:1"}, "Hi"},
        {"five characters leave none", true, "Hi", {{"mail.fwd.prefix", "Re:"}}, {"1:1", "1:1"}, ""},
        {"fewer than five are kept", true, "Hi", {{"mail.fwd.prefix", ""}}, {"1:1", "1:1"}, "Hi"},
        {"pressed once a second until the host sends", true, "Lunch", {{"mail.presses", "3"}},
         {"1:1", "1:2", "1:3", "1:3"}, "Lunch"},
        {"an Error window: nothing closed", true, "Lunch", {{"mail.unknown", "Dee"}}, {"1:1", "1:1"}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandinScenario s = MailScenario(row.settings, {Window("mail", row.caption)});
        s.trace = true;
        StandinHost host(s);
        std::vector<std::string> pauses;
        {
            util::ScopedPauseObserver observe([&](std::int32_t seconds) {
                pauses.push_back(std::to_string(seconds) + ":" + std::to_string(ForwardPresses(host, row.caption)));
            });
            host::ForwardMail(L"Cy, Dee", L"FYI", row.drop);
        }
        EXPECT_EQ(pauses, row.pauses);
        if (row.subject) {
            EXPECT_TRUE(host.WaitForHostLog("close " + row.caption));
            EXPECT_EQ(host.HostLog(), (std::vector<std::string>{"mail to Cy, Dee", "mail cc (cc)",
                                                                std::string("mail subject ") + row.subject, "mail body FYI",
                                                                "close Fwd: " + row.caption, "close " + row.caption}));
        } else {
            testsupport::PumpMessagesFor(300);
            EXPECT_EQ(host.HostLog(), std::vector<std::string>{});
            EXPECT_NE(host::FindErrorWindow(), 0u);
            EXPECT_NE(Document(row.caption.c_str()), 0u);
        }
    }
}

// A host that neither sends nor reports: pressed once a second until the
// wait limit, and nothing closed.
TEST_F(Limits, ForwardMailGivesUpAtTheWaitLimit) {
    StandinScenario s = MailScenario({{"mail.unknown", "Dee"}, {"mail.error", "never"}}, {Window("mail", "Lunch")});
    s.trace = true;
    StandinHost host(s);
    // Long enough for a second press: a pause of one second lasts at most 1.5 s.
    util::ScopedWaitLimit limit(2000ms);
    const auto start = Clock::now();
    host::ForwardMail(L"Cy, Dee", L"FYI", true);
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_GE(ForwardPresses(host, "Lunch"), 2);
    testsupport::PumpMessagesFor(300);
    EXPECT_EQ(host.HostLog(), std::vector<std::string>{});
}

// Another mail being forwarded and an old Error window, both the user's; the
// new forward window comes late, so for a while the user's is the only
// compose window. Both come out as they were, and the read mail is closed
// once the forward has gone.
TEST_F(Limits, ForwardMailLeavesTheUsersMailAlone) {
    StandinHost host(MailScenario({{"mail.open.ms", "400"}},
                                  {Window("error", "Error"), Window("write", "Fwd: Dinner"), Window("mail", "Lunch")}));
    const host::HostWindow other = Document("Fwd: Dinner");
    SetFields(other, {L"Mum", L"", L"Fwd: Dinner", L"See below"});
    const host::HostWindow old_error = Document("Error");
    {
        util::ScopedPauseObserver quick([](std::int32_t) {});
        host::ForwardMail(L"Cy", L"FYI", false);
    }
    EXPECT_TRUE(host.WaitForHostLog("close Lunch"));
    EXPECT_EQ(host.HostLog(), (std::vector<std::string>{"mail to Cy", "mail cc (cc)", "mail subject Fwd: Lunch",
                                                        "mail body FYI", "close Fwd: Lunch", "close Lunch"}));
    EXPECT_TRUE(IsWindow(Hwnd(other)));
    EXPECT_EQ(Fields(other), (std::vector<std::string>{"Mum", "", "Fwd: Dinner", "See below"}));
    EXPECT_TRUE(IsWindow(Hwnd(old_error)));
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
    // Its three waits, each within the wait limit, and the sends between them.
    EXPECT_LT(Clock::now() - start, 3 * 2000ms + 1500ms);
    EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
    EXPECT_NE(host::FindReadMailWindow(), 0u) << "what it did not open stays";
}

// The user's own windows open before: an Error window from an earlier send
// that lists the very name, a mail being written, and that mail's question
// whether to keep it. The new "Write Mail" and Error windows come late, so
// for a while only the user's are there. The check answers from its own
// report, and closes and answers only what it opened.
TEST_F(Limits, CheckScreenNameLeavesWhatWasOpenBefore) {
    StandinHost host(MailScenario({{"mail.open.ms", "300"}, {"mail.error.ms", "300"}},
                                  {Window("error", "Error"), Window("write", "Write Mail")}));
    const host::HostWindow old_error = Document("Error");
    const host::HostWindow old_view = platform::FindChildWindow(old_error, 0, "_AOL_View");
    const std::wstring old_report = L"Your mail could not be sent.\r\nThe following screen names are not valid:\r\n"
                                    L"Ann - is not a known member";
    util::SetControlText(old_view, old_report);
    const host::HostWindow draft = Document("Write Mail");
    SetFields(draft, {L"Mum", L"", L"Sunday", L"Half a thought"});
    util::RequestClose(draft);
    ASSERT_TRUE(host.WaitForHostLog("message box Save this mail before closing?"));
    const HWND question = FindWindowA("#32770", "America Online");
    ASSERT_NE(question, nullptr);

    EXPECT_TRUE(host::CheckScreenName(L"Ann")) << "its own report lists only \"*\"";
    EXPECT_TRUE(host.WaitForHostLog("close Write Mail"));
    const auto log = host.HostLog();
    EXPECT_EQ(Count(log, "press &No"), 1);
    EXPECT_EQ(Count(log, "close Write Mail"), 1);
    EXPECT_EQ(Count(log, "close Error"), 1);
    EXPECT_TRUE(IsWindow(question));
    EXPECT_TRUE(IsWindow(Hwnd(draft)));
    EXPECT_EQ(Fields(draft), (std::vector<std::string>{"Mum", "", "Sunday", "Half a thought"}));
    EXPECT_TRUE(IsWindow(Hwnd(old_error)));
    EXPECT_EQ(util::GetControlText(old_view), old_report);
}

}  // namespace
