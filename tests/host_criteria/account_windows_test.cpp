// What the menu, popup and account-window routines decide without windows:
// the text search over an item's blank-filled buffer, the parental-controls
// answer and the account windows' criteria.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/account_answers.h"
#include "host/account_windows_kinds.h"
#include "host/menu_text.h"
#include "host/window_criteria.h"

namespace {

// The buffer is 100 characters whatever the item: "&Copy" has 5, the NUL is 1 and 94 blanks fill
// the rest. At most 99 characters of text fit, because the NUL keeps its place even when no blank
// is left.
TEST(MenuTextBuffer, TheTextItsNulAndBlanksToAHundredCharacters) {
    const std::wstring copy = host::MenuTextBuffer(L"&Copy");
    EXPECT_EQ(copy.size(), 100u);
    // Adding L'\0' as a character puts it inside the string, and the comparison goes by length, so
    // the NUL and the blanks behind it are compared too.
    EXPECT_EQ(copy, std::wstring(L"&Copy") + L'\0' + std::wstring(94, L' '));
    EXPECT_EQ(host::MenuTextBuffer(L""), L'\0' + std::wstring(99, L' '));
    const std::wstring long_text(150, L'x');
    EXPECT_EQ(host::MenuTextBuffer(long_text), std::wstring(99, L'x') + L'\0') << "cut to 99 characters";
}

// The search runs over the whole buffer, so the filling can match. An item of 94 characters leaves
// 100 - 94 - 1 = 5 blanks and a search for five succeeds; 95 characters leave four and it fails.
// The row with five blanks between two runs of 45 also has 95 characters, so its match can only
// come from inside the text. "cut " fails on "Cut" because the NUL, not a blank, follows the t.
TEST(MenuTextSearch, CaseBlanksAndAmpersandsAsTheBufferHoldsThem) {
    struct Case {
        const char* what;
        std::wstring item, wanted;
        bool found;
    };
    const Case cases[] = {
        {"the empty text is in every buffer", L"Anything", L"", true},
        {"... also of an empty item", L"", L"", true},
        {"letter case is ignored both ways", L"Cut", L"CUT", true},
        {"... also in the item", L"CUT", L"cut", true},
        {"an ampersand inside a word splits it", L"Cu&t", L"cut", false},
        {"... and is matched where it stands", L"Cu&t", L"U&T", true},
        {"a leading ampersand leaves the word whole", L"&Copy", L"copy", true},
        {"k blanks after a text of 99 - k characters", std::wstring(94, L'a'), std::wstring(5, L' '), true},
        {"... not after one character more", std::wstring(95, L'a'), std::wstring(5, L' '), false},
        {"... unless the text holds them itself", std::wstring(45, L'a') + L"     " + std::wstring(45, L'a'),
         std::wstring(5, L' '), true},
        {"no match across the NUL", L"Cut", L"cut ", false},
        {"nothing beyond the 99th character", std::wstring(99, L'a') + L"tail", L"tail", false},
    };
    for (const Case& c : cases) {
        host::MenuTextSearch search(c.wanted);
        EXPECT_EQ(search.FoundIn(host::MenuTextBuffer(c.item)), c.found) << c.what;
    }
}

// Carriage returns and line feeds are dropped singly or in pairs, with no blank put in their
// place, and the rest must then be equal, letter case included. "Set Parental \r\nControls" keeps
// its own blank and passes, while "Set Parental\r\nControls" becomes "Set ParentalControls" and
// fails. A blank at the end is not trimmed.
TEST(ParentalAnswer, OnlySetParentalControlsOnceItsLineBreaksAreGone) {
    struct Case {
        std::wstring answer;
        bool allowed;
    };
    const Case cases[] = {
        {L"Set Parental Controls", true},
        {L"Set Parental \r\nControls", true},
        {L"\r\nSet Parental Controls\r\n", true},
        {L"Set\n Parental\r Controls", true},
        {L"Set Parental\r\nControls", false},
        {L"set parental controls", false},
        {L"SET PARENTAL CONTROLS", false},
        {L"Set Parental Controls ", false},
        {L"", false},
    };
    for (const Case& c : cases) {
        // Copying character by character to a narrow string serves the failure message only, and
        // is enough because the answers here are plain ASCII.
        EXPECT_EQ(host::AllowsParentalControls(c.answer), c.allowed) << std::string(c.answer.begin(), c.answer.end());
    }
}

// Builds the description of a window from its caption and its children's class and text pairs. The
// handles just count up from 0x100 so that each child has its own; no real window stands behind
// them.
host::WindowSummary Summary(std::wstring caption, const std::vector<std::pair<std::string, std::wstring>>& children) {
    host::WindowSummary summary{std::move(caption), {}};
    std::uint32_t handle = 0x100;
    for (const auto& [cls, text] : children) summary.children.push_back({handle++, cls, text});
    return summary;
}

TEST(AccountWindowKinds, EachByItsCaptionAndTheControlsTheRoutineUses) {
    using namespace host::kinds;
    struct Case {
        const char* what;
        // A pointer to the function that returns the criteria, called only when the row is
        // checked.
        const host::WindowCriteria& (*kind)();
        host::WindowSummary summary;
        bool matches;
    };
    // The order matters to the rows below, which remove a label by its index: 0 is General and 3
    // is Marketing.
    const std::vector<std::pair<std::string, std::wstring>> labels = {
        {"_AOL_Static", L"General"}, {"_AOL_Static", L"Mail"}, {"_AOL_Static", L"Font"}, {"_AOL_Static", L"Marketing"}};
    // Works on a copy, so the shared labels stay complete for the other rows. The index must be
    // below 4, since erasing at the end is undefined.
    auto without = [&](size_t n) {
        auto less = labels;
        less.erase(less.begin() + static_cast<long>(n));
        return less;
    };
    // Caption and controls must both fit: "Mail Preferences" fails with all four labels present,
    // and "Preferences" fails with one label missing. Captions and label texts ignore letter case
    // but are compared whole, so a blank at the end or an added "s" is a mismatch. A control of
    // another class does not stand in for the needed one, as with the edit in place of the view.
    const Case cases[] = {
        {"parental", ParentalControls, Summary(L"Parental Controls", {{"_AOL_Icon", L""}}), true},
        {"parental: no icon yet", ParentalControls, Summary(L"Parental Controls", {{"_AOL_Static", L""}}), false},
        {"parental: caption in any letter case", ParentalControls, Summary(L"parental CONTROLS", {{"_AOL_Icon", L""}}),
         true},
        {"parental: caption whole", ParentalControls, Summary(L"Parental Controls ", {{"_AOL_Icon", L""}}), false},
        {"request", ProfileRequest, Summary(L"Get a Member's Profile", {{"_AOL_Edit", L""}, {"_AOL_Icon", L""}}), true},
        {"request: no edit", ProfileRequest, Summary(L"Get a Member's Profile", {{"_AOL_Icon", L""}}), false},
        {"request: no icon", ProfileRequest, Summary(L"Get a Member's Profile", {{"_AOL_Edit", L""}}), false},
        {"profile", MemberProfile, Summary(L"Member Profile", {{"_AOL_View", L""}}), true},
        {"profile: no view", MemberProfile, Summary(L"Member Profile", {{"_AOL_Edit", L""}}), false},
        {"profile: another caption", MemberProfile, Summary(L"Member Profiles", {{"_AOL_View", L""}}), false},
        {"preferences: all four labels", Preferences, Summary(L"Preferences", labels), true},
        {"preferences: no General", Preferences, Summary(L"Preferences", without(0)), false},
        {"preferences: no Marketing", Preferences, Summary(L"Preferences", without(3)), false},
        {"preferences: another caption", Preferences, Summary(L"Mail Preferences", labels), false},
        {"preferences: labels in any letter case", Preferences,
         Summary(L"Preferences", {{"_AOL_Static", L"GENERAL"}, {"_AOL_Static", L"mail"}, {"_AOL_Static", L"Font"},
                                  {"_AOL_Static", L"marketing"}}),
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(host::Matches(c.kind(), c.summary), c.matches) << c.what;
}

}  // namespace
