#pragma once
// A chat member's window, which a double-click on the room's member list
// opens: its criteria and the box that ignores the member.
#include "host/classes.h"
#include "host/parts.h"
#include "host/window_criteria.h"

namespace host::kinds {

namespace member {
inline constexpr char kGlyph[] = "_AOL_Glyph";
inline constexpr Part kIgnore{cls::kCheckbox, 1};
}  // namespace member

inline const WindowCriteria& Member() {
    static const WindowCriteria criteria = WithChildren(
        {Needs(cls::kCheckbox), Needs(cls::kStatic), Needs(member::kGlyph), Needs(cls::kIcon, 2)});
    return criteria;
}

}  // namespace host::kinds
