// The window helpers against windows the test makes itself, some of which
// report lengths that do not match their text, and Pause on the real clock
// and message queue.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "util/list_control.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"

namespace {

using util::HostWindow;

HostWindow H(HWND hwnd) { return static_cast<HostWindow>(reinterpret_cast<std::uintptr_t>(hwnd)); }

// A window that reports `reported` as its length and answers WM_GETTEXT
// with `text`, whatever size it is given room for.
struct LyingText {
    std::intptr_t reported = 0;
    std::string text;
    WPARAM room_asked = 0;
};
LyingText g_lying;

LRESULT CALLBACK LyingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETTEXTLENGTH: return g_lying.reported;
    case WM_GETTEXT: {
        g_lying.room_asked = wp;
        if (wp == 0) return 0;
        const size_t n = std::min<size_t>(g_lying.text.size(), wp - 1);
        std::memcpy(reinterpret_cast<char*>(lp), g_lying.text.data(), n);
        reinterpret_cast<char*>(lp)[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

// Records the messages it receives, in order.
struct Received {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    bool operator==(const Received& o) const { return msg == o.msg && wp == o.wp && lp == o.lp; }
};
std::vector<Received> g_received;

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CLOSE:
    case WM_APP: g_received.push_back({msg, wp, lp}); return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

class WindowHelpers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSA wc{};
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpfnWndProc = LyingProc;
        wc.lpszClassName = "LyingText";
        RegisterClassA(&wc);
        wc.lpfnWndProc = RecorderProc;
        wc.lpszClassName = "Recorder";
        RegisterClassA(&wc);
    }
    HWND Make(const char* cls, const char* text = "", DWORD style = WS_OVERLAPPEDWINDOW) {
        HWND hwnd = CreateWindowExA(0, cls, text, style, 10, 10, 200, 120, nullptr, nullptr, GetModuleHandleA(nullptr),
                                    nullptr);
        windows_.push_back(hwnd);
        return hwnd;
    }
    void TearDown() override {
        for (HWND hwnd : windows_) DestroyWindow(hwnd);
        g_received.clear();
    }
    std::vector<HWND> windows_;
};

TEST_F(WindowHelpers, ReadersGiveTheTextInTheAnsiCodePage) {
    HWND edit = Make("EDIT", "Caf\xE9 \x95 ok");
    EXPECT_EQ(util::GetControlText(H(edit)), L"Caf\u00E9 \u2022 ok");
    EXPECT_EQ(util::GetWindowCaption(H(edit)), L"Caf\u00E9 \u2022 ok");
    EXPECT_EQ(util::GetControlText(H(Make("EDIT", ""))), L"");
}

TEST_F(WindowHelpers, ReadersKeepTheFirstReportedLength) {
    HWND lying = Make("LyingText");
    struct Case {
        const char* what;
        std::intptr_t reported;
        std::string text;
        std::wstring expected;
    };
    const Case cases[] = {
        {"text shrank: the rest reads as code 0", 6, "abc", std::wstring(L"abc\0\0\0", 6)},
        {"text grew: cut to the first length", 3, "abcdef", L"abc"},
        {"negative length: empty", -5, "abc", L""},
        {"zero length: empty", 0, "abc", L""},
    };
    for (const Case& c : cases) {
        g_lying = {c.reported, c.text, 0};
        EXPECT_EQ(util::GetControlText(H(lying)), c.expected) << c.what;
        EXPECT_EQ(util::GetWindowCaption(H(lying)), c.expected) << c.what << " (caption)";
    }
}

TEST_F(WindowHelpers, AnAbsurdLengthIsClampedBeforeItSizesABuffer) {
    HWND lying = Make("LyingText");
    g_lying = {0x7FFFFFFF, "abc", 0};
    const std::wstring text = util::GetControlText(H(lying));
    EXPECT_EQ(text.size(), static_cast<size_t>(util::kMaxReadLength));
    EXPECT_EQ(text.substr(0, 3), L"abc");
    EXPECT_EQ(g_lying.room_asked, static_cast<WPARAM>(util::kMaxReadLength) + 1);
}

TEST_F(WindowHelpers, ListItemTextAlwaysReadsItemZero) {
    HWND list = Make("LISTBOX", "", WS_OVERLAPPEDWINDOW | LBS_NOTIFY);
    EXPECT_EQ(util::GetListItemText(H(list)), L"") << "no item 0";
    for (const char* item : {"first \xE9", "second", "third"}) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageA(list, LB_SETCURSEL, 2, 0);
    EXPECT_EQ(util::GetListItemText(H(list)), L"first \u00E9");
}

TEST_F(WindowHelpers, AListOrComboItemLongerThanTheCapReadsEmptyAndOneAtTheCapWhole) {
    // The item text messages carry no buffer size: an item of twice the cap
    // would overrun any buffer sized from the capped length.
    const std::string at_cap(static_cast<size_t>(util::kMaxReadLength), 'a');
    const std::string beyond(2 * static_cast<size_t>(util::kMaxReadLength) + 16, 'b');
    util::ListBoxControl lb(H(Make("LISTBOX", "", WS_OVERLAPPEDWINDOW)));
    util::ComboBoxControl cb(H(Make("COMBOBOX", "", WS_OVERLAPPEDWINDOW | CBS_DROPDOWN)));
    for (util::ListControl* control : {static_cast<util::ListControl*>(&lb), static_cast<util::ListControl*>(&cb)}) {
        control->Add(std::wstring(beyond.begin(), beyond.end()));
        control->Add(std::wstring(at_cap.begin(), at_cap.end()));
        ASSERT_EQ(control->Count(), 2);
        EXPECT_EQ(control->ItemText(0), L"") << "above the cap";
        EXPECT_EQ(control->ItemText(1).size(), at_cap.size()) << "at the cap";
    }
}

TEST_F(WindowHelpers, ActionsSendTheirMessagesWithZeroParameters) {
    HWND recorder = Make("Recorder");
    util::ClickControl(H(recorder));
    util::PressSpaceKey(H(recorder));
    const std::vector<Received> sent = {
        {WM_LBUTTONDOWN, 0, 0}, {WM_LBUTTONUP, 0, 0}, {WM_KEYDOWN, VK_SPACE, 0}, {WM_KEYUP, VK_SPACE, 0}};
    EXPECT_EQ(g_received, sent) << "handled before each call returned";

    util::RequestClose(H(recorder));
    EXPECT_EQ(g_received.size(), sent.size()) << "WM_CLOSE is posted, not sent";
    util::RunPendingEvents();
    ASSERT_EQ(g_received.size(), sent.size() + 1);
    EXPECT_EQ(g_received.back(), (Received{WM_CLOSE, 0, 0}));
}

TEST_F(WindowHelpers, SetTextHideShowAndNotTopmost) {
    HWND edit = Make("EDIT", "old");
    util::SetControlText(H(edit), L"new \u00E9");
    EXPECT_EQ(util::GetControlText(H(edit)), L"new \u00E9");
    util::SetControlText(H(edit), L"");
    EXPECT_EQ(GetWindowTextLengthA(edit), 0);

    util::UnhideWindow(H(edit));
    EXPECT_TRUE(IsWindowVisible(edit));
    util::HideWindow(H(edit));
    EXPECT_FALSE(IsWindowVisible(edit));

    HWND top = Make("Recorder");
    SetWindowPos(top, HWND_TOPMOST, 30, 40, 150, 90, SWP_NOACTIVATE);
    RECT before{}, after{};
    GetWindowRect(top, &before);
    ASSERT_TRUE(GetWindowLongA(top, GWL_EXSTYLE) & WS_EX_TOPMOST);
    util::MakeNotTopmost(H(top));
    GetWindowRect(top, &after);
    EXPECT_FALSE(GetWindowLongA(top, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(EqualRect(&before, &after)) << "place and size are kept";
}

TEST_F(WindowHelpers, WindowZeroOrAGoneWindowIsQuietlyNothing) {
    HWND gone = Make("EDIT", "x");
    DestroyWindow(gone);
    for (HostWindow w : {HostWindow{0}, H(gone)}) {
        EXPECT_EQ(util::GetWindowCaption(w), L"");
        EXPECT_EQ(util::GetControlText(w), L"");
        EXPECT_EQ(util::GetListItemText(w), L"");
        util::SetControlText(w, L"x");
        util::ClickControl(w);
        util::PressSpaceKey(w);
        util::HideWindow(w);
        util::UnhideWindow(w);
        util::RequestClose(w);
        util::MakeNotTopmost(w);
    }
}

TEST_F(WindowHelpers, ListAndComboControlsAppendAndRead) {
    HWND list = Make("LISTBOX", "", WS_OVERLAPPEDWINDOW);
    HWND combo = Make("COMBOBOX", "", WS_OVERLAPPEDWINDOW | CBS_DROPDOWN);
    util::ListBoxControl lb(H(list));
    util::ComboBoxControl cb(H(combo));
    for (util::ListControl* control : {static_cast<util::ListControl*>(&lb), static_cast<util::ListControl*>(&cb)}) {
        control->Add(L"\u00C5se");
        control->Add(L"Bo");
        EXPECT_EQ(control->Count(), 2);
        EXPECT_EQ(control->ItemText(0), L"\u00C5se");
        EXPECT_EQ(control->ItemText(2), L"") << "past the end";
        EXPECT_EQ(control->ItemText(-1), L"");
    }
    cb.SetDisplayedText(L"Bo");
    EXPECT_EQ(util::GetControlText(H(combo)), L"Bo");
}

int g_ticks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++g_ticks; }

// Pause on the real clock: the bounds hold with room for a busy machine,
// and events really run while it waits.
TEST(PauseOnTheSystemClock, NegativeRunsNothingAndOneSecondRunsEventsWithinItsBounds) {
    HWND recorder = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(recorder, nullptr);
    PostMessageA(recorder, WM_NULL, 0, 0);
    util::Pause(-1);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "a negative count leaves events waiting";

    g_ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, CountTick);
    const auto start = std::chrono::steady_clock::now();
    util::Pause(1);
    const auto lasted = std::chrono::steady_clock::now() - start;
    KillTimer(nullptr, timer);
    DestroyWindow(recorder);
    EXPECT_GE(g_ticks, 2) << "the timer ticked while Pause waited";
    EXPECT_GE(lasted, std::chrono::milliseconds(450));
    EXPECT_LE(lasted, std::chrono::milliseconds(2500));
}

// A pending quit is seen by the waits (which wait differently then, as the
// virtual-clock tests show) and left for the main loop.
TEST(PauseOnTheSystemClock, AfterAQuitRequestPauseLastsItsTimeAndWaitUntilStops) {
    PostQuitMessage(7);
    util::RunPendingEvents();  // meets the quit and puts it back
    const auto start = std::chrono::steady_clock::now();
    util::Pause(1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));

    const auto wait_start = std::chrono::steady_clock::now();
    EXPECT_FALSE(util::WaitUntil([] { return false; }, std::chrono::seconds(20)));
    EXPECT_LT(std::chrono::steady_clock::now() - wait_start, std::chrono::seconds(5)) << "it stopped waiting";

    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is still there for the main loop";
    EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
