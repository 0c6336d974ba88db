// Window slides on windows of the test's own, counting the steps by the
// moves each window receives; and the step rule on a window in twips.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "desktop/slides.h"
#include "platform/host/message.h"
#include "util/wait.h"

namespace {

// What the window procedure has seen since the last Make. The record is shared by all windows of
// the test class, so a test counts the moves of one window at a time.
struct Moves {
    std::vector<POINT> positions;
    int close_after = 0;  // posts WM_CLOSE to itself after this many moves
};
Moves g_moves;

LRESULT CALLBACK MovesProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_WINDOWPOSCHANGED) {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
        // Size, order and show changes send this message too, with SWP_NOMOVE set, and must not
        // count as steps.
        if (!(pos->flags & SWP_NOMOVE)) {
            g_moves.positions.push_back({pos->x, pos->y});
            // Posted rather than sent, so the window closes when messages are next run, between
            // two steps, and not inside the move itself. A close_after of 0 never matches, because
            // the count is at least 1 here.
            if (static_cast<int>(g_moves.positions.size()) == g_moves.close_after) PostMessageA(hwnd, WM_CLOSE, 0, 0);
        }
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

platform::HostWindow H(HWND hwnd) { return static_cast<platform::HostWindow>(reinterpret_cast<std::uintptr_t>(hwnd)); }

class Slides : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSA wc{};
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpfnWndProc = MovesProc;
        wc.lpszClassName = "SlideMoves";
        RegisterClassA(&wc);
    }
    void SetUp() override {
        // The expectations below are in pixels at 15 twips per pixel.
        HDC screen = GetDC(nullptr);
        // An inch is 1440 twips, so 96 dots per inch gives 15 twips per pixel, and a step of 300
        // twips is 20 pixels. At another density the pixel counts in the tests would not hold.
        const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        if (dpi != 96) GTEST_SKIP() << "screen density " << dpi;
    }
    // A popup window at (left, top), `width` x `height` pixels outside.
    HWND Make(int left, int top, int width, int height, int show = SW_SHOWNOACTIVATE) {
        HWND hwnd = CreateWindowExA(WS_EX_TOOLWINDOW, "SlideMoves", "", WS_POPUP, left, top, width, height, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        ShowWindow(hwnd, show);
        util::RunPendingEvents();
        // Cleared after the window is shown and its messages have run, so that only moves of the
        // slide count. This resets close_after as well, so a test sets it after Make.
        g_moves = {};
        windows_.push_back(hwnd);
        return hwnd;
    }
    void TearDown() override {
        // A window that closed during its test is still in the list; DestroyWindow then merely
        // fails.
        for (HWND hwnd : windows_) DestroyWindow(hwnd);
    }
    static RECT Rect(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }
    std::vector<HWND> windows_;
};

TEST_F(Slides, EachDirectionStepsTwentyPixelsUntilItsEndHolds) {
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    struct Case {
        const char* what;
        void (*slide)(platform::HostWindow);
        int left, top;
        size_t steps;
        int end_left, end_top;
    };
    // The end must be passed, not just reached. Down: 7200 twips are 480 pixels, so the slide goes
    // on from 480 to 500, 25 steps. Up: 12 steps from 100 give -140, the 13th gives -160, below
    // -150. Left: 10 steps give exactly -200, so an 11th follows. Right: on a screen 1920 wide, 96
    // steps give 1920 and the 97th gives 1940.
    const Case cases[] = {
        {"down from 0: to the first top past 7200 twips", desktop::SlideDown, 10, 0, 25, 10, 500},
        {"down from past the end: one step all the same", desktop::SlideDown, 10, 600, 1, 10, 620},
        {"up from 100 until above minus the height (150)", desktop::SlideUp, 10, 100, 13, 10, -160},
        {"left from 0 until beyond minus the width (200)", desktop::SlideLeft, 0, 10, 11, -220, 10},
        {"right from 0 until past the screen's width", desktop::SlideRight, 0, 10, static_cast<size_t>(screen / 20 + 1),
         (screen / 20 + 1) * 20, 10},
    };
    for (const Case& c : cases) {
        HWND hwnd = Make(c.left, c.top, 200, 150);
        c.slide(H(hwnd));
        EXPECT_EQ(g_moves.positions.size(), c.steps) << c.what;
        const RECT r = Rect(hwnd);
        EXPECT_EQ(r.left, c.end_left) << c.what;
        EXPECT_EQ(r.top, c.end_top) << c.what;
        EXPECT_EQ(r.right - r.left, 200) << c.what << ": size kept";
    }
}

TEST_F(Slides, AWindowClosedMidSlideEndsIt) {
    HWND hwnd = Make(10, 0, 200, 150);
    // The third move posts the close, which takes effect before a fourth step only if the slide
    // runs messages between steps and then notices that the window is gone.
    g_moves.close_after = 3;
    desktop::SlideDown(H(hwnd));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(g_moves.positions.size(), 3u);
}

TEST_F(Slides, MinimizedAndMaximizedWindowsStayWhereTheyAreAndHiddenOnesSlide) {
    const util::ScopedWaitLimit limit(std::chrono::seconds(5));
    // Both a vertical and a horizontal slide are tried on each window, and neither may change its
    // rectangle.
    for (int show : {SW_SHOWMINNOACTIVE, SW_SHOWMAXIMIZED}) {
        HWND hwnd = Make(10, 0, 200, 150, show);
        const RECT before = Rect(hwnd);
        desktop::SlideDown(H(hwnd));
        desktop::SlideRight(H(hwnd));
        const RECT after = Rect(hwnd);
        EXPECT_EQ(after.left, before.left) << show;
        EXPECT_EQ(after.top, before.top) << show;
    }
    HWND hidden = Make(10, 0, 200, 150, SW_HIDE);
    desktop::SlideDown(H(hidden));
    EXPECT_EQ(Rect(hidden).top, 500);
    EXPECT_FALSE(IsWindowVisible(hidden));
    desktop::SlideDown(0);  // no window at all
}

// A window of a thread of its own, which runs its messages until told to
// hold: then it answers nothing until released.
class WindowOfAnotherThread {
public:
    WindowOfAnotherThread() {
        // Both events are manual-reset: once release_ is set it stays set, so a later Hold no
        // longer blocks the thread.
        ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        release_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        // The handle is written by the other thread; waiting for ready_ makes it usable once the
        // constructor returns.
        WaitForSingleObject(ready_, 10000);
    }
    ~WindowOfAnotherThread() {
        // The order matters: a held thread must be let go before it can fetch the WM_CLOSE, and
        // the handles are closed only after waiting for the thread to end.
        SetEvent(release_);
        PostMessageA(hwnd_, WM_CLOSE, 0, 0);
        WaitForSingleObject(thread_, 10000);
        for (HANDLE h : {thread_, ready_, release_}) CloseHandle(h);
    }
    HWND Hwnd() const { return hwnd_; }
    // The thread stops answering until Release or the end.
    void Hold() { PostMessageA(hwnd_, WM_APP, 0, 0); }
    void Release() { SetEvent(release_); }

private:
    static DWORD WINAPI Run(void* self_pointer) {
        auto* self = static_cast<WindowOfAnotherThread*>(self_pointer);
        // A window belongs to the thread that creates it, so it is created, served and destroyed
        // in this function.
        self->hwnd_ = CreateWindowExA(WS_EX_TOOLWINDOW, "SlideMoves", "", WS_POPUP, 10, 0, 200, 150, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        ShowWindow(self->hwnd_, SW_SHOWNOACTIVATE);
        SetEvent(self->ready_);
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0) > 0) {
            // Leaves the loop instead of dispatching the message, so the window is destroyed
            // below, on its own thread.
            if (m.message == WM_CLOSE) break;
            // While it waits here the thread fetches no messages, so a message sent from another
            // thread gets no answer. The wait ends by itself after ten seconds.
            if (m.message == WM_APP) WaitForSingleObject(self->release_, 10000);
            DispatchMessageA(&m);
        }
        DestroyWindow(self->hwnd_);
        return 0;
    }
    HANDLE thread_ = nullptr, ready_ = nullptr, release_ = nullptr;
    HWND hwnd_ = nullptr;
};

TEST_F(Slides, AWindowOfAnotherThreadSlidesAndOneThatHangsDoesNotHoldTheCaller) {
    const platform::ScopedSendLimit limit(std::chrono::milliseconds(200));
    WindowOfAnotherThread other;
    desktop::SlideDown(H(other.Hwnd()));
    EXPECT_EQ(Rect(other.Hwnd()).top, 500) << "every step landed";

    other.Hold();
    const ULONGLONG start = GetTickCount64();
    desktop::SlideUp(H(other.Hwnd()));
    const ULONGLONG took = GetTickCount64() - start;
    // From 500 up past -150 takes 33 steps. Waiting out 200 ms at each would take 6.6 seconds, so
    // staying under 2 seconds means the slide stopped early instead of trying every step.
    EXPECT_LT(took, 2000u) << "gave up at the send limit";
    other.Release();
}

// A window in twips whose steps are recorded.
class TwipsWindow final : public desktop::SlidingWindow {
public:
    desktop::TwipsBox box;
    std::vector<double> tops_set;
    bool movable = true;

    std::optional<desktop::TwipsBox> Box() const override { return box; }
    void SetLeft(double twips) override {
        if (movable) box.left = twips;
    }
    void SetTop(double twips) override {
        tops_set.push_back(twips);
        if (movable) box.top = twips;
    }
    double ScreenWidth() const override { return 10000; }
};

TEST(SlideSteps, AFractionOfATwipIsDroppedBeforeTheStep) {
    TwipsWindow w;
    w.box = {0, 150.5, 3000, 2000};
    desktop::SlideDown(w);
    ASSERT_FALSE(w.tops_set.empty());
    // 150.5 becomes 150, and 300 more gives 450. The tops go on by 300 to 7050, still within 7200,
    // and end at 7350.
    EXPECT_EQ(w.tops_set.front(), 450);
    EXPECT_EQ(w.tops_set.back(), 7350);

    w.box = {0, -150.5, 3000, 2000};
    w.tops_set.clear();
    desktop::SlideUp(w);
    // The fraction is dropped downwards, not towards zero: -150.5 becomes -151, and the step gives
    // -451 where cutting towards zero would give -450.
    EXPECT_EQ(w.tops_set.front(), -451);
}

TEST(SlideSteps, AWindowThatDoesNotMoveOrIsMovedBackStillEnds) {
    TwipsWindow stuck;
    stuck.movable = false;
    desktop::SlideDown(stuck);
    // One step is tried; as the top has not changed after it, the slide gives up.
    EXPECT_EQ(stuck.tops_set.size(), 1u);

    // Another handler puts the window back at the top between the steps.
    struct PullingBack final : util::WaitEnvironment {
        TwipsWindow* window;
        util::WaitEnvironment& system = util::SystemWaitEnvironment();
        std::uint32_t TimeOfDayMs() override { return system.TimeOfDayMs(); }
        std::uint64_t TicksMs() override { return system.TicksMs(); }
        void WaitForEvents(std::uint32_t ms) override { system.WaitForEvents(ms); }
        // Runs between the steps and undoes each one, so the top goes from 0 to 300 again and
        // again and never passes 7200. Waiting is passed on to the system, so real time goes by
        // and the limit can run out.
        void RunPendingEvents() override { window->box.top = 0; }
        bool QuitRequested() override { return false; }
        void SleepQuietly(std::uint32_t ms) override { system.SleepQuietly(ms); }
    } pulling;
    TwipsWindow pulled;
    pulled.box = {0, 0, 3000, 2000};
    pulling.window = &pulled;
    util::ScopedWaitEnvironment scoped(pulling);
    {
        util::ScopedWaitLimit limit(std::chrono::milliseconds(200));
        desktop::SlideDown(pulled);  // would go on for ever: ends at the wait limit
    }
    EXPECT_GT(pulled.tops_set.size(), 1u);
    // The slide ended after a step, before the next run of events could put the window back at 0.
    EXPECT_EQ(pulled.box.top, 300);
}

}  // namespace
