// Sends to windows that answer in time, late, never, or are gone: windows
// of the test's own, owned by a second thread that stops handling messages
// on request. And the routines that must not act on a send that gave up.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "host/chat_room.h"
#include "host/members.h"
#include "platform/host/message.h"
#include "platform/host/window.h"
#include "thread_host.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"

namespace {

using hosttest::ThreadHost;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// An HWND is a pointer and HostWindow a number, so the cast goes through uintptr_t; a null HWND
// becomes 0.
platform::HostWindow H(HWND hwnd) { return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(hwnd)); }

// Drops whatever f returns, so callers that need a result store it through a captured reference.
// The steady clock keeps a system time change out of the measure, and the duration is cut to whole
// milliseconds.
template <typename F>
milliseconds Timed(F f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Until the host's thread has handled our WM_NULL and we have seen it.
bool AnsweredAgain(platform::HostWindow window) {
    // False after ten seconds without an answer, which is why callers assert on it before they
    // send again.
    return util::WaitUntil([window] { return !platform::IsKnownUnanswering(window); }, milliseconds(10000));
}

TEST(BoundedSend, AWindowThatAnswersWithinTheLimitGivesItsAnswer) {
    ThreadHost host;
    platform::ScopedSendLimit limit(milliseconds(3000));
    std::optional<std::intptr_t> answer;
    // The 300 is how long the window takes to answer, in milliseconds: well within the 3000 limit,
    // and long enough for the 250 floor below to show a real wait.
    const milliseconds lasted = Timed([&] { answer = platform::TrySendHostMessage(H(host.view()), WM_APP, 300); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, 42);
    EXPECT_GE(lasted, milliseconds(250)) << "it waited for the answer";
    EXPECT_FALSE(platform::IsKnownUnanswering(H(host.view())));
}

TEST(BoundedSend, AHungWindowGivesUpAtTheLimitThenAtOnceUntilItAnswersAgain) {
    ThreadHost host;
    platform::ScopedSendLimit limit(milliseconds(500));
    const platform::HostWindow view = H(host.view()), input = H(host.input());
    host.Hang();

    // Starts filled, so that finding it empty afterwards proves the send gave up and not that
    // nothing was stored.
    std::optional<std::intptr_t> answer = 1;
    // The floor is 50 ms under the limit of 500, to allow for timer rounding.
    EXPECT_GE(Timed([&] { answer = platform::TrySendHostMessage(view, WM_APP); }), milliseconds(450));
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(platform::IsKnownUnanswering(input)) << "known by its thread, for every window of it";

    // Everything that sends to that thread now gives up at once.
    const milliseconds lasted = Timed([&] {
        // The send to the view has already marked the thread, so none of these eight calls should
        // wait, though the input box and the list were not sent to before.
        EXPECT_FALSE(platform::TrySendHostMessage(input, WM_APP).has_value());
        EXPECT_FALSE(platform::SendSetText(input, L"line"));
        EXPECT_FALSE(platform::SendChar(input, 13));
        EXPECT_EQ(util::GetControlText(input), L"");
        EXPECT_EQ(util::GetListItemText(H(host.list())), L"");
        util::ClickControl(input);
        util::PressSpaceKey(input);
        util::HideWindow(input);
    });
    // A single wait for the limit takes about 500 ms and would break this bound by itself.
    EXPECT_LT(lasted, milliseconds(400)) << "no send waited for the limit again";

    host.Resume();
    // Resuming is not enough: while the mark stands, the next send would still give up at once.
    ASSERT_TRUE(AnsweredAgain(view));
    answer = platform::TrySendHostMessage(view, WM_APP);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, 42);
    for (const hosttest::Delivered& d : host.Received()) {
        EXPECT_FALSE(d.to == host.input() && (d.msg == WM_SETTEXT || d.msg == WM_CHAR))
            << "a send that gave up is not handled later: message " << d.msg;
    }
}

TEST(BoundedSend, AWindowThatAnswersLateGivesUpAndIsAskedAgainOnceItHasAnswered) {
    ThreadHost host;
    platform::ScopedSendLimit limit(milliseconds(300));
    const platform::HostWindow view = H(host.view());
    // The answer takes 1500 ms against a limit of 300, so the send gives up while the window is
    // still busy.
    EXPECT_FALSE(platform::TrySendHostMessage(view, WM_APP, 1500).has_value()) << "its answer comes after the limit";
    EXPECT_TRUE(platform::IsKnownUnanswering(view));
    ASSERT_TRUE(AnsweredAgain(view)) << "it answers again once the slow message is done";
    EXPECT_EQ(platform::TrySendHostMessage(view, WM_APP, 0), std::optional<std::intptr_t>(42));
}

TEST(BoundedSend, AGoneWindowOrWindowZeroGivesUpAtOnceAndMarksNothing) {
    ThreadHost host;
    platform::ScopedSendLimit limit(milliseconds(3000));
    // Taken before the window is destroyed, so the sends below use a handle that was once real.
    const platform::HostWindow view = H(host.view());
    host.Destroy(host.view());
    const milliseconds lasted = Timed([&] {
        EXPECT_FALSE(platform::TrySendHostMessage(view, WM_APP).has_value());
        EXPECT_FALSE(platform::TrySendHostMessage(0, WM_APP).has_value());
        EXPECT_FALSE(platform::SendSetText(view, L"x"));
    });
    // One send that waited out its limit would take 3000 ms.
    EXPECT_LT(lasted, milliseconds(1000));
    // The input box shares the destroyed view's thread, so a mark wrongly made for the view would
    // show here.
    EXPECT_FALSE(platform::IsKnownUnanswering(H(host.input())));
    EXPECT_EQ(platform::TrySendHostMessage(H(host.input()), WM_APP, 0), std::optional<std::intptr_t>(42));
}

TEST(BoundedSend, TheLimitIsPutBackWhenItsScopeEnds) {
    // Also shows that no earlier test left a limit of its own in force.
    EXPECT_EQ(platform::SendLimit(), platform::kDefaultSendLimit);
    {
        platform::ScopedSendLimit limit(milliseconds(10));
        EXPECT_EQ(platform::SendLimit(), milliseconds(10));
    }
    EXPECT_EQ(platform::SendLimit(), platform::kDefaultSendLimit);
}

// Messages the room's input box received, as "settext:TEXT" and "char:N".
std::vector<std::string> InputMessages(const ThreadHost& host) {
    // Keeps the order of arrival, which lets callers check that the text came before its Enter,
    // "char:13".
    std::vector<std::string> out;
    for (const hosttest::Delivered& d : host.Received()) {
        if (d.to != host.input()) continue;
        if (d.msg == WM_SETTEXT) out.push_back("settext:" + d.text);
        if (d.msg == WM_CHAR) out.push_back("char:" + std::to_string(d.wp));
    }
    return out;
}

TEST(SendChatLine, PressesNoEnterWhenTheInputBoxDidNotTakeTheLine) {
    ThreadHost host;
    platform::ScopedSendLimit limit(milliseconds(400));
    // Makes sure the lines below go to this host's room and not to another window.
    ASSERT_EQ(host::FindChatRoom(), H(GetParent(host.input())));
    host.Hang();
    // Room for about seven sends that each wait out the 400 ms limit.
    EXPECT_LT(Timed([] { host::SendChatLine(L"lost"); }), milliseconds(3000));
    host.Resume();
    ASSERT_TRUE(AnsweredAgain(H(host.input())));
    host::SendChatLine(L"taken");
    EXPECT_EQ(InputMessages(host), (std::vector<std::string>{"settext:taken", "char:13"}))
        << "no Enter for the line that was not taken, which would post the box's old text";
}

TEST(IgnoreMemberAt, ABoxThatShowsItsClickLateIsClickedOnceAndEndsTicked) {
    ThreadHost::Options options;
    options.checkbox_delay_ms = 1200;  // longer than a fixed settle would wait
    ThreadHost host(options);
    host::IgnoreMemberAt(1);
    // Checked straight after the return, so the routine itself must have waited until the late
    // tick showed.
    EXPECT_TRUE(host.Ticked());
    // Outlasts the box's 1200 ms delay by 300 ms.
    Sleep(1500);  // a second click, had there been one, would show by now
    EXPECT_EQ(host.Toggles(), 1);
    EXPECT_TRUE(host.Ticked());
    EXPECT_EQ(host::FindMemberWindow(), 0u) << "closed";
}

TEST(IgnoreMemberAt, AHostThatDoesNotAnswerEndsItWithinTheSendLimit) {
    ThreadHost host;
    platform::ScopedSendLimit limit(milliseconds(400));
    host.Hang();
    EXPECT_LT(Timed([] { host::IgnoreMemberAt(1); }), milliseconds(3000));
    host.Resume();
    ASSERT_TRUE(AnsweredAgain(H(host.list())));
    // Gives anything handled late a second to open a window before the checks below.
    util::Pause(1);
    EXPECT_EQ(host::FindMemberWindow(), 0u) << "nothing was opened";
    EXPECT_EQ(host.Toggles(), 0);
}

}  // namespace
