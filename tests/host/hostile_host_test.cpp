// Every host routine and window helper against a host that hangs (for good,
// or for a while and then answers again), answers late, vanishes in the
// middle of a routine or lies about its text lengths. Each routine must come
// back within a bound made of the small send and wait limits set here, and
// report what its rules give for a window that is not there. One table for
// every topic: the room, instant messages, mail, menus and account windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "host/chat.h"
#include "host/document_windows.h"
#include "host_fixture.h"
#include "platform/host/message.h"
#include "util/list_control.h"
#include "util/progress_window.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"

namespace {

using namespace std::chrono_literals;
using hosttest::OwnWindow;
using hosttest::Window;
using std::chrono::milliseconds;
using testsupport::After;
using testsupport::On;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using Clock = std::chrono::steady_clock;
using platform::HostWindow;

constexpr milliseconds kSendLimit = 300ms;
constexpr milliseconds kWaitLimit = 1000ms;
// Room for a routine to let every send give up and run out every wait of
// its own a few times over. A routine that waits on the host instead lasts
// the host's whole hang, far longer.
constexpr milliseconds kBound = 3 * kWaitLimit + 4 * kSendLimit;
constexpr DWORD kHangMs = 3000;  // a hang "for a while"
// For a host that answers, if late: a busy machine can hold an answer past
// the small send limit.
constexpr milliseconds kRoomySendLimit = 1500ms;

// The host's windows, found as the routines find them.
HostWindow Room() { return host::FindChatRoom(); }
HostWindow Input() {
    return platform::FindChildWindow(Room(), platform::FindChildWindow(Room(), 0, "RICHCNTL"), "RICHCNTL");
}
HostWindow MemberList() { return platform::FindChildWindow(Room(), 0, "_AOL_Listbox"); }
HostWindow RoomIcon() { return platform::FindChildWindow(Room(), 0, "_AOL_Icon"); }
HostWindow SizeCombo() {
    return platform::FindChildWindow(platform::FindChildWindow(host::FindSendNowWindow(), 0, "_AOL_Combobox"), 0,
                                     "ComboBox");
}

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// The finders read captions and look up children: no message of theirs
// goes to the host, so a host that does not answer is found as usual.
std::string Finders() {
    std::string out;
    for (const HostWindow w : {host::FindChatRoom(), host::FindImWindow(), host::FindSendNowWindow(),
                               host::FindReadMailWindow(), host::FindMemberWindow()}) {
        out += w != 0 ? "+" : "0";
    }
    return out + " " + Narrow(host::GetScreenName()) + " " + Narrow(util::GetWindowCaption(Room()));
}

std::string MembersListed() {
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListRoomMembers(control, true);
    return Joined(list.Items());
}

std::string MembersInCombo() {
    OwnWindow combo("COMBOBOX", CBS_DROPDOWN);
    util::ComboBoxControl control(combo.handle());
    host::ListRoomMembersInCombo(control, true);
    return Joined(combo.Items(true)) + "|" + Narrow(util::GetControlText(combo.handle()));
}

// A room with four members, the user first, beside a mail being written, a
// mail being read and an instant message.
StandinScenario RoomScenario() {
    StandinScenario s;
    s.screenName = "Tester";
    s.members = std::vector<std::string>{"Tester", "Ann", "BlueHeron", "Cy"};
    s.windows = {Window("room", "Room 1"), Window("compose", "Write Mail"), Window("mail", "Re: lunch"),
                 Window("im", "Instant Message From: Ann")};
    return s;
}

// A mailbox, saved mail and a mail being read.
StandinScenario MailScenario() {
    StandinScenario s;
    const std::string page = "1\tAnn\tHi\n2\tBob\tHi\n3\tAnn\tHi";
    s.windows = {Window("mailbox", "Mailbox"), Window("saved", "Incoming/Saved Mail"), Window("mail", "Lunch")};
    s.settings = {{"mail.page1", page}, {"mail.saved", page}};
    return s;
}

// The host's frame and toolbar alone: the menus and account windows open
// what they need.
StandinScenario BareScenario() { return {}; }

// The member asked about has no profile.
StandinScenario NoProfileScenario() {
    StandinScenario s;
    s.settings = {{"profile.answer", "none"}};
    return s;
}

struct Routine {
    const char* name;
    std::function<std::string()> run;  // what the routine reported, as text
    milliseconds pauses = 0ms;         // waits of its own, whatever the host does
    StandinScenario (*scenario)() = RoomScenario;  // the host it meets
};

const Routine kFinders{"the finders, GetScreenName, GetWindowCaption", Finders};
const Routine kSendChatLine{"SendChatLine", [] { return host::SendChatLine(L"hello room"), std::string(); }};
const Routine kSendChatLines{"SendChatLines",
                             [] { return host::SendChatLines(L"first line\r\nsecond line"), std::string(); }, 3000ms};
const Routine kOpenKeyword{"OpenKeyword", [] { return host::OpenKeyword(L"town hall"), std::string(); }};
const Routine kCountRoomMembers{"CountRoomMembers", [] { return std::to_string(host::CountRoomMembers()); }};
const Routine kListRoomMembers{"ListRoomMembers", MembersListed};
const Routine kListRoomMembersInCombo{"ListRoomMembersInCombo", MembersInCombo};
const Routine kIgnoreMember{"IgnoreMember", [] { return host::IgnoreMember(L"Cy"), std::string(); }};
const Routine kIgnoreMemberAt{"IgnoreMemberAt", [] { return host::IgnoreMemberAt(2), std::string(); }};
const Routine kCloseMailWindows{"CloseMailWindows", [] { return host::CloseMailWindows(), std::string(); }};
const Routine kGetControlText{"GetControlText", [] { return Narrow(util::GetControlText(Input())); }};
const Routine kGetListItemText{"GetListItemText", [] { return Narrow(util::GetListItemText(MemberList())); }};
const Routine kSetControlText{"SetControlText", [] { return util::SetControlText(Input(), L"set"), std::string(); }};
const Routine kClickControl{"ClickControl", [] { return util::ClickControl(RoomIcon()), std::string(); }};
const Routine kPressSpaceKey{"PressSpaceKey", [] { return util::PressSpaceKey(RoomIcon()), std::string(); }};
const Routine kHideWindow{"HideWindow, UnhideWindow", [] {
                              util::HideWindow(Room());
                              util::UnhideWindow(Room());
                              return std::string();
                          }};
const Routine kMakeNotTopmost{"MakeNotTopmost", [] { return util::MakeNotTopmost(host::FindFrame()), std::string(); }};
const Routine kEnterAndWaitForRoom{"EnterRoomA, WaitForRoom", [] {
                                       host::EnterRoomA(L"Else Where");
                                       std::wstring name = L"Else Where";
                                       return Narrow(host::WaitForRoom(name));
                                   }};
const Routine kShowRoomOwnerNotice{"ShowRoomOwnerNotice", [] { return host::ShowRoomOwnerNotice(), std::string(); }};
const Routine kSendIm{"SendIm", [] { return host::SendIm(L"Ann", L"hello"), std::string(); }};
const Routine kIsMemberOnline{"IsMemberOnline", [] { return std::to_string(host::IsMemberOnline(L"Ann")); }};
const Routine kGetImText{"GetImText", [] { return Narrow(host::GetImText()); }};
const Routine kGetImSender{"GetImSender", [] { return Narrow(host::GetImSender()); }};
const Routine kGetLastImMessage{"GetLastImMessage", [] { return Narrow(host::GetLastImMessage()); }};
const Routine kSendImReply{"SendImReply", [] { return host::SendImReply(L"fine"), std::string(); }};

struct FixedProgress : util::ProgressWindow {
    std::wstring caption = L"My tool";
    std::wstring Caption() const override { return caption; }
    void SetCaption(const std::wstring& text) override { caption = text; }
};

std::string MailListed() {
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListMailPage1(control);
    std::string out;
    for (const std::string& item : list.Items()) out += item + ",";
    return out;
}

// The caption a duplicate walk leaves on its progress window.
template <void (*Remove)(util::ProgressWindow&, bool)>
std::string Deduplicated() {
    FixedProgress p;
    Remove(p, true);
    return Narrow(p.caption);
}

const Routine kCountMailPage1{"CountMailPage1", [] { return std::to_string(host::CountMailPage1()); }, 0ms,
                              MailScenario};
const Routine kCountSavedMail{"CountSavedMail", [] { return std::to_string(host::CountSavedMail()); }, 0ms,
                              MailScenario};
const Routine kListMailPage1{"ListMailPage1", MailListed, 0ms, MailScenario};
const Routine kGetMailSender{"GetMailSender", [] { return Narrow(host::GetMailSender(1)); }, 0ms, MailScenario};
const Routine kGetSavedMailSubject{"GetSavedMailSubject", [] { return Narrow(host::GetSavedMailSubject(0)); }, 0ms,
                                   MailScenario};
const Routine kOpenMailPage1{"OpenMailPage1", [] { return host::OpenMailPage1(0), std::string(); }, 0ms,
                             MailScenario};
const Routine kDeleteMail{"DeleteMail", [] { return host::DeleteMail(0), std::string(); }, 0ms, MailScenario};
const Routine kDeleteSavedMail{"DeleteSavedMail", [] { return host::DeleteSavedMail(0), std::string(); }, 0ms,
                               MailScenario};
const Routine kDeleteMailFrom{"DeleteMailFrom", [] { return host::DeleteMailFrom(L"Ann"), std::string(); }, 0ms,
                              MailScenario};
const Routine kDeleteMailNotFrom{"DeleteMailNotFrom", [] { return host::DeleteMailNotFrom(L"Zed"), std::string(); },
                                 0ms, MailScenario};
const Routine kRemoveDuplicateMail{"RemoveDuplicateMail", Deduplicated<host::RemoveDuplicateMail>, 0ms,
                                   MailScenario};
const Routine kRemoveDuplicateSavedMail{"RemoveDuplicateSavedMail", Deduplicated<host::RemoveDuplicateSavedMail>,
                                        0ms, MailScenario};
const Routine kSendMail{"SendMail", [] { return host::SendMail(L"Ann", L"Hi", L"there"), std::string(); }, 1000ms,
                        MailScenario};
const Routine kForwardMail{"ForwardMail", [] { return host::ForwardMail(L"Ann", L"FYI", true), std::string(); },
                           2000ms, MailScenario};
const Routine kCountErrorEntries{"CountErrorEntries", [] { return std::to_string(host::CountErrorEntries()); }, 0ms,
                                 MailScenario};
const Routine kGetErrorEntry{"GetErrorEntry", [] { return Narrow(host::GetErrorEntry(1)); }, 0ms, MailScenario};
const Routine kCheckScreenName{"CheckScreenName",
                               [] { return std::string(host::CheckScreenName(L"Ann") ? "true" : "false"); }, 1000ms,
                               MailScenario};

const Routine kRunHostMenuItem{"RunHostMenuItem", [] { return host::RunHostMenuItem(0, 0), std::string(); }, 0ms,
                               BareScenario};
const Routine kRunHostMenuItemByText{"RunHostMenuItemByText",
                                     [] { return host::RunHostMenuItemByText(L"new"), std::string(); }, 0ms,
                                     BareScenario};
const Routine kToolbarMenuDown2{"ToolbarMenuDown2", [] { return host::ToolbarMenuDown2(), std::string(); }, 0ms,
                                BareScenario};
const Routine kCanSetParentalControls{
    "CanSetParentalControls", [] { return std::string(host::CanSetParentalControls() ? "true" : "false"); }, 0ms,
    BareScenario};
const Routine kGetMemberProfile{"GetMemberProfile", [] { return Narrow(host::GetMemberProfile(L"Bob")); }, 0ms,
                                NoProfileScenario};
const Routine kSetMailPreferences{"SetMailPreferences", [] { return host::SetMailPreferences(), std::string(); }, 0ms,
                                  BareScenario};

// SendMessageTimeout of our own, which leaves the library's record of
// unanswering hosts alone.
bool Answers(HWND hwnd) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 100, &ignored) != 0;
}

// Runs the routine, and says how long it took. Should it be held past all
// reason, the host is ended, which lets any send go, so the test fails
// instead of hanging.
milliseconds Timed(const StandinHost& host, const std::function<void()>& routine) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, host.processId());
    HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread watchdog([process, finished] {
        if (WaitForSingleObject(finished, 60000) == WAIT_TIMEOUT && process) TerminateProcess(process, 99);
    });
    const auto start = Clock::now();
    routine();
    const auto lasted = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    SetEvent(finished);
    watchdog.join();
    CloseHandle(finished);
    if (process) CloseHandle(process);
    return lasted;
}

// Runs the routine against `host` and checks its bound and its report (any
// report, where nothing is `accepted`).
void Check(const StandinHost& host, const Routine& routine, const std::vector<std::string>& accepted,
           milliseconds bound = kBound) {
    std::string got = "(not run)";
    const milliseconds lasted = Timed(host, [&] { got = routine.run(); });
    EXPECT_LT(lasted.count(), (bound + routine.pauses).count()) << routine.name << ", in ms";
    if (accepted.empty()) return;
    EXPECT_NE(std::find(accepted.begin(), accepted.end(), got), accepted.end())
        << routine.name << " reported \"" << got << "\", expected \"" << accepted.front() << "\"";
}

struct Limits : ::testing::Test {
    platform::ScopedSendLimit send{kSendLimit};
    util::ScopedWaitLimit wait{kWaitLimit};
};

// One test a row, named after its routine, so that the rows of a table
// can run in shares side by side: each waits out limits of its own.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = std::to_string(info.index) + "_";
    for (const char c : std::string(info.param.routine->name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

// Each routine meets a host of its own that has just stopped answering, so
// each waits out a send limit of its own before it knows.
struct ForGoodRow {
    const Routine* routine;
    std::string nothing;
};
void PrintTo(const ForGoodRow& row, std::ostream* out) { *out << row.routine->name; }
const ForGoodRow kForGoodRows[] = {
    {&kFinders, "++++0 Tester Room 1"},
    {&kSendChatLine, ""},
    {&kSendChatLines, ""},
    {&kOpenKeyword, ""},
    {&kCountRoomMembers, "0"},
    {&kListRoomMembers, ""},
    {&kListRoomMembersInCombo, "|"},
    {&kIgnoreMember, ""},
    {&kIgnoreMemberAt, ""},
    {&kCloseMailWindows, ""},
    {&kGetControlText, ""},
    {&kGetListItemText, ""},
    {&kSetControlText, ""},
    {&kClickControl, ""},
    {&kPressSpaceKey, ""},
    {&kHideWindow, ""},
    {&kMakeNotTopmost, ""},
    {&kEnterAndWaitForRoom, "elsewhere"},
    {&kShowRoomOwnerNotice, ""},
    {&kSendIm, ""},
    {&kIsMemberOnline, "0"},
    {&kGetImText, ""},
    {&kGetImSender, "Ann"},  // a caption is read from the window manager
    {&kGetLastImMessage, ""},
    {&kSendImReply, ""},
    {&kCountMailPage1, "0"},
    {&kCountSavedMail, "0"},
    {&kListMailPage1, ""},
    {&kGetMailSender, ""},
    {&kGetSavedMailSubject, ""},
    {&kOpenMailPage1, ""},
    {&kDeleteMail, ""},
    {&kDeleteSavedMail, ""},
    {&kDeleteMailFrom, ""},
    {&kDeleteMailNotFrom, ""},
    {&kRemoveDuplicateMail, "My tool"},
    {&kRemoveDuplicateSavedMail, "My tool"},
    {&kSendMail, ""},
    {&kForwardMail, ""},
    {&kCountErrorEntries, "0"},
    {&kGetErrorEntry, ""},
    {&kCheckScreenName, "false"},
    {&kRunHostMenuItem, ""},
    {&kRunHostMenuItemByText, ""},
    {&kToolbarMenuDown2, ""},
    {&kCanSetParentalControls, "false"},
    {&kGetMemberProfile, ""},
    {&kSetMailPreferences, ""},
};
struct HungForGood : Limits, ::testing::WithParamInterface<ForGoodRow> {};

TEST_P(HungForGood, EveryRoutineGivesUpWithinItsLimits) {
    const ForGoodRow& row = GetParam();
    StandinScenario s = row.routine->scenario();
    s.hangs = {{After(200), -1}};
    StandinHost host(s);
    ASSERT_TRUE(testsupport::PollUntil(10000, [&] { return !Answers(host.frame()); })) << "the hang began";
    Check(host, *row.routine, {row.nothing});
}
INSTANTIATE_TEST_SUITE_P(HungHost, HungForGood, ::testing::ValuesIn(kForGoodRows), RowName<ForGoodRow>);

// While the host hangs a routine gives up; once it answers again the same
// routine works, and nothing of the call that gave up reaches the host late.
struct ForAWhileRow {
    const Routine* routine;
    std::string hung, after;
    std::vector<std::string> lines = {};  // what the room received in the end
    std::vector<std::string> log = {};    // the host's events in the end
};
void PrintTo(const ForAWhileRow& row, std::ostream* out) { *out << row.routine->name; }
const ForAWhileRow kForAWhileRows[] = {
    {&kCountRoomMembers, "0", "4"},
    {&kListRoomMembers, "", "Tester,Ann,BlueHeron,Cy"},
    {&kGetListItemText, "", "Tester"},
    {&kGetControlText, "", "before"},  // what was set while it hung never arrived
    {&kSendChatLine, "", "", {"hello room"}},
    {&kIgnoreMemberAt, "", "", {}, {"open member BlueHeron", "ignore BlueHeron", "close BlueHeron"}},
};
struct HungForAWhile : Limits, ::testing::WithParamInterface<ForAWhileRow> {};

TEST_P(HungForAWhile, RoutinesGiveUpThenWorkOnceItAnswersAgain) {
    const ForAWhileRow& row = GetParam();
    StandinScenario s = row.routine->scenario();
    s.hangs = {{On("Room 1>RICHCNTL#2", "WM_SETTEXT"), static_cast<int>(kHangMs)}};
    StandinHost host(s);
    util::SetControlText(Input(), L"before");  // taken, then the host hangs
    Check(host, *row.routine, {row.hung});
    util::SetControlText(Input(), L"set while hung");
    ASSERT_TRUE(util::WaitUntil(
        [&] { return !platform::IsKnownUnanswering(hosttest::H(host.frame())) && Answers(host.frame()); }, 20000ms))
        << row.routine->name << ": answering again";
    {
        // It answers now, if late on a busy machine.
        platform::ScopedSendLimit roomy(kRoomySendLimit);
        Check(host, *row.routine, {row.after});
    }
    EXPECT_EQ(host.ReceivedLines(1), row.lines) << row.routine->name;
    EXPECT_EQ(host.HostLog(), row.log) << row.routine->name;
}
INSTANTIATE_TEST_SUITE_P(HungHost, HungForAWhile, ::testing::ValuesIn(kForAWhileRows), RowName<ForAWhileRow>);

// A host that answers each message to some of its windows late: past the
// send limit the routine gives up as if the window were not there; within
// it, the routine works, only slower.
// Late past the send limit, or late within a roomier one: Wine carries an
// item text question as four messages (the length asked on both sides,
// then the text), each of them late.
constexpr int kLate = 700, kPrompt = 100;
const std::string kInput = "Room 1>RICHCNTL#2", kList = "Room 1>_AOL_Listbox";
const std::string kKeywordBox = ">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit";
const std::vector<std::string> kMailLists = {"Mailbox>_AOL_TabControl>_AOL_TabPage>_AOL_Tree",
                                             "Incoming/Saved Mail>_AOL_Tree"};
struct SlowRow {
    const Routine* routine;
    std::vector<std::string> windows;
    int delayMs;
    std::optional<std::string> reported;  // nothing: any report, within the bound
    std::vector<std::string> lines = {};
};
void PrintTo(const SlowRow& row, std::ostream* out) { *out << row.routine->name; }
const SlowRow kSlowRows[] = {
    {&kSendChatLine, {kInput}, kLate, ""},
    {&kSendChatLine, {kInput}, kPrompt, "", {"hello room"}},
    {&kOpenKeyword, {kKeywordBox}, kLate, ""},
    {&kCountRoomMembers, {kList}, kLate, "0"},
    {&kCountRoomMembers, {kList}, kPrompt, "4"},
    {&kListRoomMembers, {kList}, kLate, ""},
    {&kListRoomMembers, {kList}, kPrompt, "Tester,Ann,BlueHeron,Cy"},
    {&kGetListItemText, {kList}, kLate, ""},
    {&kGetListItemText, {kList}, kPrompt, "Tester"},
    {&kGetControlText, {kInput}, kLate, ""},
    {&kCloseMailWindows, {"Write Mail"}, kLate, ""},
    {&kClickControl, {"Room 1>_AOL_Icon"}, kLate, ""},
    {&kSendIm, {kKeywordBox}, kLate, ""},
    {&kIsMemberOnline, {"Send Instant Message>_AOL_Icon#10"}, kLate, "0"},
    {&kShowRoomOwnerNotice, {"Room 1>richcntlreadonly"}, kLate, ""},
    {&kGetImText, {"Instant Message From: Ann>RICHCNTL"}, kLate, ""},
    {&kSendImReply, {"Instant Message From: Ann>RICHCNTL#2"}, kLate, ""},
    {&kCountMailPage1, kMailLists, kLate, std::nullopt},
    {&kCountSavedMail, kMailLists, kLate, std::nullopt},
    {&kListMailPage1, kMailLists, kLate, std::nullopt},
    {&kGetMailSender, kMailLists, kLate, std::nullopt},
    {&kGetSavedMailSubject, kMailLists, kLate, std::nullopt},
    {&kOpenMailPage1, kMailLists, kLate, std::nullopt},
    {&kDeleteMail, kMailLists, kLate, std::nullopt},
    {&kDeleteSavedMail, kMailLists, kLate, std::nullopt},
    {&kDeleteMailFrom, kMailLists, kLate, std::nullopt},
    {&kDeleteMailNotFrom, kMailLists, kLate, std::nullopt},
    {&kRemoveDuplicateMail, kMailLists, kLate, std::nullopt},
    {&kRemoveDuplicateSavedMail, kMailLists, kLate, std::nullopt},
    {&kSendMail, kMailLists, kLate, std::nullopt},
    {&kForwardMail, kMailLists, kLate, std::nullopt},
    {&kCountErrorEntries, kMailLists, kLate, std::nullopt},
    {&kGetErrorEntry, kMailLists, kLate, std::nullopt},
    {&kCheckScreenName, kMailLists, kLate, std::nullopt},
    // The frame and the keyword box both late, within the send limit.
    {&kCanSetParentalControls, {">", kKeywordBox}, 150, "true"},
    {&kGetMemberProfile, {">", kKeywordBox}, 150, "< No Profile >"},
};
struct SlowHost : Limits, ::testing::WithParamInterface<SlowRow> {};

TEST_P(SlowHost, IsWaitedForOnlyUpToTheSendLimit) {
    const SlowRow& row = GetParam();
    SCOPED_TRACE(Joined(row.windows) + " late by " + std::to_string(row.delayMs) + " ms");
    platform::ScopedSendLimit limit(row.delayMs == kLate ? kSendLimit : kRoomySendLimit);
    StandinScenario s = row.routine->scenario();
    for (const std::string& window : row.windows) s.slow.push_back({window, row.delayMs});
    StandinHost host(s);
    Check(host, *row.routine, row.reported ? std::vector<std::string>{*row.reported} : std::vector<std::string>{});
    EXPECT_EQ(host.ReceivedLines(1), row.lines) << row.routine->name;
}
INSTANTIATE_TEST_SUITE_P(Limits, SlowHost, ::testing::ValuesIn(kSlowRows), RowName<SlowRow>);

// The host ends in the middle of a routine, once it has answered the
// routine's message: the routine goes on as if the windows were not there,
// and reports what it read before.
struct VanishRow {
    const Routine* routine;
    testsupport::StandinWhen when;
    std::vector<std::string> accepted;  // the first is the usual one; none: any
    bool goneBefore = false;            // the host has ended before the routine starts
};
void PrintTo(const VanishRow& row, std::ostream* out) { *out << row.routine->name; }
const std::string kIcon = "Room 1>_AOL_Icon";
// The third entry's record is read as the host ends, so it may or may not be
// read in time.
const VanishRow kVanishRows[] = {
    {&kSendChatLine, On(kInput, "WM_SETTEXT"), {""}},
    {&kSendChatLines, On(kInput, "WM_SETTEXT"), {""}},
    {&kOpenKeyword, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit", "WM_SETTEXT"), {""}},
    {&kCountRoomMembers, On(kList, "LB_GETCOUNT"), {"4"}},
    {&kListRoomMembers, On(kList, "LB_GETITEMDATA", 3), {"Tester,Ann,BlueHeron", "Tester,Ann"}},
    {&kListRoomMembersInCombo, On(kList, "LB_GETITEMDATA", 3), {"Tester,Ann,BlueHeron|Tester", "Tester,Ann|Tester"}},
    {&kIgnoreMember, On(kList, "LB_GETITEMDATA", 3), {""}},
    {&kIgnoreMemberAt, On("BlueHeron>_AOL_Checkbox", "BM_GETCHECK"), {""}},
    {&kCloseMailWindows, On("Write Mail", "WM_CLOSE"), {""}},
    {&kGetControlText, On(kInput, "WM_GETTEXTLENGTH"), {""}},
    {&kGetListItemText, On(kList, "LB_GETTEXTLEN"), {""}},
    {&kClickControl, On(kIcon, "WM_LBUTTONDOWN"), {""}},
    {&kPressSpaceKey, On(kIcon, "WM_KEYDOWN"), {""}},
    {&kEnterAndWaitForRoom, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Combobox>Edit", "WM_CHAR", 2), {"elsewhere"}},
    {&kShowRoomOwnerNotice, On("Room 1>richcntlreadonly", "WM_SETTEXT"), {""}},
    {&kSendIm, On("Send Instant Message>RICHCNTL", "WM_SETTEXT"), {""}},
    {&kIsMemberOnline, On("Send Instant Message>_AOL_Icon#10", "WM_LBUTTONUP"), {"0"}},
    {&kGetImText, On("Instant Message From: Ann>RICHCNTL", "WM_GETTEXTLENGTH"), {""}},
    {&kSendImReply, On("Instant Message From: Ann>RICHCNTL#2", "WM_SETTEXT"), {""}},
    // Once it has answered the second entry text of page 1.
    {&kListMailPage1, On(kMailLists[0], "LB_GETTEXT", 2), {}},
    {&kDeleteMailFrom, On(kMailLists[0], "LB_GETTEXT", 2), {}},
    {&kDeleteMailNotFrom, On(kMailLists[0], "LB_GETTEXT", 2), {}},
    {&kRemoveDuplicateMail, On(kMailLists[0], "LB_GETTEXT", 2), {"My tool"}},
    {&kRunHostMenuItem, After(300), {""}, true},
    {&kToolbarMenuDown2, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#3", "WM_LBUTTONUP"), {""}},
    {&kCanSetParentalControls, On(kKeywordBox, "WM_CHAR", 2), {"false"}},
    {&kGetMemberProfile, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#10", "WM_LBUTTONUP"), {""}},
    {&kSetMailPreferences, On(">AOL Toolbar>_AOL_Toolbar>_AOL_Icon#6", "WM_LBUTTONUP"), {""}},
};
struct VanishingHost : Limits, ::testing::WithParamInterface<VanishRow> {};
// The routine must get as far as the message the host ends on: on a busy
// machine a window it waits for (the instant message window after its
// keyword, say) may come late, and the host may answer the messages before
// that one late.
constexpr milliseconds kVanishWaitLimit = 2500ms, kVanishSendLimit = 1500ms;

TEST_P(VanishingHost, MidRoutineEndsItWithWhatWasReadBefore) {
    const VanishRow& row = GetParam();
    SCOPED_TRACE(row.when.window + " " + row.when.message);
    util::ScopedWaitLimit roomy_wait(kVanishWaitLimit);
    platform::ScopedSendLimit roomy_send(kVanishSendLimit);
    StandinScenario s = row.routine->scenario();
    s.vanishes = {{true, row.when}};
    StandinHost host(s);
    if (row.goneBefore) host.WaitForExit(10000);
    Check(host, *row.routine, row.accepted, 3 * kVanishWaitLimit + 4 * kVanishSendLimit);
    EXPECT_TRUE(host.WaitForExit(10000)) << row.routine->name << ": the host was to end";
    EXPECT_EQ(Finders(), "00000  ") << "nothing is left to find";
}
INSTANTIATE_TEST_SUITE_P(Limits, VanishingHost, ::testing::ValuesIn(kVanishRows), RowName<VanishRow>);

// Up to the first NUL, at most eight characters of it, then the length.
std::string Shape(const std::wstring& text) {
    return Narrow(text.substr(0, std::min<std::size_t>(text.find(L'\0'), 8))) + "/" + std::to_string(text.size());
}

// Lengths that are no lengths, and items that grow with each read. A text
// reader sizes its buffer from the length, never past the cap, and never
// lets the host write past it.
TEST_F(Limits, LyingLengthsGiveTextsWithinTheCap) {
    // The host answers: a read of a megabyte across processes may outlast
    // the small send limit on a busy machine.
    platform::ScopedSendLimit roomy(kRoomySendLimit);
    const std::string cap = std::to_string(util::kMaxReadLength);
    const std::string input = "Room 1>RICHCNTL#2", list = "Room 1>_AOL_Listbox";
    struct Row {
        std::string window;
        const char* lie;
        long long value;
        std::function<std::wstring()> read;
        std::vector<std::string> shapes;  // of two reads in a row
    };
    const auto control = [] { return util::GetControlText(Input()); };
    const auto item = [] { return util::GetListItemText(MemberList()); };
    const Row rows[] = {
        // Cut to the cap; what the host did not write reads as code 0.
        {input, "length", 2147483647, control, {"typed/" + cap, "typed/" + cap}},
        {input, "length", -1, control, {"/0", "/0"}},
        // A caption is read from the window manager, not asked of the host.
        {"Room 1", "length", 2147483647, [] { return util::GetWindowCaption(Room()); }, {"Room 1/6", "Room 1/6"}},
        // No buffer can be sized for an item longer than the cap.
        {list, "length", 2147483647, item, {"/0", "/0"}},
        {list, "length", 100000, item, {"Tester/100000", "Tester/100000"}},
        {list, "length", -1, item, {"/0", "/0"}},
        // Each read is as long as the length asked just before it.
        {list, "overlong", 50000, item, {"Tester/6", "Tester##/50006"}},
        {"Write Mail>_AOL_Combobox>ComboBox", "overlong", 50000,
         [] { return util::ComboBoxControl(SizeCombo()).ItemText(0); }, {"Small/5", "Small###/50005"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window + " " + row.lie + "=" + std::to_string(row.value));
        StandinScenario s = RoomScenario();
        s.lies = {{row.window, row.lie, row.value}};
        StandinHost host(s);
        util::SetControlText(Input(), L"typed");
        std::vector<std::string> shapes;
        for (int read = 0; read < 2; ++read) {
            std::wstring text;
            EXPECT_LT(Timed(host, [&] { text = row.read(); }).count(), kBound.count()) << "ms";
            shapes.push_back(Shape(text));
        }
        EXPECT_EQ(shapes, row.shapes);
        EXPECT_TRUE(Answers(host.frame())) << "the host lives on";
    }
}

// Across programs, Wine answers a list's text in UTF-16 whatever was asked;
// the item reads as the host holds it.
TEST_F(Limits, AHostListItemReadsAsTheHostHoldsIt) {
    platform::ScopedSendLimit roomy(kRoomySendLimit);  // the host answers
    StandinScenario s = RoomScenario();
    s.members = std::vector<std::string>{"\xC5se", "Bo"};
    StandinHost host(s);
    EXPECT_EQ(util::GetListItemText(MemberList()), L"\u00C5se");
    EXPECT_EQ(util::ListBoxControl(MemberList()).ItemText(1), L"Bo");
}

// The ignore box shows a click only late, or the host stops answering right
// after it: the box is clicked once and ends ticked, never unticked again.
TEST(IgnoreMemberAtLateHost, TheBoxIsClickedOnce) {
    const std::string box = "BlueHeron>_AOL_Checkbox";
    struct Row {
        const char* name;
        std::function<void(StandinScenario&)> misbehave;
        milliseconds send_limit;
    };
    const Row rows[] = {
        // Later than the half second a fixed settle would allow for.
        {"slow box", [&](StandinScenario& s) { s.slow = {{box, 700}}; }, 3000ms},
        // A send limit of a second: a busy machine can hold an answering
        // host past a few hundred milliseconds, and the click would not be
        // made at all.
        {"hang after the click, longer than the send limit",
         [&](StandinScenario& s) { s.hangs = {{On(box, "WM_LBUTTONUP"), 2000}}; }, 1000ms},
        {"hang after the click, within the send limit",
         [&](StandinScenario& s) { s.hangs = {{On(box, "WM_LBUTTONUP"), 1500}}; }, 3000ms},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::ScopedSendLimit send(row.send_limit);
        util::ScopedWaitLimit wait(10000ms);
        StandinScenario s = RoomScenario();
        row.misbehave(s);
        StandinHost host(s);
        host::IgnoreMemberAt(2);
        ASSERT_TRUE(host.WaitForHostLog("ignore BlueHeron"));
        Sleep(3000);  // past any hang: a second click, had there been one, would show by now
        const auto log = host.HostLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "ignore BlueHeron"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "unignore BlueHeron"), 0);
    }
}

}  // namespace
