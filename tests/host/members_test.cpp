// The member walk against records in the stand-in host's memory, and
// ignoring a member through the member window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "host/members.h"
#include "host_fixture.h"
#include "util/list_control.h"
#include "util/wait.h"
#include "util/window_text.h"

namespace {

using hosttest::OwnWindow;
using testsupport::StandinHost;
using testsupport::StandinScenario;
using Names = std::vector<std::string>;

// The screen name tells the host who the user is. With the default, a "Tester" among the members
// is the user's own entry, which the walks may leave out.
StandinScenario Members(Names members, std::string screen_name = "Tester") {
    StandinScenario s;
    s.screenName = std::move(screen_name);
    s.members = std::move(members);
    return s;
}

Names Listed(bool include_self) {
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListRoomMembers(control, include_self);
    return list.Items();
}

TEST(MemberWalk, ReadsEveryNameAsTheRecordsHoldIt) {
    StandinHost host(Members({"Tester", "Ann", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQRS", "!bad-record", "!bad-name",
                              "tester", "\xC5se"}));
    const Names others = {"Ann", "ABCDEFGHIJKLMNOP",  // 16 bytes and no zero: read whole
                          "ABCDEFGHIJKLMNOP",         // longer: its first 16
                          "", "",                     // pointers that lead nowhere
                          "tester",                   // not the user: the test is case-sensitive
                          "\xC5se"};
    EXPECT_EQ(Listed(false), others);
    // The user is the first record, so the full walk differs from the other one only by a name at
    // the front.
    Names all = others;
    all.insert(all.begin(), "Tester");
    EXPECT_EQ(Listed(true), all);
    // The count takes in all eight records: the user, and also the two that read as empty names.
    EXPECT_EQ(host::CountRoomMembers(), 8);
}

TEST(MemberWalk, AppendsWithoutClearingSoTwoWalksListEveryNameTwice) {
    StandinHost host(Members({"Tester", "Ann", "Bob"}));
    OwnWindow list("LISTBOX", 0);
    util::ListBoxControl control(list.handle());
    host::ListRoomMembers(control, false);
    host::ListRoomMembers(control, false);
    EXPECT_EQ(list.Items(), (Names{"Ann", "Bob", "Ann", "Bob"}));
}

TEST(MemberWalk, EmptyRoomsAndRoomsOfOnlyTheUser) {
    {
        // The inner block ends this host before the next one starts, so two rooms are never up at
        // once.
        StandinHost host(Members({}));
        EXPECT_EQ(Listed(true), Names{});
        EXPECT_EQ(host::CountRoomMembers(), 0);
    }
    StandinHost host(Members({"Tester"}));
    EXPECT_EQ(Listed(false), Names{});
    EXPECT_EQ(Listed(true), Names{"Tester"});
}

TEST(MemberWalk, NoRoomAddsNothingAndCountsZero) {
    StandinScenario s = Members({"Tester", "Ann"});
    // The members are still set, so an empty result comes from the missing room and not from
    // missing names.
    s.noRoom = true;
    StandinHost host(s);
    EXPECT_EQ(Listed(true), Names{});
    EXPECT_EQ(host::CountRoomMembers(), 0);
    OwnWindow combo("COMBOBOX", CBS_DROPDOWN);
    // Adding an item selects nothing, so the combo's text is empty here. A routine that showed the
    // first item regardless would turn it into "Earlier", and the last check would fail.
    SendMessageA(combo.hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Earlier"));
    util::ComboBoxControl control(combo.handle());
    host::ListRoomMembersInCombo(control, true);
    EXPECT_EQ(util::GetControlText(combo.handle()), L"") << "no room: the combo's text is left alone";
}

TEST(MemberWalk, TheComboShowsItsFirstItemWhichMayBeOlderThanTheWalk) {
    StandinHost host(Members({"Tester", "Ann"}));
    OwnWindow combo("COMBOBOX", CBS_DROPDOWN);
    util::ComboBoxControl control(combo.handle());
    host::ListRoomMembersInCombo(control, false);
    EXPECT_EQ(combo.Items(true), Names{"Ann"});
    EXPECT_EQ(util::GetControlText(combo.handle()), L"Ann");

    // The walk appends, so an item that was there before stays at index 0 and is the one shown:
    // the list reads Earlier, Tester, Ann and the text "Earlier".
    OwnWindow filled("COMBOBOX", CBS_DROPDOWN);
    SendMessageA(filled.hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Earlier"));
    util::ComboBoxControl filled_control(filled.handle());
    host::ListRoomMembersInCombo(filled_control, true);
    EXPECT_EQ(filled.Items(true), (Names{"Earlier", "Tester", "Ann"}));
    EXPECT_EQ(util::GetControlText(filled.handle()), L"Earlier");
}

// What the host did about ignoring, in order.
Names IgnoreEvents(const StandinHost& host) {
    Names events;
    for (const std::string& line : host.HostLog()) {
        // A match at position 0 means the line begins with the word. "close" lines are left out,
        // so the tests wait for those separately.
        if (line.rfind("ignore ", 0) == 0 || line.rfind("unignore ", 0) == 0 || line.rfind("open member ", 0) == 0) {
            events.push_back(line);
        }
    }
    return events;
}

TEST(IgnoreMember, MatchesWithoutRegardToCaseButNeverTheUsersOwnEntry) {
    // "tester" passes over index 0, the user's exact name, and matches index 2. "ANN" matches
    // index 1 before it gets to index 3.
    StandinHost host(Members({"Tester", "Ann", "TESTER", "ann"}));
    host::IgnoreMember(L"tester");  // "Tester" is the user; "TESTER" is someone else
    host::IgnoreMember(L"ANN");     // the first match wins
    ASSERT_TRUE(host.WaitForHostLog("close Ann"));
    EXPECT_EQ(IgnoreEvents(host), (Names{"open member TESTER", "ignore TESTER", "open member Ann", "ignore Ann"}));
    EXPECT_TRUE(host.WaitForHostLog("close TESTER"));
}

TEST(IgnoreMember, TheUsersOwnNameOrAStrangerOpensNothing) {
    StandinHost host(Members({"Tester", "Ann"}));
    host::IgnoreMember(L"Tester");
    host::IgnoreMember(L"Nobody");
    // With two members the valid indexes are 0 and 1.
    host::IgnoreMemberAt(2);   // index == count
    host::IgnoreMemberAt(-1);  // would clear the selection: nothing to open
    // The pause gives the host time to open a window, so that finding none afterwards means
    // something.
    util::Pause(1);
    EXPECT_EQ(IgnoreEvents(host), Names{});
    EXPECT_EQ(host::FindMemberWindow(), 0u);
}

TEST(IgnoreMemberAt, LeavesTheBoxTickedAlsoWhenItWasTickedBefore) {
    StandinHost host(Members({"Tester", "Ann", "Bob"}));
    host::IgnoreMemberAt(2);
    // The first window must be gone before the second call, or that call could meet the old one.
    ASSERT_TRUE(host.WaitForHostLog("close Bob"));
    host::IgnoreMemberAt(2);  // the box opens ticked: no click may untick it
    util::Pause(1);
    // The second visit logs only that the window opened: neither a second "ignore Bob" nor an
    // "unignore Bob".
    EXPECT_EQ(IgnoreEvents(host), (Names{"open member Bob", "ignore Bob", "open member Bob"}));
    EXPECT_EQ(host::FindMemberWindow(), 0u) << "closed again";
}

TEST(IgnoreMemberAt, AMemberWindowThatOpensLateIsStillTickedOnce) {
    StandinScenario s = Members({"Tester", "Ann"});
    // The test sets no wait limit of its own, so the usual one has to outlast these two seconds.
    s.openDelayMs = 2000;
    StandinHost host(s);
    host::IgnoreMemberAt(1);
    ASSERT_TRUE(host.WaitForHostLog("close Ann"));
    EXPECT_EQ(IgnoreEvents(host), (Names{"open member Ann", "ignore Ann"}));
}

TEST(IgnoreMemberAt, AMemberWindowThatNeverOpensEndsTheWaitAtTheLimit) {
    StandinScenario s = Members({"Tester", "Ann"});
    s.openDelayMs = 60000;
    StandinHost host(s);
    util::ScopedWaitLimit limit(std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    host::IgnoreMemberAt(1);
    const auto lasted = std::chrono::steady_clock::now() - start;
    // The lower bound leaves 100 ms of slack under the limit of 1500. The upper one is far below
    // the 60 s the window would take, so it was the limit that ended the wait.
    EXPECT_GE(lasted, std::chrono::milliseconds(1400));
    EXPECT_LT(lasted, std::chrono::seconds(15));
    EXPECT_EQ(IgnoreEvents(host), Names{});
}

}  // namespace
