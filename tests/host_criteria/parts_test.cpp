// Each kind's named parts, and its criteria, against the controls the
// stand-in host builds for that kind. The stand-in's layouts are Win32 tables
// out of a native test's reach, so each is written out here from the
// stand-in file named beside it: a change on either side shows as a failing
// row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/account_windows_kinds.h"
#include "host/chat_room_kinds.h"
#include "host/frame_kinds.h"
#include "host/instant_messages_kinds.h"
#include "host/mail_send_kinds.h"
#include "host/mailbox_kinds.h"
#include "host/members_kinds.h"
#include "host/menu_text.h"
#include "host/parts.h"
#include "host/screen_name_kinds.h"
#include "host/window_criteria.h"

namespace {

using host::Part;
using host::WindowCriteria;

// A control as the stand-in creates it, its children in creation order (the
// z-order the host's controls are counted in). `name` is the control's text,
// or a role in brackets for a control created without one.
struct Control {
    std::string class_name;
    std::string name;
    std::vector<Control> children = {};
};
using Layout = std::vector<Control>;

std::vector<Control> Icons(const std::vector<std::string>& names) {
    std::vector<Control> icons;
    for (const std::string& name : names) icons.push_back({"_AOL_Icon", name});
    return icons;
}

Layout Join(Layout layout, const std::vector<Control>& more) {
    layout.insert(layout.end(), more.begin(), more.end());
    return layout;
}

// The name of the control `part` names in `layout`, found as FindPart finds
// it: each step the n-th child of its class, without regard to case; "" when
// a step finds none.
std::string Resolve(const Layout& layout, const Part& part) {
    const std::vector<Control>* level = &layout;
    const Control* found = nullptr;
    for (std::size_t s = 0; s < part.Depth(); ++s) {
        const host::PartStep& step = part.Step(s);
        found = nullptr;
        int seen = 0;
        for (const Control& control : *level) {
            if (host::SameClass(control.class_name, step.class_name) && ++seen == step.index) {
                found = &control;
                break;
            }
        }
        if (!found) return "";
        level = &found->children;
    }
    return found ? found->name : "";
}

// The summary the document-window walk would take of a window with this
// layout: its caption and its direct children, the ones a nesting rule
// names with the classes inside them.
host::WindowSummary Summary(const Layout& layout, const std::wstring& caption) {
    host::WindowSummary summary;
    summary.caption = caption;
    std::uint32_t handle = 0x100;
    for (const Control& control : layout) {
        std::vector<std::string> inner;
        for (const Control& child : control.children) inner.push_back(child.class_name);
        const std::string text = control.name.rfind('[', 0) == 0 ? "" : control.name;
        summary.children.push_back({handle++, control.class_name, std::wstring(text.begin(), text.end()), inner});
    }
    return summary;
}

// standin/kinds/room.cpp
const Layout kRoom = {
    {"RICHCNTL", "[view]"},       {"RICHCNTL", "[input]"},           {"_AOL_Listbox", "[members]"},
    {"_AOL_Icon", "Send"},        {"_AOL_Static", "People here:"}, {"richcntlreadonly", "[notice]"},
};
// standin/kinds/member.cpp
const Layout kMember = {
    {"_AOL_Glyph", "[glyph]"},       {"_AOL_Static", "[name]"},     {"_AOL_Checkbox", "Ignore"},
    {"_AOL_Icon", "Send Message"}, {"_AOL_Icon", "Get Info"},
};
// standin/kinds/welcome.cpp
const Layout kWelcome = Join({{"_AOL_Static", "[greeting]"}}, Icons({"Read Mail", "People", "Keyword"}));
// standin/kinds/instant_message.cpp
const Layout kIm = Join({{"RICHCNTL", "[conversation]"}, {"RICHCNTL", "[reply]"}},
                        Icons({"Font", "B", "I", "U", "Colour", "Smile", "Link", "Info", "Send", "Block"}));
// standin/kinds/send_im.cpp: its first three icons come with the window, the
// other seven at once or later ("sendim.icons.ms").
const Layout kSendImEarly = Join({{"_AOL_Static", "To:"}, {"_AOL_Edit", "[address]"}, {"RICHCNTL", "[message]"}},
                                 Icons({"Font", "B", "I"}));
const Layout kSendIm = Join(kSendImEarly, Icons({"U", "Colour", "Smile", "Link", "Cancel", "Send", "Available?"}));
// standin/kinds/write_mail.cpp: the table's controls, then the size list and
// the icons its "Send Now" label adds. A forwarded mail is the same window
// under another caption, whose send is its 12th icon.
const Layout kWriteMail = Join(
    {{"_AOL_Edit", "(to)"},
     {"_AOL_Edit", "(cc)"},
     {"_AOL_Edit", "(subject)"},
     {"RICHCNTL", "(body)"},
     {"_AOL_Static", "Send Now"},
     {"_AOL_Combobox", "[sizes]"}},
    Icons({"Bold", "Italic", "Underline", "Color", "Left", "Center", "Right", "Link", "Picture", "Spell", "Address",
           "Attach", "Later", "Send"}));
// standin/kinds/read_mail.cpp
const Layout kReadMail = Join({{"_AOL_Static", "From: BlueHeron"}, {"RICHCNTL", "[mail]"}},
                              Icons({"Reply", "Reply All", "Print", "Save", "Keep", "Delete", "Forward"}));
// standin/kinds/error_report.cpp
const Layout kErrorReport = {{"_AOL_View", "[report]"}, {"_AOL_Icon", "OK"}};
// standin/kinds/mailbox.cpp: each page's list is a child of its page, each
// page a child of the tab control.
const Layout kMailbox = Join({{"_AOL_TabControl",
                               "[tabs]",
                               {{"_AOL_TabPage", "New Mail", {{"_AOL_Tree", "[page 1]"}}},
                                {"_AOL_TabPage", "Old Mail", {{"_AOL_Tree", "[page 2]"}}},
                                {"_AOL_TabPage", "Sent Mail", {{"_AOL_Tree", "[page 3]"}}}}}},
                             Icons({"Read", "Status", "Keep As New", "Reply", "Forward", "Save", "Delete"}));
// standin/kinds/saved_mail.cpp
const Layout kSavedMail = Join({{"_AOL_Tree", "[list]"}}, Icons({"Read", "Reply", "Forward", "Delete"}));
// standin/kinds/parental.cpp: the window, and the modal window its answer
// comes in.
const Layout kParental = Join({{"_AOL_Static", "Parental Controls"}}, Icons({"Settings", "Help"}));
const Layout kParentalAnswer = {{"_AOL_Static", "[answer]"}, {"_AOL_Icon", "OK"}};
// standin/kinds/profile.cpp
const Layout kProfileRequest =
    Join({{"_AOL_Static", "Screen Name:"}, {"_AOL_Edit", "[name]"}}, Icons({"OK", "Cancel"}));
const Layout kMemberProfile = {{"_AOL_Static", "Member Profile"}, {"_AOL_View", "[profile]"}};
// standin/kinds/preferences.cpp
const Layout kPreferences = Join({{"_AOL_Static", "General"},
                                  {"_AOL_Static", "Mail"},
                                  {"_AOL_Static", "Font"},
                                  {"_AOL_Static", "Marketing"}},
                                 Icons({"General", "Font", "Mail"}));
const Layout kMailPreferences = {
    {"_AOL_Checkbox", "Confirm before sending"},
    {"_AOL_Checkbox", "Close mail after sending"},
    {"_AOL_Checkbox", "Confirm when mail is deleted"},
    {"_AOL_Checkbox", "Show addresses as links"},
    {"_AOL_Checkbox", "Keep a copy of sent mail"},
    {"_AOL_Checkbox", "Use white mail headers"},
    {"_AOL_Icon", "OK"},
};
// standin/toolbar.cpp and standin/frame.cpp: the frame's toolbar, its icons
// and the keyword box in its combo box, then the MDI client.
const Layout kFrame = {
    {"AOL Toolbar",
     "[holder]",
     {{"_AOL_Toolbar", "[toolbar]",
       Join(Icons({"Read", "Write", "Mail", "Print", "Chat", "Prefs", "Places", "Sign Off", "Help", "People"}),
            {{"_AOL_Combobox", "[keyword combo]", {{"Edit", "[keyword]"}}}})}}},
    {"MDIClient", "[documents]"},
};
// standin/windows/message_box.cpp: the box's icon, its text, then its buttons.
const Layout kMessageBox = {{"Static", "[icon]"}, {"Static", "[text]"}, {"Button", "OK"}};

TEST(KindParts, EachNamedPartIsTheStandinsControl) {
    namespace k = host::kinds;
    struct Row {
        const char* what;
        const Layout& layout;
        Part part;
        const char* control;  // "" for none
    };
    const Row rows[] = {
        {"room: the view", kRoom, k::room::kView, "[view]"},
        {"room: the input, the second RICHCNTL", kRoom, k::room::kInput, "[input]"},
        {"room: the member list", kRoom, k::room::kMemberList, "[members]"},
        {"room: the owner notice", kRoom, k::room::kOwnerNotice, "[notice]"},
        {"member: the ignore box", kMember, k::member::kIgnore, "Ignore"},

        {"im: the conversation", kIm, k::im::kConversation, "[conversation]"},
        {"im: the reply box", kIm, k::im::kReply, "[reply]"},
        {"im: send", kIm, k::im::kSend, "Send"},
        {"send im: the message", kSendIm, k::send_im::kMessage, "[message]"},
        {"send im: send", kSendIm, k::send_im::kSend, "Send"},
        {"send im: ask", kSendIm, k::send_im::kAsk, "Available?"},
        {"send im: not yet ready, no send", kSendImEarly, k::send_im::kSend, ""},
        {"send im: not yet ready, no ask", kSendImEarly, k::send_im::kAsk, ""},
        {"send im: the icons it opens with",
         kSendImEarly, Part{host::cls::kIcon, k::send_im::kFirstIcons}, "I"},

        {"write mail: recipients", kWriteMail, k::compose::kRecipients, "(to)"},
        {"write mail: copies", kWriteMail, k::compose::kCopies, "(cc)"},
        {"write mail: subject", kWriteMail, k::compose::kSubject, "(subject)"},
        {"write mail: body", kWriteMail, k::compose::kBody, "(body)"},
        {"write mail: the size list", kWriteMail, k::compose::kCombo, "[sizes]"},
        {"write mail: send", kWriteMail, k::write_mail::kSend, "Send"},
        {"forwarded mail: send, its 12th icon", kWriteMail, k::send_now::kSend, "Attach"},
        {"read mail: forward", kReadMail, k::read_mail::kForward, "Forward"},
        {"error: the report", kErrorReport, k::error_report::kReport, "[report]"},

        {"mailbox: page 1's list", kMailbox, k::mailbox::List(1), "[page 1]"},
        {"mailbox: page 2's list", kMailbox, k::mailbox::List(2), "[page 2]"},
        {"mailbox: page 3's list", kMailbox, k::mailbox::List(3), "[page 3]"},
        {"mailbox: no page 4", kMailbox, k::mailbox::List(4), ""},
        {"mailbox: delete", kMailbox, k::mailbox::kDelete, "Delete"},
        {"saved mail: the list", kSavedMail, k::saved_mail::kList, "[list]"},
        {"saved mail: delete", kSavedMail, k::saved_mail::kDelete, "Delete"},

        {"parental controls: the icon that asks", kParental, k::parental_controls::kAsk, "Settings"},
        {"parental controls: the answer", kParentalAnswer, k::modal::kAnswer, "[answer]"},
        {"profile request: the name", kProfileRequest, k::profile_request::kName, "[name]"},
        {"profile request: ask", kProfileRequest, k::profile_request::kAsk, "OK"},
        {"member profile: the text", kMemberProfile, k::member_profile::kText, "[profile]"},
        {"preferences: mail", kPreferences, k::preferences::kMail, "Mail"},
        {"mail preferences: box 1", kMailPreferences, k::mail_preferences::kFirstBox, "Confirm before sending"},
        {"mail preferences: box 2", kMailPreferences, k::mail_preferences::kSecondBox, "Close mail after sending"},
        {"mail preferences: box 6", kMailPreferences, k::mail_preferences::kSixthBox, "Use white mail headers"},
        {"mail preferences: OK", kMailPreferences, k::mail_preferences::kOk, "OK"},

        {"frame: the keyword box", kFrame, k::frame::kKeywordBox, "[keyword]"},
        {"frame: the toolbar", kFrame, k::frame::kToolbar, "[toolbar]"},
        {"frame: new mail", kFrame, k::frame::ToolbarIcon(k::frame::kNewMailIcon), "Write"},
        {"frame: the profile pick's icon", kFrame, k::frame::ToolbarIcon(host::picks::MemberProfile().icon), "People"},
        {"frame: the preferences pick's icon", kFrame, k::frame::ToolbarIcon(host::picks::Preferences().icon),
         "Prefs"},
        {"frame: no icon 11", kFrame, k::frame::ToolbarIcon(11), ""},
        {"frame: no icon 0", kFrame, k::frame::ToolbarIcon(0), ""},
        {"message box: the text", kMessageBox, k::message_box::kText, "[text]"},
        {"message box: the first button", kMessageBox, k::message_box::kFirstButton, "OK"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Resolve(row.layout, row.part), row.control) << row.what;
    }
}

TEST(KindParts, EachKindTakesTheStandinsWindow) {
    namespace k = host::kinds;
    struct Row {
        const char* what;
        const WindowCriteria& (*kind)();
        const Layout& layout;
        const wchar_t* caption;
        bool matches;
    };
    const Row rows[] = {
        {"room", k::ChatRoom, kRoom, L"Lobby", true},
        {"member", k::Member, kMember, L"Zed", true},
        {"welcome", k::Welcome, kWelcome, L"Welcome, Zed!", true},
        {"instant message", k::InstantMessage, kIm, L">Instant Message From: Zed", true},
        {"write mail", k::WriteMail, kWriteMail, L"Write Mail", true},
        {"forwarded mail", k::SendNow, kWriteMail, L"Fwd: Hello", true},
        {"read mail", k::ReadMail, kReadMail, L"Hello", true},
        {"error", k::ErrorReport, kErrorReport, L"Error", true},
        {"mailbox", k::Mailbox, kMailbox, L"Online Mailbox", true},
        {"saved mail", k::SavedMail, kSavedMail, L"Incoming/Saved Mail", true},
        {"parental controls", k::ParentalControls, kParental, L"Parental Controls", true},
        {"profile request", k::ProfileRequest, kProfileRequest, L"Get a Member's Profile", true},
        {"member profile", k::MemberProfile, kMemberProfile, L"Member Profile", true},
        {"preferences", k::Preferences, kPreferences, L"Preferences", true},
        // A kind that took another's window would be found in its place.
        {"a room is no read mail", k::ReadMail, kRoom, L"Lobby", false},
        {"write mail is no read mail", k::ReadMail, kWriteMail, L"Write Mail", false},
        {"an im is no room", k::ChatRoom, kIm, L"Lobby", false},
        {"read mail is no compose window", k::SendNow, kReadMail, L"Hello", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(host::Matches(row.kind(), Summary(row.layout, row.caption)), row.matches) << row.what;
    }
}

// A path is built at compile time, and one deeper than a part can hold
// names nothing (FindPart finds no control for it).
constexpr Part kTwoDeep{Part{"A", 1}, "B", 2};
static_assert(kTwoDeep.Depth() == 2 && kTwoDeep.Last().index == 2);
constexpr Part kFourDeep{Part{kTwoDeep, "C", 1}, "D", 1};
static_assert(kFourDeep.Depth() == Part::kMaxDepth);
static_assert(Part{kFourDeep, "E", 1}.Depth() == 0);

}  // namespace
