// The waits that look only at what the window events name between their
// looks at everything must still give what a look at everything gives: a
// window that is whole only once its children come, and a window open
// before the wait, each against a host of the test's own whose second
// thread makes its windows on a script while the wait runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/chat.h"
#include "host/document_windows.h"
#include "platform/system/window_events.h"
#include "util/wait.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 20s;  // reached only when the wait misses its window

// Runs the thread's messages until `ms` have passed.
void PumpFor(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
}

HWND Make(const char* cls, const char* text, DWORD style, HWND parent) {
    return CreateWindowExA(0, cls, text, style, 0, 0, 200, 100, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The frame and its MDI client, on a thread that runs `setup` at once and
// each step of the script, after its pause, once Play is called.
class ScriptedHost {
    // Under Wine a thread that began before a hook was set told it of no
    // window it made here: the watch starts before the thread, and lasts as
    // long as it.
    struct Watch {
        Watch() { platform::StartWatchingWindowEvents(); }
        ~Watch() { platform::StopWatchingWindowEvents(); }
    } watch_;

public:
    struct Step {
        DWORD after_ms;
        std::function<void(ScriptedHost&)> run;
    };

    ScriptedHost(std::function<void(ScriptedHost&)> setup, std::vector<Step> script)
        : script_(std::move(script)), ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        thread_ = std::thread([this, setup] {
            WNDCLASSA wc{};
            wc.lpfnWndProc = DefWindowProcA;
            wc.hInstance = GetModuleHandleA(nullptr);
            for (const char* cls : {"AOL Frame25", "AOL Child", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
                wc.lpszClassName = cls;
                RegisterClassA(&wc);
            }
            frame = Make("AOL Frame25", "Host", WS_OVERLAPPEDWINDOW, nullptr);
            CLIENTCREATESTRUCT ccs{};
            mdi = CreateWindowExA(0, "MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, frame, nullptr,
                                  GetModuleHandleA(nullptr), &ccs);
            setup(*this);
            SetEvent(ready_);
            while (!play_ && !stop_) PumpFor(5);
            for (const Step& step : script_) {
                if (stop_) break;
                PumpFor(step.after_ms);
                step.run(*this);
            }
            while (!stop_) PumpFor(5);
            DestroyWindow(frame);
        });
        WaitForSingleObject(ready_, INFINITE);
    }
    ScriptedHost(const ScriptedHost&) = delete;
    ScriptedHost& operator=(const ScriptedHost&) = delete;
    ~ScriptedHost() {
        stop_ = true;
        thread_.join();
        CloseHandle(ready_);
    }
    void Play() { play_ = true; }

    // A room's controls; its caption comes after them, as the host sets it.
    static void AddRoomControls(HWND room) {
        for (const char* cls : {"RICHCNTL", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static"}) {
            Make(cls, "", WS_CHILD, room);
        }
    }

    HWND frame = nullptr, mdi = nullptr;

private:
    std::vector<Step> script_;
    HANDLE ready_;
    std::atomic<bool> play_{false}, stop_{false};
    std::thread thread_;
};

// A window with the room's caption shows before its controls; it is a room
// only once they have come, and the wait ends only then.
TEST(EventWaits, ARoomWholeOnlyOnceItsControlsComeEndsTheWaitOnlyThen) {
    util::ScopedWaitLimit limit(kLimit);
    std::atomic<HWND> room{nullptr};
    std::atomic<bool> whole{false};
    ScriptedHost host([](ScriptedHost&) {},
                      {{150, [&](ScriptedHost& h) { room = Make("AOL Child", "Late Room", WS_CHILD | WS_VISIBLE, h.mdi); }},
                       {80, [&](ScriptedHost&) {
                            ScriptedHost::AddRoomControls(room);
                            whole = true;
                        }}});
    host.Play();
    std::wstring name = L"Late Room";
    host::WaitForRoom(name);
    EXPECT_TRUE(whole) << "the wait ended before the window was a room";
    EXPECT_EQ(host::FindChatRoom(), static_cast<host::HostWindow>(reinterpret_cast<std::uintptr_t>(room.load())));
}

std::atomic<int> g_ok_keys{0};
WNDPROC g_button_proc = nullptr;

LRESULT CALLBACK CountingButton(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_KEYDOWN) ++g_ok_keys;
    return CallWindowProcA(g_button_proc, hwnd, msg, wp, lp);
}

// The host's box that was open before the wait gets its OK button during
// the wait (an event names it): it is neither the wait's answer nor pressed.
TEST(EventWaits, ABoxOpenBeforeTheWaitIsNeitherItsAnswerNorPressedWhenItChanges) {
    util::ScopedWaitLimit limit(kLimit);
    {
        // An entry an earlier test left unwaited would stand for "before".
        util::ScopedWaitLimit none(0ms);
        std::wstring earlier;
        host::WaitForRoom(earlier);
    }
    HWND box = nullptr;
    std::atomic<bool> room_made{false};
    g_ok_keys = 0;
    ScriptedHost host([&](ScriptedHost&) { box = Make("#32770", "America Online", WS_POPUP | WS_VISIBLE, nullptr); },
                      {{150,
                        [&](ScriptedHost&) {
                            const HWND ok = Make("Button", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, box);
                            g_button_proc = reinterpret_cast<WNDPROC>(
                                SetWindowLongPtrA(ok, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingButton)));
                        }},
                       {150, [&](ScriptedHost& h) {
                            const HWND room = Make("AOL Child", "", WS_CHILD | WS_VISIBLE, h.mdi);
                            ScriptedHost::AddRoomControls(room);
                            SetWindowTextA(room, "Late Room");
                            room_made = true;
                        }}});
    host.Play();
    std::wstring name = L"Late Room";
    host::WaitForRoom(name);
    EXPECT_TRUE(room_made) << "the wait ended before the room came";
    EXPECT_TRUE(IsWindow(box));
    EXPECT_EQ(g_ok_keys, 0) << "the box open before was pressed";
}

}  // namespace
