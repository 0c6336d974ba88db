/*
 * Opens the real input box on the test's own thread and works it from a second one, because the
 * call does not return until the box has closed. RunBox starts that driver, which finds the box by
 * its title, fills a Seen record and then runs the case's action. The driver is joined before
 * RunBox returns, so the record is complete when a test reads it. Actions that close the box are
 * posted, not sent, and so pass through the box's own message loop.
 */
#include "platform/ui/input_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "wait_for.h"

namespace {

constexpr DWORD kWindowDeadlineMs = 30000;  // a first window under Xvfb can be slow

// Finds the visible box by its dialog class and title, as a person sees it.
HWND WaitForBox(const std::wstring& title) { return testsupport::WaitForDialog(title, kWindowDeadlineMs); }

// What the driving thread saw of the box before it acted.
struct Seen {
    // Stays false when the box does not appear in time; the other fields then hold only their
    // defaults, so the tests assert this one first.
    bool found = false;
    std::wstring prompt;
    bool edit_focused = false;
    DWORD sel_start = 0, sel_end = 0;
    std::wstring edit_text;
};

std::wstring Text(HWND window) {
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return buffer;
}

// Shows the box on this thread while another thread finds it, records what
// it sees and then plays the user's part with `act`.
std::wstring RunBox(const std::wstring& prompt, const std::wstring& title, const std::wstring& default_text,
                    const std::function<void(HWND box, HWND focus)>& act, Seen* seen) {
    // Taken here because inside the lambda the same call would give the driver's id.
    const DWORD ui_thread = GetCurrentThreadId();
    std::thread driver([&] {
        HWND box = WaitForBox(title);
        if (!box) return;
        seen->found = true;
        seen->prompt = Text(GetDlgItem(box, platform::kInputBoxPromptId));
        HWND edit = GetDlgItem(box, platform::kInputBoxEditId);
        // Keyboard focus belongs to the thread that owns the window, so the driver asks about the
        // UI thread by id. The call fails unless cbSize is set first.
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(ui_thread, &info);
        seen->edit_focused = edit != nullptr && info.hwndFocus == edit;
        // The edit writes the selection through these two pointers. Sending waits for the UI
        // thread to answer, so both values are ready on the next line.
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&seen->sel_start),
                     reinterpret_cast<LPARAM>(&seen->sel_end));
        seen->edit_text = Text(edit);
        act(box, info.hwndFocus);
    });
    std::wstring answer = platform::InputBox(nullptr, prompt, title, default_text);
    driver.join();
    return answer;
}

// Keys go to whatever has the focus, as they would from a keyboard.
void Type(HWND focus, const std::wstring& text) {
    // The characters are posted as WM_CHAR directly, so they need no translation from key presses,
    // and they arrive in order ahead of a key or click posted later.
    for (wchar_t c : text) PostMessageW(focus, WM_CHAR, c, 1);
}
void Press(HWND focus, WPARAM key) {
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    // The top two bits mark a key that was down and is now released; the low 1 is the repeat
    // count.
    PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}
void Click(HWND box, int id) { PostMessageW(GetDlgItem(box, id), BM_CLICK, 0, 0); }

TEST(InputBox, OpensWithTheDefaultFocusedAndWhollySelected) {
    Seen seen;
    const std::wstring answer =
        RunBox(L"MP3 Directory:", L"Input Directory", L"C:\\My Music", [](HWND box, HWND) { Click(box, IDCANCEL); },
               &seen);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.prompt, L"MP3 Directory:");
    EXPECT_EQ(seen.edit_text, L"C:\\My Music");
    EXPECT_TRUE(seen.edit_focused);
    EXPECT_EQ(seen.sel_start, 0u);
    // "C:\My Music" has 11 characters, so a selection from 0 to 11 covers the whole text.
    EXPECT_EQ(seen.sel_end, 11u);
    EXPECT_EQ(answer, L"");
}

struct Answer {
    const char* name;
    std::wstring default_text;
    std::function<void(HWND box, HWND focus)> act;
    // Cancelling gives an empty text, the same as OK on an empty field, so the answer alone cannot
    // tell the two apart.
    std::wstring expected;
};

TEST(InputBox, AnswersOkWithTheTextAndCancelWithNothing) {
    const Answer cases[] = {
        {"typing replaces the default, Enter confirms", L"old",
         [](HWND, HWND focus) {
             // This replaces "old" only because the box opens with its text selected; otherwise
             // the answer would still contain the default.
             Type(focus, L"new name");
             Press(focus, VK_RETURN);
         },
         L"new name"},
        {"OK keeps the default as it stands", L"  new user ", [](HWND box, HWND) { Click(box, IDOK); },
         L"  new user "},
        {"OK on an empty field", L"", [](HWND box, HWND) { Click(box, IDOK); }, L""},
        {"text set into the field, then OK", L"old",
         [](HWND box, HWND) {
             // Sent, so the new text is in the field before the click is posted.
             SendMessageW(GetDlgItem(box, platform::kInputBoxEditId), WM_SETTEXT, 0,
                          reinterpret_cast<LPARAM>(L"D:\\Songs\\"));
             Click(box, IDOK);
         },
         L"D:\\Songs\\"},
        {"Cancel after typing", L"old",
         [](HWND box, HWND focus) {
             Type(focus, L"typed");
             Click(box, IDCANCEL);
         },
         L""},
        {"Esc after typing", L"old",
         [](HWND, HWND focus) {
             Type(focus, L"typed");
             Press(focus, VK_ESCAPE);
         },
         L""},
        {"closing the box", L"old", [](HWND box, HWND) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }, L""},
    };
    int n = 0;
    for (const auto& c : cases) {
        Seen seen;
        // A fresh title for each case, "Edit Handle 1", "Edit Handle 2" and so on, keeps the
        // search from matching an earlier case's box.
        const std::wstring title = L"Edit Handle " + std::to_wstring(++n);
        const std::wstring answer = RunBox(L"Enter handle:", title, c.default_text, c.act, &seen);
        ASSERT_TRUE(seen.found) << c.name;
        EXPECT_EQ(answer, c.expected) << c.name;
    }
}

}  // namespace
