#pragma once
// What each kind of document window holds: its controls in z-order (top
// first) with their places, and the few labels it paints itself.
#include <windows.h>

#include <vector>

#include "scenario.h"

namespace standin {

// What a control does in its window; also its control id.
enum class Role {
    Plain = 1,
    View,       // a chat's read-only view
    Input,      // a chat's input box: Enter sends its line
    Members,    // a room's member list
    SendIcon,   // sends the input box's line
    Greeting,   // the welcome text, which names the member
    MemberName, // the member window's name, its caption
    Glyph,      // the member window's picture
    IgnoreBox,  // the member window's "Ignore" check box
    SizeList,   // compose: the combo box's drop-down list
    FontList,   // compose: the font combo's drop-down list
};

struct ControlSpec {
    Role role;
    const char* className;
    const char* text;
    DWORD style;
    RECT box;  // in the window's client area
};

struct PaintedLabel {
    int x, y;
    const char* text;
};

struct DocumentLayout {
    SIZE size;  // the whole window
    std::vector<ControlSpec> controls;
    std::vector<PaintedLabel> labels;
};

const DocumentLayout& LayoutOf(WindowKind kind);

}  // namespace standin
