#include "platform/host/message.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/host/hwnd.h"

namespace platform {
namespace {

static_assert(msg::kSetText == WM_SETTEXT && msg::kGetText == WM_GETTEXT && msg::kGetTextLength == WM_GETTEXTLENGTH);
static_assert(msg::kClose == WM_CLOSE && msg::kKeyDown == WM_KEYDOWN && msg::kKeyUp == WM_KEYUP && msg::kChar == WM_CHAR);
static_assert(msg::kLButtonDown == WM_LBUTTONDOWN && msg::kLButtonUp == WM_LBUTTONUP &&
              msg::kLButtonDblClk == WM_LBUTTONDBLCLK);
static_assert(msg::kBmGetCheck == BM_GETCHECK && msg::kNull == WM_NULL);
static_assert(msg::kLbAddString == LB_ADDSTRING && msg::kLbSetCurSel == LB_SETCURSEL && msg::kLbGetText == LB_GETTEXT &&
              msg::kLbGetTextLen == LB_GETTEXTLEN && msg::kLbGetCount == LB_GETCOUNT &&
              msg::kLbGetItemData == LB_GETITEMDATA);
static_assert(msg::kCbAddString == CB_ADDSTRING && msg::kCbGetLbText == CB_GETLBTEXT &&
              msg::kCbGetLbTextLen == CB_GETLBTEXTLEN && msg::kCbGetCount == CB_GETCOUNT);
static_assert(msg::kVkReturn == VK_RETURN && msg::kVkSpace == VK_SPACE);
static_assert(msg::kCommand == WM_COMMAND && msg::kBmSetCheck == BM_SETCHECK && msg::kVkUp == VK_UP &&
              msg::kVkRight == VK_RIGHT && msg::kVkDown == VK_DOWN);

std::chrono::milliseconds g_send_limit = kDefaultSendLimit;

// Threads of other programs that let a send of ours time out. Each has one
// WM_NULL of ours waiting in its queue, sent with a callback: the callback
// comes when the thread has handled it, and takes the thread off the list.
// SMTO_ABORTIFHUNG is no help here: Wine was seen to give up at once on a
// thread that was answering, and Windows calls a thread hung only after
// five seconds, longer than the send limit.
struct Unanswering {
    DWORD thread;
    HWND pinged;  // the window the WM_NULL went to
};
std::mutex g_mutex;
std::vector<Unanswering> g_unanswering;

void CALLBACK OnAnsweredAgain(HWND, UINT, ULONG_PTR thread, LRESULT) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_unanswering.erase(std::remove_if(g_unanswering.begin(), g_unanswering.end(),
                                       [thread](const Unanswering& u) { return u.thread == thread; }),
                        g_unanswering.end());
}

bool AnyUnanswering() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !g_unanswering.empty();
}

bool IsUnanswering(DWORD thread) {
    if (thread == 0) return false;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = std::find_if(g_unanswering.begin(), g_unanswering.end(),
                                 [thread](const Unanswering& u) { return u.thread == thread; });
    if (it == g_unanswering.end()) return false;
    // Once the window we asked is gone, no answer will come for it: the
    // thread has ended or closed it, so judge it by the next send instead.
    if (!IsWindow(it->pinged)) {
        g_unanswering.erase(it);
        return false;
    }
    return true;
}

void MarkUnanswering(HWND hwnd, DWORD thread) {
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        for (const Unanswering& u : g_unanswering) {
            if (u.thread == thread) return;
        }
        g_unanswering.push_back({thread, hwnd});
    }
    SendMessageCallbackA(hwnd, WM_NULL, 0, 0, OnAnsweredAgain, thread);
}

enum class Chars { Ansi, Wide };

std::optional<std::intptr_t> SendWithinLimit(HostWindow window, unsigned message, std::uintptr_t wparam,
                                             std::intptr_t lparam, Chars chars) {
    if (window == 0) return std::nullopt;
    const HWND hwnd = ToHwnd(window);
    // The owner is looked up only while some thread is known not to answer:
    // it costs a trip to the window manager on every send otherwise.
    if (AnyUnanswering() && IsUnanswering(GetWindowThreadProcessId(hwnd, nullptr))) return std::nullopt;
    DWORD_PTR result = 0;
    const auto limit = static_cast<UINT>(std::min<std::chrono::milliseconds::rep>(g_send_limit.count(), 0x7FFFFFFF));
    // SMTO_NORMAL: messages sent to us meanwhile are still handled. A window
    // of our own thread is called directly, with no limit.
    const auto send = chars == Chars::Wide ? SendMessageTimeoutW : SendMessageTimeoutA;
    if (send(hwnd, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam), SMTO_NORMAL, limit, &result)) {
        return static_cast<std::intptr_t>(result);
    }
    if (GetLastError() == ERROR_TIMEOUT) {
        const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
        if (thread != 0 && thread != GetCurrentThreadId()) MarkUnanswering(hwnd, thread);
    }
    return std::nullopt;
}

// Waits up to `limit` for the thread that asks to set `done`, handling what
// is sent to this thread meanwhile as a send of its own would.
bool WaitForAsker(HANDLE done, DWORD limit) {
    if (!done) return false;
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= limit) return WaitForSingleObject(done, 0) == WAIT_OBJECT_0;
        const DWORD woke = MsgWaitForMultipleObjects(1, &done, FALSE, limit - elapsed, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) return true;
        if (woke != WAIT_OBJECT_0 + 1) return false;
        MSG pending;
        PeekMessageW(&pending, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

// Several item text questions, asked one after another by one thread: the
// items answered so far are counted, so the caller can tell a slow box from
// one that stopped answering.
struct ItemTextsQuery {
    explicit ItemTextsQuery(const std::vector<ItemQuestion>& asked) : items(asked) {
        texts.reserve(items.size());
        for (const ItemQuestion& item : items) texts.emplace_back(item.capacity, L'\0');
    }
    ItemTextsQuery(const ItemTextsQuery&) = delete;
    ItemTextsQuery& operator=(const ItemTextsQuery&) = delete;
    ~ItemTextsQuery() {
        if (done) CloseHandle(done);
    }

    // Text k is not touched again once `answered` has passed it.
    void Run(HWND hwnd, unsigned message, DWORD limit) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            DWORD_PTR result = 0;
            if (!SendMessageTimeoutW(hwnd, message, static_cast<WPARAM>(items[k].index),
                                     reinterpret_cast<LPARAM>(texts[k].data()), SMTO_NORMAL, limit, &result)) {
                break;
            }
            answered.store(k + 1, std::memory_order_release);
        }
        if (done) SetEvent(done);
    }

    std::vector<ItemQuestion> items;
    std::vector<std::wstring> texts;
    std::atomic<std::size_t> answered{0};
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// One item text question and its answer, shared between the caller and the
// thread that asks.
struct ItemTextQuery {
    explicit ItemTextQuery(std::size_t capacity) : text(capacity, L'\0') {}
    ItemTextQuery(const ItemTextQuery&) = delete;
    ItemTextQuery& operator=(const ItemTextQuery&) = delete;
    ~ItemTextQuery() {
        if (done) CloseHandle(done);
    }

    void Run(HWND hwnd, unsigned message, std::uintptr_t index, DWORD limit) {
        DWORD_PTR result = 0;
        answered = SendMessageTimeoutW(hwnd, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()),
                                       SMTO_NORMAL, limit, &result) != 0;
        if (done) SetEvent(done);
    }

    bool WaitForAnswer(DWORD limit) { return WaitForAsker(done, limit); }

    std::wstring text;
    std::atomic<bool> answered{false};
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
};

// Threads that put item text questions. Starting a thread costs more under
// Wine than the question itself, so a thread that has its answer waits for
// the next question; one that a host holds is simply not there to take it,
// and the next question starts a thread of its own.
class QueryThread : public std::enable_shared_from_this<QueryThread> {
public:
    using Job = std::function<void()>;

    // Hands `job` to an idle thread, or to a new one; false when no thread
    // could be started.
    static bool Run(Job job) {
        std::shared_ptr<QueryThread> thread = TakeIdle();
        if (!thread) {
            try {
                thread = std::make_shared<QueryThread>();
                if (!thread->wake_) return false;
                std::thread([thread] { thread->Loop(); }).detach();
            } catch (const std::exception&) {
                return false;
            }
        }
        thread->job_ = std::move(job);
        SetEvent(thread->wake_);
        return true;
    }

    QueryThread() : wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    QueryThread(const QueryThread&) = delete;
    QueryThread& operator=(const QueryThread&) = delete;

private:
    static std::shared_ptr<QueryThread> TakeIdle() {
        const std::lock_guard<std::mutex> lock(idle_mutex_);
        if (idle_.empty()) return nullptr;
        std::shared_ptr<QueryThread> thread = std::move(idle_.back());
        idle_.pop_back();
        return thread;
    }

    // The job is set before the wake-up, and taken only after it.
    void Loop() {
        for (;;) {
            WaitForSingleObject(wake_, INFINITE);
            Job job = std::move(job_);
            job_ = nullptr;
            if (job) job();
            const std::lock_guard<std::mutex> lock(idle_mutex_);
            idle_.push_back(shared_from_this());
        }
    }

    HANDLE wake_;
    Job job_;
    static std::mutex idle_mutex_;
    static std::vector<std::shared_ptr<QueryThread>> idle_;
};

std::mutex QueryThread::idle_mutex_;
std::vector<std::shared_ptr<QueryThread>> QueryThread::idle_;

}  // namespace

std::chrono::milliseconds SendLimit() { return g_send_limit; }

void SetSendLimit(std::chrono::milliseconds limit) { g_send_limit = std::max(limit, std::chrono::milliseconds(0)); }

ScopedSendLimit::ScopedSendLimit(std::chrono::milliseconds limit) : previous_(SendLimit()) { SetSendLimit(limit); }

ScopedSendLimit::~ScopedSendLimit() { SetSendLimit(previous_); }

std::optional<std::intptr_t> TrySendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                std::intptr_t lparam) {
    return SendWithinLimit(window, message, wparam, lparam, Chars::Ansi);
}

std::optional<std::intptr_t> TrySendHostLengthQuery(HostWindow window, unsigned message, std::uintptr_t wparam) {
    return SendWithinLimit(window, message, wparam, 0, Chars::Wide);
}

std::optional<std::wstring> SendHostItemTextQuery(HostWindow box, unsigned message, std::uintptr_t index,
                                                  std::size_t capacity) {
    if (box == 0 || capacity == 0) return std::nullopt;
    const HWND hwnd = ToHwnd(box);
    const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    if (thread == 0 || IsUnanswering(thread)) return std::nullopt;
    const auto limit = static_cast<DWORD>(std::min<std::chrono::milliseconds::rep>(g_send_limit.count(), 0x7FFFFFFF));
    std::shared_ptr<ItemTextQuery> query;
    try {
        query = std::make_shared<ItemTextQuery>(capacity);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (thread == GetCurrentThreadId()) {
        query->Run(hwnd, message, index, limit);
    } else {
        // The thread shares the query, so it may outlive this call and still
        // write into a buffer of its own.
        if (!QueryThread::Run([query, hwnd, message, index, limit] { query->Run(hwnd, message, index, limit); })) {
            return std::nullopt;
        }
        if (!query->WaitForAnswer(limit)) {
            MarkUnanswering(hwnd, thread);
            return std::nullopt;
        }
    }
    if (!query->answered) return std::nullopt;
    return std::move(query->text);
}

std::vector<std::wstring> SendHostItemTextQueries(HostWindow box, unsigned message,
                                                  const std::vector<ItemQuestion>& items) {
    if (box == 0 || items.empty()) return {};
    const HWND hwnd = ToHwnd(box);
    const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    if (thread == 0 || IsUnanswering(thread)) return {};
    const auto limit = static_cast<DWORD>(std::min<std::chrono::milliseconds::rep>(g_send_limit.count(), 0x7FFFFFFF));
    std::shared_ptr<ItemTextsQuery> query;
    try {
        query = std::make_shared<ItemTextsQuery>(items);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (thread == GetCurrentThreadId()) {
        query->Run(hwnd, message, limit);
    } else {
        if (!QueryThread::Run([query, hwnd, message, limit] { query->Run(hwnd, message, limit); })) return {};
        // Waited for as long as each send limit brings another answer.
        for (std::size_t before = 0;;) {
            if (WaitForAsker(query->done, limit)) break;
            const std::size_t now = query->answered.load(std::memory_order_acquire);
            if (now == before) {
                MarkUnanswering(hwnd, thread);
                break;
            }
            before = now;
        }
    }
    const std::size_t answered = query->answered.load(std::memory_order_acquire);
    std::vector<std::wstring> texts;
    texts.reserve(answered);
    for (std::size_t k = 0; k < answered; ++k) texts.push_back(std::move(query->texts[k]));
    return texts;
}

std::intptr_t SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    return TrySendHostMessage(window, message, wparam, lparam).value_or(0);
}

void PostHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    if (window == 0) return;
    PostMessageA(ToHwnd(window), message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam));
}

std::optional<std::intptr_t> SendHostMessageBuffer(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                   char* buffer) {
    return TrySendHostMessage(window, message, wparam, reinterpret_cast<std::intptr_t>(buffer));
}

std::optional<std::intptr_t> SendHostMessageText(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                 const char* text) {
    return TrySendHostMessage(window, message, wparam, reinterpret_cast<std::intptr_t>(text));
}

bool IsKnownUnanswering(HostWindow window) {
    if (window == 0) return false;
    const DWORD thread = GetWindowThreadProcessId(ToHwnd(window), nullptr);
    return thread != 0 && IsUnanswering(thread);
}

}  // namespace platform
