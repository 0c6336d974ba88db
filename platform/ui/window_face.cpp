/*
 * Composes the window's picture ahead of time in an off-screen bitmap, so that painting is a plain
 * copy. Build fills the background, then layers skin, captions and lines, and leaves the bitmap
 * selected in the memory context that Paint reads. Until a Build succeeds, Paint draws nothing.
 */
#include "platform/ui/window_face.h"

#include "platform/ui/layout.h"

namespace platform {
namespace {

COLORREF Colour(unsigned layout_value) { return static_cast<COLORREF>(layout_value & 0x00FFFFFF); }

RECT PixelRect(const layout::Box& b) {
    // The far edges are converted from the sums, so boxes that touch in layout units also touch in
    // pixels, however Px rounds.
    return {layout::Px(b.left), layout::Px(b.top), layout::Px(b.left + b.width), layout::Px(b.top + b.height)};
}

void DrawLines(HDC dc) {
    for (const auto& l : layout::kLines) {
        UniquePen pen(CreatePen(PS_SOLID, 1, Colour(l.colour)));
        // Declared after the pen, so it is destroyed before the pen is.
        const SelectedObject selected(dc, pen.get());
        MoveToEx(dc, layout::Px(l.x1), layout::Px(l.y1), nullptr);
        LineTo(dc, layout::Px(l.x2), layout::Px(l.y2));
        SetPixel(dc, layout::Px(l.x2), layout::Px(l.y2), Colour(l.colour));  // LineTo leaves the end point out
    }
}

void DrawCaptions(HDC dc, HFONT font) {
    const SelectedObject selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    for (const auto& b : layout::kButtons) {
        RECT box = PixelRect(b.box);
        SetTextColor(dc, Colour(b.colour));
        DrawTextW(dc, b.caption, -1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    }
}

}  // namespace

bool WindowFace::Build(const SkinPicture& skin, HFONT caption_font, int width, int height) {
    HDC screen = GetDC(nullptr);
    dc_.reset(CreateCompatibleDC(screen));
    // Made from the screen's context: a new memory context holds a one-pixel monochrome bitmap,
    // and a bitmap compatible with that would have no colour.
    bitmap_.reset(CreateCompatibleBitmap(screen, width, height));
    ReleaseDC(nullptr, screen);
    if (!dc_ || !bitmap_) {
        // Both are dropped together, so Paint need only test dc_.
        dc_.reset();
        bitmap_.reset();
        return false;
    }
    SelectObject(dc_.get(), bitmap_.get());
    const RECT all{0, 0, width, height};
    UniqueBrush background(CreateSolidBrush(Colour(layout::kBackground)));
    FillRect(dc_.get(), &all, background.get());
    skin.Draw(dc_.get(), 243, 152);  // the skin's own size, from the top-left corner
    // The frame goes over the captions, so a caption that runs past its box
    // never hides a line.
    DrawCaptions(dc_.get(), caption_font);
    DrawLines(dc_.get());
    return true;
}

void WindowFace::Paint(HDC dc, const RECT& to, POINT from) const {
    if (!dc_) return;
    BitBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, dc_.get(), from.x, from.y, SRCCOPY);
}

}  // namespace platform
