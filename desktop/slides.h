#pragma once
// Sliding a window of ours off the screen in visible steps of 300 twips.
// Each step lets pending events run, moves the window one step and then
// tests whether it is out: down until its top passes 7200 twips, up until
// its top is above minus its height, left until its left is beyond minus its
// width, right until its left passes the screen's width. At least one step
// is always made; there is no delay between steps.
//
// A window that cannot be moved ends the slide: one that has gone (also when
// it closes mid-slide), is minimized or maximized, or stays where it was
// after a step. A window of another thread or program is moved without
// waiting on its thread; one whose thread does not take a step within the
// send limit (platform/host/message.h) stays where it was. A slide that something keeps moving back ends after the
// library-wide wait limit (wait.h).
#include <optional>

#include "platform/host/window.h"
#include "platform/ui/window_position.h"

namespace desktop {

// Place and size in twips.
struct TwipsBox {
    double left = 0, top = 0, width = 0, height = 0;
};

// What a slide needs of a window, in twips.
class SlidingWindow {
public:
    virtual ~SlidingWindow() = default;
    // Nothing when the window cannot be moved (gone, minimized, maximized).
    virtual std::optional<TwipsBox> Box() const = 0;
    virtual void SetLeft(double twips) = 0;
    virtual void SetTop(double twips) = 0;
    virtual double ScreenWidth() const = 0;
};

// A window of ours behind SlidingWindow, converting at the screen's density.
class WindowSlide final : public SlidingWindow {
public:
    // The density is read once: a slide is short.
    explicit WindowSlide(platform::HostWindow window);
    std::optional<TwipsBox> Box() const override;
    void SetLeft(double twips) override;
    void SetTop(double twips) override;
    double ScreenWidth() const override;

private:
    void MoveTo(int left, int top);

    platform::OwnWindow window_;
    double twips_x_, twips_y_;  // per pixel
};

inline constexpr double kSlideStepTwips = 300;
inline constexpr double kSlideDownEndTwips = 7200;

void SlideDown(SlidingWindow& window);
void SlideUp(SlidingWindow& window);
void SlideLeft(SlidingWindow& window);
void SlideRight(SlidingWindow& window);

void SlideDown(platform::HostWindow window);
void SlideUp(platform::HostWindow window);
void SlideLeft(platform::HostWindow window);
void SlideRight(platform::HostWindow window);

}  // namespace desktop
