/*
 * Builds the criteria for each kind of document window and reads the name out of a welcome
 * caption. Each kind is a function-local static, built on the first call and then handed out by
 * const reference, so callers share one object and need not copy it. The criteria are plain data
 * that Matches applies to a window summary, while the caption tests at the end use the caption
 * rule alone.
 */
#include "host/window_kinds.h"

#include <utility>
#include <vector>

#include "host/classes.h"

namespace host::kinds {
namespace {

const std::wstring kWelcome = L"Welcome, ";

WindowCriteria WithCaption(CaptionRule::Kind kind, std::wstring text, std::size_t within = 0) {
    WindowCriteria criteria;
    criteria.caption.kind = kind;
    criteria.caption.text = std::move(text);
    criteria.caption.within = within;
    return criteria;
}

WindowCriteria WithChildren(std::vector<ChildCount> counts, std::vector<ChildWithText> texts = {}) {
    WindowCriteria criteria;
    criteria.counts = std::move(counts);
    criteria.texts = std::move(texts);
    return criteria;
}

// A caption exactly `caption` and the children the routine that looks for
// the window goes on to use.
WindowCriteria Captioned(std::wstring caption, std::vector<ChildCount> counts, std::vector<ChildWithText> texts = {}) {
    WindowCriteria criteria = WithCaption(CaptionRule::Kind::Equals, std::move(caption));
    criteria.counts = std::move(counts);
    criteria.texts = std::move(texts);
    return criteria;
}

}  // namespace

const WindowCriteria& ChatRoom() {
    // These are lower bounds only: more children, of these classes or others, do not rule a window
    // out.
    static const WindowCriteria criteria =
        WithChildren({Needs(cls::kRichText), Needs(cls::kListbox), Needs(cls::kIcon), Needs(cls::kStatic)});
    return criteria;
}

const WindowCriteria& Welcome() {
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::StartsWith, kWelcome);
    return criteria;
}

const WindowCriteria& InstantMessage() {
    // Up to two characters may stand before the text, which is matched letter for letter.
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::FoundWithin, L"Instant Message", 3);
    return criteria;
}

const WindowCriteria& SendNow() {
    static const WindowCriteria criteria = WithChildren({}, {{cls::kStatic, L"Send Now"}});
    return criteria;
}

const WindowCriteria& ReadMail() {
    // A second rich text control fails the first rule, and a single child of either combo class
    // fails the others.
    static const WindowCriteria criteria =
        WithChildren({Exactly(cls::kRichText, 1), Lacks(cls::kCombobox), Lacks(cls::kFontCombo)});
    return criteria;
}

const WindowCriteria& Member() {
    static const WindowCriteria criteria =
        WithChildren({Needs(cls::kCheckbox), Needs(cls::kStatic), Needs(cls::kGlyph), Needs(cls::kIcon, 2)});
    return criteria;
}

const WindowCriteria& Mailbox() {
    // The helpers above set no nesting rule, so this one is filled in here, once, inside the
    // initialiser.
    static const WindowCriteria criteria = [] {
        WindowCriteria c;
        c.nested = {{cls::kTabControl, cls::kTabPage}};
        return c;
    }();
    return criteria;
}

const WindowCriteria& SavedMail() {
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::Equals, L"Incoming/Saved Mail");
    return criteria;
}

const WindowCriteria& ErrorReport() {
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::Equals, L"Error");
    return criteria;
}

const WindowCriteria& WriteMail() {
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::Equals, L"Write Mail");
    return criteria;
}

// Menus, toolbar popups and account windows.

const WindowCriteria& ParentalControls() {
    static const WindowCriteria criteria = Captioned(L"Parental Controls", {Needs(cls::kIcon)});
    return criteria;
}

const WindowCriteria& ProfileRequest() {
    static const WindowCriteria criteria = Captioned(L"Get a Member's Profile", {Needs(cls::kEdit), Needs(cls::kIcon)});
    return criteria;
}

const WindowCriteria& MemberProfile() {
    static const WindowCriteria criteria = Captioned(L"Member Profile", {Needs(cls::kView)});
    return criteria;
}

const WindowCriteria& Preferences() {
    // Each text rule is tested on its own, so the four labels may stand in any order and among
    // other children.
    static const WindowCriteria criteria =
        Captioned(L"Preferences", {},
                  {{cls::kStatic, L"General"}, {cls::kStatic, L"Mail"}, {cls::kStatic, L"Font"}, {cls::kStatic, L"Marketing"}});
    return criteria;
}

}  // namespace host::kinds

namespace host {

std::wstring ScreenNameFromWelcome(const std::wstring& caption) {
    // The length comes from the rule's own text, so the two cannot drift apart. It is 9 here:
    // "Welcome, NAME!" leaves "NAME!", then "NAME". The prefix itself is not tested, only skipped,
    // so the caption should have passed IsWelcomeCaption first.
    const std::size_t skip = kinds::Welcome().caption.text.size();
    // A start past the caption's end would make substr throw.
    if (caption.size() <= skip) return {};
    const std::wstring rest = caption.substr(skip);
    // Without a "!" find gives npos, and substr then keeps the whole rest.
    return rest.substr(0, rest.find(L'!'));
}

bool IsWelcomeCaption(const std::wstring& caption) { return CaptionMatches(kinds::Welcome().caption, caption); }

bool IsImCaption(const std::wstring& caption) { return CaptionMatches(kinds::InstantMessage().caption, caption); }

}  // namespace host
