#pragma once
// The main window's surface as one picture: the skin, the seven frame lines
// and the four button captions. The window paints it, and each button label
// paints its own part of it: a label is transparent, so the skin and the
// lines show under its caption, and a caption wider than its box runs on
// past the box instead of being cut.
#include <windows.h>

#include "platform/system/handles.h"
#include "platform/ui/skin_picture.h"

namespace platform {

class WindowFace {
public:
    // Composes the picture, width x height pixels; false when the system
    // gives no memory for it.
    bool Build(const SkinPicture& skin, HFONT caption_font, int width, int height);
    // Copies the part of the picture at `from` (its size that of `to`) onto
    // `to` of `dc`.
    void Paint(HDC dc, const RECT& to, POINT from) const;

private:
    UniqueBitmap bitmap_;
    UniqueMemoryDc dc_;  // holds bitmap_ selected; deleted first
};

}  // namespace platform
