// The criteria of each kind of host window against window summaries written
// as data, and the caption tests behind the welcome and instant-message
// windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/chat_room_kinds.h"
#include "host/instant_messages_kinds.h"
#include "host/mail_send_kinds.h"
#include "host/mailbox_kinds.h"
#include "host/members_kinds.h"
#include "host/screen_name_kinds.h"
#include "host/window_criteria.h"

namespace {

using host::WindowCriteria;
using host::WindowSummary;

// A summary of children given as "CLASS", "CLASS=text" or "CLASS>INNER"
// (a child holding a child of class INNER), in z-order.
WindowSummary Children(const std::vector<std::string>& children, std::wstring caption = L"") {
    WindowSummary summary;
    summary.caption = std::move(caption);
    std::uint32_t handle = 0x100;
    for (const std::string& child : children) {
        const auto eq = child.find('=');
        const std::string text = eq == std::string::npos ? "" : child.substr(eq + 1);
        const std::string cls = child.substr(0, eq);
        const auto gt = cls.find('>');
        std::vector<std::string> inner;
        if (gt != std::string::npos) inner.push_back(cls.substr(gt + 1));
        summary.children.push_back(
            {handle++, cls.substr(0, gt), std::wstring(text.begin(), text.end()), std::move(inner)});
    }
    return summary;
}

struct KindCase {
    const char* what;
    const WindowCriteria& (*kind)();
    WindowSummary summary;
    bool matches;
};

TEST(WindowKinds, EachKindAgainstTheWindowsItMustAndMustNotTake) {
    using namespace host::kinds;
    const std::vector<std::string> room = {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"};
    const KindCase cases[] = {
        {"room: all four", ChatRoom, Children(room), true},
        {"room: one of each, in any order", ChatRoom, Children({"_AOL_Static", "_AOL_Icon", "_AOL_Listbox", "RICHCNTL"}),
         true},
        {"room: class names without regard to case", ChatRoom,
         Children({"richcntl", "_aol_listbox", "_AOL_ICON", "_Aol_Static"}), true},
        {"room: no RICHCNTL", ChatRoom, Children({"_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}), false},
        {"room: no _AOL_Listbox", ChatRoom, Children({"RICHCNTL", "_AOL_Icon", "_AOL_Static"}), false},
        {"room: no _AOL_Icon", ChatRoom, Children({"RICHCNTL", "_AOL_Listbox", "_AOL_Static"}), false},
        {"room: no _AOL_Static", ChatRoom, Children({"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"}), false},
        {"room: a near name is another class", ChatRoom, Children({"RICHCNTL", "_AOL_Listbox2", "_AOL_Icon", "_AOL_Static"}),
         false},
        {"room: no children", ChatRoom, Children({}), false},

        {"read mail: one RICHCNTL", ReadMail, Children({"RICHCNTL", "_AOL_Icon"}), true},
        {"read mail: two RICHCNTL", ReadMail, Children({"RICHCNTL", "_AOL_Icon", "RICHCNTL"}), false},
        {"read mail: none", ReadMail, Children({"_AOL_Icon"}), false},
        {"read mail: with a combo box", ReadMail, Children({"RICHCNTL", "_AOL_Combobox"}), false},
        {"read mail: with a font combo", ReadMail, Children({"_AOL_FontCombo", "RICHCNTL"}), false},
        {"read mail: a chat room is not one", ReadMail, Children(room), false},

        {"member: two icons", Member, Children({"_AOL_Glyph", "_AOL_Static", "_AOL_Checkbox", "_AOL_Icon", "_AOL_Icon"}),
         true},
        {"member: one icon", Member, Children({"_AOL_Glyph", "_AOL_Static", "_AOL_Checkbox", "_AOL_Icon"}), false},
        {"member: no glyph", Member, Children({"_AOL_Static", "_AOL_Checkbox", "_AOL_Icon", "_AOL_Icon"}), false},
        {"member: no checkbox", Member, Children({"_AOL_Glyph", "_AOL_Static", "_AOL_Icon", "_AOL_Icon"}), false},

        {"compose: the Send Now label", SendNow, Children({"_AOL_Static=To:", "_AOL_Static=Send Now", "RICHCNTL"}), true},
        {"compose: the text in any letter case", SendNow, Children({"_AOL_Static=SEND now"}), true},
        {"compose: the text whole", SendNow, Children({"_AOL_Static=Send Now ", "_AOL_Static=Send No"}), false},
        {"compose: the text on another class", SendNow, Children({"_AOL_Icon=Send Now"}), false},
        {"compose: class without regard to case", SendNow, Children({"_aol_static=Send Now"}), true},

        {"mailbox: a tab control holding a page", Mailbox, Children({"_AOL_Icon", "_AOL_TabControl>_AOL_TabPage"}),
         true},
        {"mailbox: class names without regard to case", Mailbox, Children({"_aol_tabcontrol>_AOL_TABPAGE"}), true},
        {"mailbox: a tab control without a page", Mailbox, Children({"_AOL_TabControl"}), false},
        {"mailbox: only the first tab control counts", Mailbox,
         Children({"_AOL_TabControl", "_AOL_TabControl>_AOL_TabPage"}), false},
        {"mailbox: a page outside a tab control", Mailbox, Children({"_AOL_TabPage", "_AOL_TabControl"}), false},
        {"mailbox: a page in another class", Mailbox, Children({"_AOL_Static>_AOL_TabPage"}), false},

        {"saved mail: its caption", SavedMail, Children({}, L"Incoming/Saved Mail"), true},
        {"saved mail: in another letter case", SavedMail, Children({}, L"Incoming/saved mail"), true},
        {"error: its caption", ErrorReport, Children({}, L"Error"), true},
        {"error: in capitals", ErrorReport, Children({}, L"ERROR"), true},
        {"error: a longer caption", ErrorReport, Children({}, L"Errors"), false},
        {"write mail: its caption", WriteMail, Children({}, L"Write Mail"), true},
        {"write mail: in small letters", WriteMail, Children({}, L"write mail"), true},
        {"write mail: a space more", WriteMail, Children({}, L"Write  Mail"), false},

        {"welcome: by its caption alone", Welcome, Children({}, L"Welcome, Zed!"), true},
        {"welcome: another caption", Welcome, Children(room, L"Room 1"), false},
        {"instant message: by its caption", InstantMessage, Children({}, L">Instant Message From: A"), true},
        {"instant message: too far in", InstantMessage, Children({}, L"abcInstant Message"), false},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(host::Matches(c.kind(), c.summary), c.matches) << c.what;
    }
}

TEST(WindowKinds, ASummaryHoldsOnlyWhatTheCriteriaLookAt) {
    using namespace host::kinds;
    EXPECT_FALSE(host::NeedsCaption(ChatRoom()));
    EXPECT_EQ(host::CountedClasses(ChatRoom()),
              (std::vector<std::string>{"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}));
    EXPECT_TRUE(host::NeedsCaption(Welcome()));
    EXPECT_TRUE(host::CountedClasses(Welcome()).empty()) << "no children are looked up for a caption rule";
    EXPECT_TRUE(host::CountedClasses(SendNow()).empty()) << "only the text rule's own lookups";
    struct Depth {
        const WindowCriteria& (*kind)();
        const char* class_name;
        int needed;
    };
    const Depth depths[] = {
        {ChatRoom, "RICHCNTL", 1},   {ReadMail, "richcntl", 2},     // a second one must be seen to be absent
        {ReadMail, "_AOL_Combobox", 1}, {Member, "_AOL_Icon", 2},
        {Member, "RICHCNTL", 0},
    };
    for (const Depth& d : depths) {
        EXPECT_EQ(host::ChildrenNeeded(d.kind(), d.class_name), d.needed) << d.class_name;
    }
    WindowCriteria twice;
    twice.counts = {host::Needs("X", 3), host::Lacks("x"), host::Exactly("Y", 2)};
    EXPECT_EQ(host::CountedClasses(twice), (std::vector<std::string>{"X", "Y"})) << "each class once";
    EXPECT_EQ(host::ChildrenNeeded(twice, "X"), 3);
    EXPECT_EQ(host::ChildrenNeeded(twice, "Y"), 3);
}

TEST(WindowCriteria, CaptionRules) {
    using Kind = host::CaptionRule::Kind;
    struct Case {
        Kind kind;
        const wchar_t* text;
        std::size_t within;
        const wchar_t* caption;
        bool matches;
    };
    const Case cases[] = {
        {Kind::Any, L"", 0, L"anything", true},
        {Kind::Equals, L"Incoming/Saved Mail", 0, L"Incoming/Saved Mail", true},
        // A whole caption matches as the search by window name does: any
        // letter case, beyond ASCII too; nothing more, nothing less.
        {Kind::Equals, L"Incoming/Saved Mail", 0, L"incoming/saved mail", true},
        {Kind::Equals, L"Incoming/Saved Mail", 0, L"INCOMING/SAVED MAIL", true},
        {Kind::Equals, L"Caf\u00E9", 0, L"CAF\u00C9", true},
        {Kind::Equals, L"Incoming/Saved Mail", 0, L"Incoming/Saved Mail ", false},
        {Kind::Equals, L"Incoming/Saved Mail", 0, L"Incoming/Saved Mai", false},
        {Kind::Equals, L"Error", 0, L"", false},
        // A test by position counts letter case.
        {Kind::StartsWith, L"Ab", 0, L"Ab", true},
        {Kind::StartsWith, L"Ab", 0, L"A", false},
        {Kind::StartsWith, L"Ab", 0, L"ab", false},
        {Kind::FoundWithin, L"x", 2, L"ax", true},
        {Kind::FoundWithin, L"x", 2, L"aX", false},
        {Kind::FoundWithin, L"x", 2, L"aax", false},
        {Kind::FoundWithin, L"x", 2, L"aaxx", false},
        {Kind::FoundWithin, L"x", 2, L"", false},
    };
    for (const Case& c : cases) {
        host::CaptionRule rule;
        rule.kind = c.kind;
        rule.text = c.text;
        rule.within = c.within;
        EXPECT_EQ(host::CaptionMatches(rule, c.caption), c.matches) << c.caption;
    }
}

TEST(WindowCriteria, CountsBoundFromBothSides) {
    WindowCriteria two_or_three;
    two_or_three.counts = {{"B", 2, 3}};
    for (int n = 0; n <= 4; ++n) {
        EXPECT_EQ(host::Matches(two_or_three, Children(std::vector<std::string>(static_cast<std::size_t>(n), "b"))),
                  n == 2 || n == 3)
            << n << " children";
    }
}

TEST(Locators, WelcomeCaptions) {
    struct Case {
        const wchar_t* caption;
        bool recognised;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"Welcome, Zed!", true, L"Zed"},
        {L"Welcome, !", true, L""},
        {L"Welcome, A!B!", true, L"A"},
        {L"Welcome, Zed", true, L"Zed"},  // no "!": the rest of the caption
        {L" Welcome, Zed!", false, L""},
        {L"Welcome,Zed!", false, L""},
        {L"welcome, Zed!", false, L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::IsWelcomeCaption(c.caption), c.recognised) << c.caption;
        if (c.recognised) {
            EXPECT_EQ(host::ScreenNameFromWelcome(c.caption), c.name) << c.caption;
        }
    }
}

TEST(Locators, InstantMessageMustStandAtPositionOneToThree) {
    for (const wchar_t* yes : {L"Instant Message From: A", L">Instant Message To: A", L"  Instant Message"}) {
        EXPECT_TRUE(host::IsImCaption(yes)) << yes;
    }
    for (const wchar_t* no : {L"abcInstant Message", L"Re: Instant Message", L"Instant message"}) {
        EXPECT_FALSE(host::IsImCaption(no)) << no;
    }
}

}  // namespace
