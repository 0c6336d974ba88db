#pragma once
// The welcome window, whose caption holds the screen name.
#include <string>

#include "host/window_criteria.h"

namespace host::kinds {

inline const WindowCriteria& Welcome() {
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::StartsWith, L"Welcome, ");
    return criteria;
}

}  // namespace host::kinds

namespace host {

inline bool IsWelcomeCaption(const std::wstring& caption) { return CaptionMatches(kinds::Welcome().caption, caption); }

// The name in a welcome caption "Welcome, NAME!": what follows "Welcome, "
// up to the first "!", or to the end when there is none.
inline std::wstring ScreenNameFromWelcome(const std::wstring& caption) {
    const std::size_t skip = kinds::Welcome().caption.text.size();
    if (caption.size() <= skip) return {};
    const std::wstring rest = caption.substr(skip);
    return rest.substr(0, rest.find(L'!'));
}

}  // namespace host
