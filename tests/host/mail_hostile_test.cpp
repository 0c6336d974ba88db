// The mail routines against a host that hangs, answers late or vanishes in
// the middle: each comes back within a bound made of the small send and
// wait limits set here (and its own pauses), and reports what it reports
// for a window that is not there.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/chat.h"
#include "host_fixture.h"
#include "platform/host/message.h"
#include "util/list_control.h"
#include "util/progress_window.h"
#include "util/wait.h"

namespace {

using namespace std::chrono_literals;
using hosttest::OwnWindow;
using hosttest::Window;
using std::chrono::milliseconds;
using testsupport::After;
using testsupport::On;
using testsupport::StandinHost;
using testsupport::StandinScenario;

constexpr milliseconds kSendLimit = 300ms;
constexpr milliseconds kWaitLimit = 1000ms;
// Comes to 3 * 1000 + 4 * 300 = 4200 ms. A routine with pauses of its own gets them on top, so
// ForwardMail may take up to 6200 ms.
constexpr milliseconds kBound = 3 * kWaitLimit + 4 * kSendLimit;

// Cuts each wide character down to one char, so only text that fits in a char survives. The names
// and captions used here are plain ASCII.
std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// Keeps the caption in memory, so a test can see whether a routine put "My tool" back after
// showing its progress.
struct FixedProgress : util::ProgressWindow {
    std::wstring caption = L"My tool";
    std::wstring Caption() const override { return caption; }
    void SetCaption(const std::wstring& text) override { caption = text; }
};

// Puts a comma after every item, so three entries read "Hi,Hi,Hi," and only a list without items
// gives the empty string that Nothing() expects.
std::string Listed() {
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListMailPage1(control);
    std::string out;
    for (const std::string& item : list.Items()) out += item + ",";
    return out;
}

struct Routine {
    const char* name;
    // Routines that return nothing are wrapped with a comma operator that yields an empty string,
    // so for them only the time taken can fail a test.
    std::function<std::string()> run;
    milliseconds pauses = 0ms;  // waits of its own, whatever the host does
};

// The names are also keys: Nothing() picks the expected report by their prefix, and the vanishing
// test looks its walks up by them.
const Routine kRoutines[] = {
    {"CountMailPage1", [] { return std::to_string(host::CountMailPage1()); }},
    {"CountSavedMail", [] { return std::to_string(host::CountSavedMail()); }},
    {"ListMailPage1", Listed},
    {"GetMailSender", [] { return Narrow(host::GetMailSender(1)); }},
    {"GetSavedMailSubject", [] { return Narrow(host::GetSavedMailSubject(0)); }},
    {"OpenMailPage1", [] { return host::OpenMailPage1(0), std::string(); }},
    {"DeleteMail", [] { return host::DeleteMail(0), std::string(); }},
    {"DeleteSavedMail", [] { return host::DeleteSavedMail(0), std::string(); }},
    {"DeleteMailFrom", [] { return host::DeleteMailFrom(L"Ann"), std::string(); }},
    {"DeleteMailNotFrom", [] { return host::DeleteMailNotFrom(L"Zed"), std::string(); }},
    {"RemoveDuplicateMail", [] {
         FixedProgress p;
         host::RemoveDuplicateMail(p, true);
         return Narrow(p.caption);
     }},
    {"RemoveDuplicateSavedMail", [] {
         FixedProgress p;
         host::RemoveDuplicateSavedMail(p, true);
         return Narrow(p.caption);
     }},
    {"SendMail", [] { return host::SendMail(L"Ann", L"Hi", L"there"), std::string(); }, 1000ms},
    {"ForwardMail", [] { return host::ForwardMail(L"Ann", L"FYI", true), std::string(); }, 2000ms},
    {"CountErrorEntries", [] { return std::to_string(host::CountErrorEntries()); }},
    {"GetErrorEntry", [] { return Narrow(host::GetErrorEntry(1)); }},
    {"CheckScreenName", [] { return std::string(host::CheckScreenName(L"Ann") ? "true" : "false"); }, 1000ms},
};

// A mailbox, saved mail and a mail being read.
StandinScenario Scenario() {
    StandinScenario s;
    // Entries 1 and 3 share sender and subject, which gives duplicate removal a pair to find.
    // Ann's entries match DeleteMailFrom, and since none is from Zed, all three qualify for
    // DeleteMailNotFrom.
    const std::string page = "1\tAnn\tHi\n2\tBob\tHi\n3\tAnn\tHi";
    s.windows = {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail"), Window("mail", "Lunch")};
    s.settings = {{"mail.page1", page}, {"mail.saved", page}};
    return s;
}

std::string Timed(const Routine& routine, milliseconds& lasted) {
    const auto start = std::chrono::steady_clock::now();
    std::string got = routine.run();
    lasted = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    return got;
}

// What each routine reports with no host to read from.
std::string Nothing(const Routine& routine) {
    const std::string name = routine.name;
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    if (name.rfind("Count", 0) == 0) return "0";
    if (name.rfind("RemoveDuplicate", 0) == 0) return "My tool";
    if (name == "CheckScreenName") return "false";
    return "";
}

// The limits are fixture members, so they are in force before a test body starts and last until it
// has ended.
struct MailHostile : ::testing::Test {
    platform::ScopedSendLimit send{kSendLimit};
    util::ScopedWaitLimit wait{kWaitLimit};
};

TEST_F(MailHostile, AHungHostIsGivenUpOnWithinTheLimits) {
    for (const Routine& routine : kRoutines) {
        SCOPED_TRACE(routine.name);
        StandinScenario s = Scenario();
        s.hangs = {{After(200), -1}};
        StandinHost host(s);
        // Outlasts the 200 given to the hang, so that the routine meets a host that already hangs.
        Sleep(400);
        milliseconds lasted{};
        EXPECT_EQ(Timed(routine, lasted), Nothing(routine));
        EXPECT_LT(lasted, kBound + routine.pauses);
    }
}

// Every message to the mail list is answered later than the send limit.
TEST_F(MailHostile, ASlowListIsWaitedForOnlyUpToTheSendLimit) {
    for (const Routine& routine : kRoutines) {
        SCOPED_TRACE(routine.name);
        StandinScenario s = Scenario();
        // 700 is well above the 300 ms send limit, and both lists are slowed, so page 1 and saved
        // mail routines are covered alike.
        s.slow = {{"Mailbox>_AOL_TabControl>_AOL_TabPage>_AOL_Tree", 700}, {"Incoming/Saved Mail>_AOL_Tree", 700}};
        StandinHost host(s);
        milliseconds lasted{};
        // The result is dropped on purpose: only the time is judged here.
        Timed(routine, lasted);
        EXPECT_LT(lasted, kBound + routine.pauses);
    }
}

// The host ends once it has answered the second entry text of page 1.
TEST_F(MailHostile, AHostThatVanishesMidWalkEndsIt) {
    const char* walks[] = {"ListMailPage1", "DeleteMailFrom", "DeleteMailNotFrom", "RemoveDuplicateMail"};
    for (const char* walk : walks) {
        SCOPED_TRACE(walk);
        StandinScenario s = Scenario();
        s.vanishes = {{true, On("Mailbox>_AOL_TabControl>_AOL_TabPage>_AOL_Tree", "LB_GETTEXT", 2)}};
        StandinHost host(s);
        for (const Routine& routine : kRoutines) {
            // Compared as std::string, because comparing two const char* would compare addresses.
            if (std::string(routine.name) != walk) continue;
            milliseconds lasted{};
            const std::string got = Timed(routine, lasted);
            EXPECT_LT(lasted, kBound);
            // The caption must be back even though the host went away in the middle of the walk.
            if (std::string(walk) == "RemoveDuplicateMail") {
                EXPECT_EQ(got, "My tool");
            }
        }
        // Shows that the walk really got as far as the second entry text. A routine that returned
        // early would pass the time check but leave the host running.
        EXPECT_TRUE(host.WaitForExit(10000));
    }
}

}  // namespace
