#pragma once
// The mailbox, with a tab page per list, and the saved-mail window: their
// criteria, lists and delete icons.
#include "host/classes.h"
#include "host/parts.h"
#include "host/window_criteria.h"

namespace host::kinds {

namespace mailbox {
inline constexpr char kTabControl[] = "_AOL_TabControl";
inline constexpr char kTabPage[] = "_AOL_TabPage";
inline constexpr char kTree[] = "_AOL_Tree";
// The list on tab page `page` (from 1).
constexpr Part List(int page) { return Part{Part{Part{kTabControl, 1}, kTabPage, page}, kTree, 1}; }
inline constexpr Part kDelete{cls::kIcon, 7};
}  // namespace mailbox

namespace saved_mail {
inline constexpr Part kList{mailbox::kTree, 1};
inline constexpr Part kDelete{cls::kIcon, 4};
}  // namespace saved_mail

inline const WindowCriteria& Mailbox() {
    static const WindowCriteria criteria = [] {
        WindowCriteria c;
        c.nested = {{mailbox::kTabControl, mailbox::kTabPage}};
        return c;
    }();
    return criteria;
}

// As window names are matched (platform/host/window.h).
inline const WindowCriteria& SavedMail() {
    static const WindowCriteria criteria = WithCaption(CaptionRule::Kind::Equals, L"Incoming/Saved Mail");
    return criteria;
}

}  // namespace host::kinds
