/*
 * Lets a test's own thread send messages to live windows on another thread and read back what
 * arrived. The constructor publishes the object in g_host, starts Run and blocks on an event until
 * the windows exist. Proc and ShowClick find the object through that one pointer, so one host can
 * be in use at a time. Run loops over a pending destroy request, the hang flag and the message
 * queue; Hang, Resume and Destroy only set atomics that this loop polls.
 */
#include "thread_host.h"

#include <stdexcept>

#include "wait_for.h"

namespace hosttest {
namespace {

ThreadHost* g_host = nullptr;

void RegisterHostClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    for (const char* name : {"AOL Frame25", "MDIClient", "AOL Child", "RICHCNTL", "_AOL_Listbox", "_AOL_Icon",
                             "_AOL_Static", "_AOL_Checkbox", "_AOL_Glyph"}) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ThreadHost::Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
}

// Neither style has WS_VISIBLE, so nothing appears on screen. The text given here arrives with the
// creation messages, not as WM_SETTEXT, so it is not recorded.
HWND Make(const char* cls, HWND parent, const char* text = "") {
    return CreateWindowExA(0, cls, text, parent ? WS_CHILD : WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

bool IsClass(HWND hwnd, const char* name) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    return lstrcmpiA(cls, name) == 0;
}

}  // namespace

ThreadHost::ThreadHost(Options options) : options_(options), ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    RegisterHostClasses();
    g_host = this;
    thread_ = std::thread([this] { Run(); });
    if (WaitForSingleObject(ready_, 10000) != WAIT_OBJECT_0 || list_ == nullptr) {
        throw std::runtime_error("the thread's host did not come up");
    }
}

ThreadHost::~ThreadHost() {
    hung_ = false;
    stop_ = true;
    thread_.join();
    CloseHandle(ready_);
    // Cleared after the join, because Proc still runs on the thread while Run destroys the frame.
    g_host = nullptr;
}

void ThreadHost::Run() {
    frame_ = Make("AOL Frame25", nullptr, "Host");
    mdi_ = Make("MDIClient", frame_);
    room_ = Make("AOL Child", mdi_, "Room 1");
    view_ = Make("RICHCNTL", room_);
    input_ = Make("RICHCNTL", room_);
    list_ = Make("_AOL_Listbox", room_);
    Make("_AOL_Icon", room_);
    Make("_AOL_Static", room_);
    // The handles are plain fields: they are written before this event and not changed afterwards,
    // so the test's thread reads them without a lock.
    SetEvent(ready_);
    while (!stop_) {
        // Only the creating thread may destroy a window. The exchange takes a request once, and it
        // comes before the hang check, so Destroy also works on a hung host.
        if (HWND gone = destroy_.exchange(nullptr)) DestroyWindow(gone);
        if (hung_) {
            stopped_handling_ = true;
            Sleep(5);
            continue;
        }
        stopped_handling_ = false;
        // The 10 ms limit lets the loop see changed flags when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    DestroyWindow(frame_);
}

void ThreadHost::Hang() {
    hung_ = true;
    testsupport::WaitFor([this] { return stopped_handling_.load(); }, 2000, 2);
}

void ThreadHost::Destroy(HWND window) {
    destroy_ = window;
    testsupport::WaitForWindowGone(window, 5000);
}

std::vector<Delivered> ThreadHost::Received() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void ThreadHost::OpenMemberWindow() {
    HWND member = Make("AOL Child", mdi_, "Member");
    for (const char* cls : {"_AOL_Glyph", "_AOL_Static", "_AOL_Checkbox", "_AOL_Icon", "_AOL_Icon"}) Make(cls, member);
}

void CALLBACK ThreadHost::ShowClick(HWND, UINT, UINT_PTR timer, DWORD) {
    // A thread timer repeats until killed; this makes it fire once per click.
    KillTimer(nullptr, timer);
    if (ThreadHost* host = g_host) {
        host->ticked_ = !host->ticked_;
        ++host->toggles_;
    }
}

LRESULT CALLBACK ThreadHost::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ThreadHost* host = g_host;
    if (host == nullptr) return DefWindowProcA(hwnd, msg, wp, lp);
    // The first switch records and the second answers, so LB_SETCURSEL passes through both. The
    // text is copied since its pointer is good only during the call.
    switch (msg) {
    case WM_SETTEXT:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case LB_SETCURSEL: {
        const std::lock_guard<std::mutex> lock(host->mutex_);
        host->received_.push_back({hwnd, msg, wp, msg == WM_SETTEXT ? reinterpret_cast<const char*>(lp) : ""});
        break;
    }
    default: break;
    }
    switch (msg) {
    case WM_APP: Sleep(static_cast<DWORD>(wp)); return 42;
    case LB_GETCOUNT: return host->options_.members;
    case LB_SETCURSEL: return static_cast<LRESULT>(wp);
    case WM_LBUTTONDBLCLK:
        if (hwnd == host->list_) host->OpenMemberWindow();
        return 0;
    case BM_GETCHECK: return host->ticked_ ? BST_CHECKED : BST_UNCHECKED;
    case WM_LBUTTONUP:
        if (!IsClass(hwnd, "_AOL_Checkbox")) return 0;
        if (host->options_.checkbox_delay_ms == 0) {
            host->ticked_ = !host->ticked_;
            ++host->toggles_;
        } else {
            // A thread timer for each click: the host keeps the ignore state
            // itself, so a click shows also after its window has closed.
            SetTimer(nullptr, 0, host->options_.checkbox_delay_ms, ShowClick);
        }
        return 0;
    default: break;
    }
    // WM_SETTEXT ends here too, so the window really takes the text.
    return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace hosttest
