/*
 * Moves a window step by step until it has passed an edge. The overloads taking a handle wrap it
 * in a WindowSlide and pass it to the SlidingWindow overloads, which choose axis, direction and
 * end test for Slide. Slide reckons in twips and judges progress by comparing the box before and
 * after a step, so WindowSlide converts to and from pixels and waits for a move to show before it
 * returns.
 */
#include "desktop/slides.h"

#include <chrono>
#include <cmath>

#include "platform/host/message.h"
#include "platform/system/clock.h"
#include "platform/ui/window_position.h"
#include "util/wait.h"

namespace desktop {
namespace {

enum class Axis { kLeft, kTop };

double Coordinate(const TwipsBox& box, Axis axis) { return axis == Axis::kLeft ? box.left : box.top; }

// One slide: `step` twips at a time along `axis` until `out` holds after a
// step.
template <typename Out>
void Slide(SlidingWindow& window, Axis axis, double step, Out out) {
    const std::uint64_t start = platform::TickCountMs();
    const auto limit = static_cast<std::uint64_t>(util::WaitLimit().count());
    for (;;) {
        // Events come before the box is read, because a handler may move or close the window.
        util::RunPendingEvents();
        const auto before = window.Box();
        if (!before) return;
        // Only the start is rounded down, toward minus infinity: from -10.5 a step of 300 leads to
        // 289.
        const double next = std::floor(Coordinate(*before, axis)) + step;
        if (axis == Axis::kLeft) window.SetLeft(next);
        else window.SetTop(next);
        const auto after = window.Box();
        if (!after || out(*after)) return;
        // Exact comparison works for WindowSlide: an unchanged pixel position times the same
        // density gives the same double.
        if (Coordinate(*after, axis) == Coordinate(*before, axis)) return;  // it did not move
        // Tested after the step, so even a limit of 0 allows one.
        if (platform::TickCountMs() - start >= limit) return;
    }
}

// Rounds to the nearest pixel on both sides of zero: at 15 twips per pixel, 310 gives 21 and -310
// gives -21.
int ToPixels(double twips, double twips_per_pixel) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

}  // namespace

WindowSlide::WindowSlide(platform::HostWindow window)
    : window_(platform::OwnWindow{window}), twips_x_(platform::TwipsPerPixelX()), twips_y_(platform::TwipsPerPixelY()) {}

std::optional<TwipsBox> WindowSlide::Box() const {
    if (platform::IsWindowMinimizedOrMaximized(window_)) return std::nullopt;
    const auto box = platform::ReadWindowBox(window_);
    if (!box) return std::nullopt;
    return TwipsBox{box->left * twips_x_, box->top * twips_y_, box->width * twips_x_, box->height * twips_y_};
}

void WindowSlide::SetLeft(double twips) {
    // The box is read afresh to keep the other coordinate in pixels, without a trip through twips.
    if (const auto box = platform::ReadWindowBox(window_)) MoveTo(ToPixels(twips, twips_x_), box->top);
}

void WindowSlide::SetTop(double twips) {
    if (const auto box = platform::ReadWindowBox(window_)) MoveTo(box->left, ToPixels(twips, twips_y_));
}

void WindowSlide::MoveTo(int left, int top) {
    if (!platform::MoveWindowTo(window_, left, top)) return;
    // Handed to the window's own thread: the step is there once that thread
    // has run it. One that does not run it within the send limit leaves the
    // window where it was, which ends the slide.
    util::WaitUntil(
        [this, left, top] {
            const auto box = platform::ReadWindowBox(window_);
            // A window that has gone ends the wait at once; the next Box then ends the slide.
            return !box || (box->left == left && box->top == top);
        },
        platform::SendLimit(), std::chrono::milliseconds(5));
}

double WindowSlide::ScreenWidth() const { return platform::ScreenWidthPixels() * twips_x_; }

void SlideDown(SlidingWindow& window) {
    // The test is strict: from 0 in exact steps of 300, the 24th reaches 7200 and the 25th, at
    // 7500, ends the slide.
    Slide(window, Axis::kTop, kSlideStepTwips, [](const TwipsBox& b) { return b.top > kSlideDownEndTwips; });
}

void SlideUp(SlidingWindow& window) {
    Slide(window, Axis::kTop, -kSlideStepTwips, [](const TwipsBox& b) { return b.top < -b.height; });
}

void SlideLeft(SlidingWindow& window) {
    Slide(window, Axis::kLeft, -kSlideStepTwips, [](const TwipsBox& b) { return b.left < -b.width; });
}

void SlideRight(SlidingWindow& window) {
    Slide(window, Axis::kLeft, kSlideStepTwips, [&window](const TwipsBox& b) { return b.left > window.ScreenWidth(); });
}

namespace {

// A window of ours by its handle, seen in twips.
void SlideHandle(platform::HostWindow window, void (*slide)(SlidingWindow&)) {
    WindowSlide sliding(window);
    slide(sliding);
}

}  // namespace

// The parameter type of SlideHandle selects the SlidingWindow overload here, so the function does
// not call itself.
void SlideDown(platform::HostWindow window) { SlideHandle(window, SlideDown); }
void SlideUp(platform::HostWindow window) { SlideHandle(window, SlideUp); }
void SlideLeft(platform::HostWindow window) { SlideHandle(window, SlideLeft); }
void SlideRight(platform::HostWindow window) { SlideHandle(window, SlideRight); }

}  // namespace desktop
