// The mail walks against a list that changes under them: mail arriving
// above or below the walk's place, or going, selections that fail, and a
// count that lies. Whatever happens, no entry is deleted but one the walk
// decided on, and the first of each group of duplicates stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/chat.h"
#include "host_fixture.h"
#include "util/progress_window.h"
#include "util/wait.h"

namespace {

using namespace std::chrono_literals;
using hosttest::Window;
using testsupport::StandinHost;
using testsupport::StandinScenario;

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Entries "TAG TAB sender TAB subject" from "TAG:sender:subject"; the tag
// tells the copies of a mail apart.
std::string Entry(const std::string& spec) {
    std::string out = spec;
    for (char& c : out) c = c == ':' ? '\t' : c;
    return out;
}

std::string Entries(const std::vector<std::string>& specs) {
    std::string out;
    for (const std::string& spec : specs) out += (out.empty() ? "" : "\n") + Entry(spec);
    return out;
}

// The tags of a list's entries, read straight from the list up to the
// first index it says it lacks (its count may lie).
std::string Tags(HWND list) {
    std::string out;
    for (int i = 0;; ++i) {
        const LRESULT n = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (n == LB_ERR) break;
        std::wstring text(static_cast<size_t>(n) + 1, L'\0');
        text.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                                                     reinterpret_cast<LPARAM>(text.data()))));
        out += (out.empty() ? "" : " ") + Narrow(text.substr(0, text.find(L'\t')));
    }
    return out;
}

HWND ListOf(host::mail::List which) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(host::mail::FindList(which)));
}

struct RecordedProgress : util::ProgressWindow {
    std::wstring caption = L"My tool";
    std::vector<std::string> shown;
    std::wstring Caption() const override { return caption; }
    void SetCaption(const std::wstring& text) override {
        caption = text;
        shown.push_back(Narrow(text));
    }
};

// A walk over page 1.
struct Walk {
    const char* name;
    std::function<void(RecordedProgress&)> run;
};

const Walk kFromAnn{"DeleteMailFrom Ann", [](RecordedProgress&) { host::DeleteMailFrom(L"Ann"); }};
const Walk kDuplicates{"RemoveDuplicateMail", [](RecordedProgress& p) { host::RemoveDuplicateMail(p, true); }};

StandinScenario Scenario(const std::vector<std::string>& entries,
                         std::vector<std::pair<std::string, std::string>> settings) {
    StandinScenario s;
    s.windows = {Window("mailbox", "Mailbox")};
    settings.insert(settings.begin(), {"mail.page1", Entries(entries)});
    s.settings = std::move(settings);
    return s;
}

struct MailWalk : ::testing::Test {
    util::ScopedWaitLimit wait{2000ms};
};

// "select N" and "read N" count the host's N-th selection or entry text
// asked by the walk; the change comes before the host answers it.
TEST_F(MailWalk, MailArrivingOrGoingMidWalkIsNeverDeletedInItsPlace) {
    struct Row {
        const char* what;
        const Walk& walk;
        std::vector<std::string> entries;
        std::string change;
        std::string left;
    };
    const Row rows[] = {
        // Both copies went here once: the original, moved to where its copy
        // was read, and then the copy.
        {"arrives above the kept entry at the first delete", kDuplicates, {"1:Ann:hi", "2:Ann:hi", "3:Bob:x"},
         "select 1 insert 0 " + Entry("0:Cy:new"), "0 1 3"},
        {"arrives above while the walk reads ahead", kDuplicates, {"1:Ann:hi", "2:Ann:hi", "3:Bob:x"},
         "read 2 insert 0 " + Entry("0:Cy:new"), "0 1 3"},
        {"arrives below the walk's place", kDuplicates, {"1:Ann:hi", "2:Bob:x", "3:Ann:hi", "4:Cy:y", "5:Ann:hi"},
         "select 1 insert 3 " + Entry("0:Dee:new"), "1 2 0 4"},
        // The kept entry moves to where the walk has been: its copy stays.
        {"goes from above the kept entry", kDuplicates, {"1:Bob:x", "2:Ann:hi", "3:Cy:y", "4:Ann:hi"},
         "select 1 remove 0", "2 3 4"},
        {"arrives above a sender's mail", kFromAnn, {"1:Bob:x", "2:Ann:y", "3:Cy:z"},
         "select 1 insert 0 " + Entry("0:Dee:new"), "0 1 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.walk.name) + ": mail " + row.what);
        StandinHost host(Scenario(row.entries, {{"mail.change", row.change}}));
        RecordedProgress progress;
        row.walk.run(progress);
        EXPECT_EQ(Tags(ListOf(host::mail::List::Page1)), row.left);
        EXPECT_EQ(progress.caption, L"My tool");
    }
}

// The first selection fails while the user has another entry selected,
// one the walk would not delete: it is never clicked away, and the walk goes
// on past the entry it could not select.
TEST_F(MailWalk, ASelectionThatFailsClicksNothing) {
    const Walk kDeleteFirst{"DeleteMail 0", [](RecordedProgress&) { host::DeleteMail(0); }};
    struct Row {
        const Walk& walk;
        const char* selected;
        std::string left;
    };
    const Row rows[] = {{kFromAnn, "3", "1 4 5"}, {kDuplicates, "3", "1 2 4 5"}, {kDeleteFirst, "3", "1 2 3 4 5"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.walk.name);
        StandinHost host(Scenario({"1:Ann:hi", "2:Ann:hi", "3:Ann:hi", "4:Bob:x", "5:Cy:y"},
                                  {{"mail.selected", row.selected}, {"mail.select.fails", "1"}}));
        RecordedProgress progress;
        row.walk.run(progress);
        EXPECT_EQ(Tags(ListOf(host::mail::List::Page1)), row.left);
    }
}

// Lists that answer a count of 2^31 - 1 while they hold four entries: each
// walk ends where its list does, deleting and showing what it would on the
// honest list.
TEST_F(MailWalk, ALyingCountEndsTheWalkWhereTheListEnds) {
    const std::string entries = Entries({"1:Ann:hi", "2:Bob:x", "3:Ann:hi", "4:Cy:y"});
    StandinScenario s;
    s.windows = {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail")};
    s.settings = {{"mail.page1", entries}, {"mail.saved", entries}, {"mail.count", "2147483647"}};
    StandinHost host(s);
    const std::vector<std::pair<int, int>> compared = {{0, 1}, {0, 2}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    std::vector<std::string> mailbox_captions, saved_captions;
    for (const auto& [i, j] : compared) {
        mailbox_captions.push_back("Now checking #" + std::to_string(i) + " for match with #" + std::to_string(j));
        saved_captions.push_back("Checking #" + std::to_string(i) + " with #" + std::to_string(j));
    }
    mailbox_captions.push_back("My tool");
    saved_captions.push_back("My tool");

    RecordedProgress mailbox, saved;
    host::RemoveDuplicateMail(mailbox, true);
    host::RemoveDuplicateSavedMail(saved, true);
    EXPECT_EQ(mailbox.shown, mailbox_captions);
    EXPECT_EQ(saved.shown, saved_captions);
    EXPECT_EQ(Tags(ListOf(host::mail::List::Page1)), "1 2 4");
    EXPECT_EQ(Tags(ListOf(host::mail::List::Saved)), "1 2 4");
    host::DeleteMailFrom(L"Ann");
    EXPECT_EQ(Tags(ListOf(host::mail::List::Page1)), "2 4");
    host::DeleteMailNotFrom(L"Bob");
    EXPECT_EQ(Tags(ListOf(host::mail::List::Page1)), "2");
}

// Each entry's text is asked once, and again only to make sure of the two
// entries a delete rests on; one selection per delete.
TEST_F(MailWalk, EachEntryIsReadOnce) {
    const std::vector<std::string> entries = {"1:Ann:hi", "2:Bob:x", "3:Ann:hi", "4:Cy:y", "5:Bob:x", "6:Dee:z"};
    StandinScenario s = Scenario(entries, {});
    s.trace = true;
    StandinHost host(s);
    RecordedProgress progress;
    host::RemoveDuplicateMail(progress, false);
    int reads = 0, selections = 0;
    for (const auto& m : host.Trace()) {
        if (m.window != "Mailbox>_AOL_TabControl>_AOL_TabPage>_AOL_Tree") continue;
        reads += m.message == "LB_GETTEXT";
        selections += m.message == "LB_SETCURSEL";
    }
    EXPECT_EQ(Tags(ListOf(host::mail::List::Page1)), "1 2 4 6");
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(reads, static_cast<int>(entries.size()) + 2 * 2);
}

}  // namespace
