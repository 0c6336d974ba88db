#include "wait_for.h"

#include <gtest/gtest.h>

namespace {

using testsupport::FindDialog;
using testsupport::FindTopWindow;
using testsupport::WaitFor;
using testsupport::WaitForDialog;
using testsupport::WaitForWindowGone;

// A top-level dialog-class window of this thread, destroyed with the test.
class OwnDialog {
public:
    explicit OwnDialog(const wchar_t* title)
        : window_(CreateWindowExW(0, L"#32770", title, WS_POPUP, 10, 10, 100, 60, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr)) {}
    ~OwnDialog() {
        if (IsWindow(window_)) DestroyWindow(window_);
    }
    OwnDialog(const OwnDialog&) = delete;
    OwnDialog& operator=(const OwnDialog&) = delete;
    HWND get() const { return window_; }

private:
    HWND window_;
};

TEST(WaitFor, ChecksFirstAndOnceMoreAtTheDeadline) {
    int calls = 0;
    EXPECT_TRUE(WaitFor([&] { return ++calls > 0; }, 0));
    EXPECT_EQ(calls, 1);

    calls = 0;
    const DWORD start = GetTickCount();
    EXPECT_FALSE(WaitFor([&] { return ++calls < 0; }, 150, 50));
    EXPECT_GE(GetTickCount() - start, 150u);
    EXPECT_GE(calls, 2);  // at the start and at the deadline
}

HWND g_to_show = nullptr;

// A plain function: the 32-bit build's timer callbacks are __stdcall.
void CALLBACK ShowOnTimer(HWND, UINT, UINT_PTR, DWORD) { ShowWindow(g_to_show, SW_SHOWNA); }

TEST(WaitFor, RunsThisThreadsMessagesWhileItWaits) {
    // A window of ours that shows only when our own timer runs: a wait that
    // did not pump would never see it.
    OwnDialog box(L"Shown by a timer");
    g_to_show = box.get();
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, ShowOnTimer);
    EXPECT_EQ(WaitForDialog(L"Shown by a timer", 10000), box.get());
    KillTimer(nullptr, timer);
}

TEST(FindDialog, MatchesTheWholeTitleOfAVisibleDialogOfTheProcessAsked) {
    OwnDialog longer(L"Input Directory (2)");
    OwnDialog box(L"Input Directory");
    EXPECT_EQ(FindDialog(L"Input Directory"), nullptr) << "hidden";
    ShowWindow(longer.get(), SW_SHOWNA);
    EXPECT_EQ(FindDialog(L"Input Directory"), nullptr) << "a longer title is another title";
    ShowWindow(box.get(), SW_SHOWNA);
    EXPECT_EQ(FindDialog(L"Input Directory"), box.get());
    EXPECT_EQ(FindDialog(L"Input Directory", GetCurrentProcessId()), box.get());
    EXPECT_EQ(FindDialog(L"Input Directory", GetCurrentProcessId() + 4), nullptr);
    EXPECT_EQ(FindTopWindow({L"#32770", L"", GetCurrentProcessId(), true}), box.get()) << "newest first";
    EXPECT_EQ(FindTopWindow({L"no such class", L"Input Directory", 0, true}), nullptr);
}

TEST(WaitForWindowGone, TrueOnceDestroyedFalseWhileItStays) {
    OwnDialog box(L"Going");
    EXPECT_FALSE(WaitForWindowGone(box.get(), 50));
    DestroyWindow(box.get());
    EXPECT_TRUE(WaitForWindowGone(box.get(), 0));
    EXPECT_TRUE(WaitForWindowGone(nullptr, 0));
}

}  // namespace
