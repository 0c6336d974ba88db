#pragma once
// Recognising a host window from data: what its direct children must be and
// what its caption must say, matched against a summary of the window. Plain
// C++: the walk that takes the summary lives elsewhere.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// From `at_least` to `at_most` direct children of a class.
struct ChildCount {
    std::string class_name;
    int at_least;
    int at_most;
};
inline constexpr int kNoUpperBound = INT_MAX;

// At least `count` children of the class; none of it; exactly `count`.
ChildCount Needs(std::string class_name, int count = 1);
ChildCount Lacks(std::string class_name);
ChildCount Exactly(std::string class_name, int count);

// A direct child of the class named `text` (SameWindowName).
struct ChildWithText {
    std::string class_name;
    std::wstring text;
};

// The first direct child of `class_name` in z-order has a direct child of
// `inner_class`: a rule one level deep.
struct ChildWithChild {
    std::string class_name;
    std::string inner_class;
};

struct CaptionRule {
    enum class Kind {
        Any,         // the caption is not looked at
        Equals,      // the caption is `text` by SameWindowName
        StartsWith,  // `text` stands at position 1
        FoundWithin  // the first `text` starts at a position no later than `within` (1-based)
    };
    Kind kind = Kind::Any;
    std::wstring text = {};
    std::size_t within = 0;
};

struct WindowCriteria {
    CaptionRule caption;
    std::vector<ChildCount> counts;
    std::vector<ChildWithText> texts;
    std::vector<ChildWithChild> nested = {};
};

// What the match looks at of one window: its caption (when the criteria
// have a caption rule) and its direct children, each with its class and,
// where a text rule asks for it, its window text. A summary need not hold
// every child: for each class, the first ones in z-order up to
// ChildrenNeeded, the children a text rule looks at, and the first child of
// each class a nesting rule names, with the inner classes found in it.
struct ChildSummary {
    std::uint32_t window;
    std::string class_name;
    std::wstring text;
    std::vector<std::string> inner = {};
};
struct WindowSummary {
    std::wstring caption;
    std::vector<ChildSummary> children;
};

// Class names compare without regard to (ASCII) case, as window classes do.
bool SameClass(std::string_view a, std::string_view b);
// A caption or a control's text against the name looked for, as the window
// manager's search by window name compares them: without regard to letter
// case (platform/host/window.h). The tests by position stay letter for
// letter.
bool SameWindowName(const std::wstring& text, const std::wstring& name);

// Criteria built in one line, as the kinds declare them: a caption rule
// alone; children alone; a caption exactly `caption` with the children the
// routine that looks for the window goes on to use.
WindowCriteria WithCaption(CaptionRule::Kind kind, std::wstring text, std::size_t within = 0);
WindowCriteria WithChildren(std::vector<ChildCount> counts, std::vector<ChildWithText> texts = {});
WindowCriteria Captioned(std::wstring caption, std::vector<ChildCount> counts, std::vector<ChildWithText> texts = {});

bool CaptionMatches(const CaptionRule& rule, const std::wstring& caption);
bool Matches(const WindowCriteria& criteria, const WindowSummary& summary);

// What a summary must hold for `criteria`: the caption; the classes the
// counts name (each once, without regard to case); how many children of a
// class tell every count about it apart (enough to reach each lower bound
// and to pass each upper one).
bool NeedsCaption(const WindowCriteria& criteria);
std::vector<std::string> CountedClasses(const WindowCriteria& criteria);
int ChildrenNeeded(const WindowCriteria& criteria, std::string_view class_name);

}  // namespace host
