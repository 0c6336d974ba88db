/*
 * Decides whether a window summary fits a set of criteria, and tells the code that takes the
 * summary how much it must hold. Matches joins the caption, count, nesting and text rules, and a
 * window fits only when every rule holds. NeedsCaption, CountedClasses and ChildrenNeeded must
 * stay in step with it, since a summary cut shorter than they ask for could give a wrong verdict.
 * Nothing here calls the window manager or keeps state between calls.
 */
#include "host/window_criteria.h"

#include <algorithm>
#include <utility>

#include "text/case.h"

namespace host {
namespace {

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int CountOf(const WindowSummary& summary, std::string_view class_name) {
    return static_cast<int>(std::count_if(summary.children.begin(), summary.children.end(),
                                          [&](const ChildSummary& c) { return SameClass(c.class_name, class_name); }));
}

bool HasChildWithText(const WindowSummary& summary, const ChildWithText& rule) {
    return std::any_of(summary.children.begin(), summary.children.end(), [&](const ChildSummary& c) {
        return SameClass(c.class_name, rule.class_name) && SameWindowName(c.text, rule.text);
    });
}

// Only the first child of the class is looked at: a later one that does hold the inner class does
// not help.
bool HasNestedChild(const WindowSummary& summary, const ChildWithChild& rule) {
    const auto first = std::find_if(summary.children.begin(), summary.children.end(),
                                    [&](const ChildSummary& c) { return SameClass(c.class_name, rule.class_name); });
    if (first == summary.children.end()) return false;
    return std::any_of(first->inner.begin(), first->inner.end(),
                       [&](const std::string& inner) { return SameClass(inner, rule.inner_class); });
}

}  // namespace

ChildCount Needs(std::string class_name, int count) { return {std::move(class_name), count, kNoUpperBound}; }
ChildCount Lacks(std::string class_name) { return {std::move(class_name), 0, 0}; }
ChildCount Exactly(std::string class_name, int count) { return {std::move(class_name), count, count}; }

WindowCriteria WithCaption(CaptionRule::Kind kind, std::wstring text, std::size_t within) {
    WindowCriteria criteria;
    criteria.caption.kind = kind;
    criteria.caption.text = std::move(text);
    criteria.caption.within = within;
    return criteria;
}

WindowCriteria WithChildren(std::vector<ChildCount> counts, std::vector<ChildWithText> texts) {
    WindowCriteria criteria;
    criteria.counts = std::move(counts);
    criteria.texts = std::move(texts);
    return criteria;
}

WindowCriteria Captioned(std::wstring caption, std::vector<ChildCount> counts, std::vector<ChildWithText> texts) {
    WindowCriteria criteria = WithCaption(CaptionRule::Kind::Equals, std::move(caption));
    criteria.counts = std::move(counts);
    criteria.texts = std::move(texts);
    return criteria;
}

bool SameClass(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

bool SameWindowName(const std::wstring& text, const std::wstring& name) {
    if (text.size() != name.size()) return false;
    // Equal texts are settled without making the two upper-cased copies.
    return text == name || text::UpperText(text) == text::UpperText(name);
}

bool CaptionMatches(const CaptionRule& rule, const std::wstring& caption) {
    switch (rule.kind) {
    case CaptionRule::Kind::Any: return true;
    case CaptionRule::Kind::Equals: return SameWindowName(caption, rule.text);
    // The comparison stops at the caption's end, so a caption shorter than the text is simply
    // unequal.
    case CaptionRule::Kind::StartsWith: return caption.compare(0, rule.text.size(), rule.text) == 0;
    case CaptionRule::Kind::FoundWithin: {
        const std::size_t at = caption.find(rule.text);
        // `at` counts from 0 and `within` from 1: with `within` 3, offsets 0, 1 and 2 pass and 3
        // fails. A later occurrence is not tried.
        return at != std::wstring::npos && at < rule.within;
    }
    }
    return false;
}

// An empty rule list passes, so default-built criteria match every window.
bool Matches(const WindowCriteria& criteria, const WindowSummary& summary) {
    if (!CaptionMatches(criteria.caption, summary.caption)) return false;
    for (const ChildCount& rule : criteria.counts) {
        const int n = CountOf(summary, rule.class_name);
        if (n < rule.at_least || n > rule.at_most) return false;
    }
    if (!std::all_of(criteria.nested.begin(), criteria.nested.end(),
                     [&](const ChildWithChild& rule) { return HasNestedChild(summary, rule); })) {
        return false;
    }
    return std::all_of(criteria.texts.begin(), criteria.texts.end(),
                       [&](const ChildWithText& rule) { return HasChildWithText(summary, rule); });
}

bool NeedsCaption(const WindowCriteria& criteria) { return criteria.caption.kind != CaptionRule::Kind::Any; }

std::vector<std::string> CountedClasses(const WindowCriteria& criteria) {
    std::vector<std::string> classes;
    for (const ChildCount& rule : criteria.counts) {
        const bool seen = std::any_of(classes.begin(), classes.end(),
                                      [&](const std::string& c) { return SameClass(c, rule.class_name); });
        // When a class is named twice in different letter case, the first spelling is kept.
        if (!seen) classes.push_back(rule.class_name);
    }
    return classes;
}

int ChildrenNeeded(const WindowCriteria& criteria, std::string_view class_name) {
    int needed = 0;
    for (const ChildCount& rule : criteria.counts) {
        if (!SameClass(rule.class_name, class_name)) continue;
        // An upper bound needs one child more than it allows, to show that it is passed: Exactly 1
        // gives 2, Lacks gives 1, and Needs 2 gives 2. If the summary stopped at one child, a
        // window with two would pass Exactly 1. The test for kNoUpperBound keeps 1 from being
        // added to INT_MAX, which would overflow.
        needed = std::max(needed, rule.at_most == kNoUpperBound ? rule.at_least : rule.at_most + 1);
    }
    return needed;
}

}  // namespace host
