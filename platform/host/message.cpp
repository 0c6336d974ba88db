#include "platform/host/message.h"

#include <windows.h>

#include <atomic>
#include <memory>
#include <new>

#include "platform/host/hwnd.h"
#include "platform/host/query_threads.h"
#include "platform/system/clock.h"
#include "platform/system/unique_handle.h"

namespace platform {
namespace {

enum class Chars { Ansi, Wide };

std::optional<std::intptr_t> SendWithinLimit(HostWindow window, unsigned message, std::uintptr_t wparam,
                                             std::intptr_t lparam, Chars chars) {
    if (window == 0) return std::nullopt;
    const HWND hwnd = ToHwnd(window);
    // The owner is looked up only while some thread is known not to answer:
    // it costs a trip to the window manager on every send otherwise.
    if (AnyUnanswering() && IsUnanswering(GetWindowThreadProcessId(hwnd, nullptr))) return std::nullopt;
    DWORD_PTR result = 0;
    // SMTO_NORMAL: messages sent to us meanwhile are still handled. A window
    // of our own thread is called directly, with no limit.
    const auto send = chars == Chars::Wide ? SendMessageTimeoutW : SendMessageTimeoutA;
    if (send(hwnd, message, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam), SMTO_NORMAL, SendLimitMs(),
             &result)) {
        return static_cast<std::intptr_t>(result);
    }
    if (GetLastError() == ERROR_TIMEOUT) {
        const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
        if (thread != 0 && thread != GetCurrentThreadId()) MarkUnanswering(window, thread);
    }
    return std::nullopt;
}

// Item text questions, asked one after another by one query thread: the
// items answered so far are counted, so the caller can tell a slow box from
// one that stopped answering.
struct ItemTextsQuery {
    explicit ItemTextsQuery(const std::vector<ItemQuestion>& asked) : items(asked) {
        texts.reserve(items.size());
        for (const ItemQuestion& item : items) texts.emplace_back(item.capacity, L'\0');
    }
    ItemTextsQuery(const ItemTextsQuery&) = delete;
    ItemTextsQuery& operator=(const ItemTextsQuery&) = delete;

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
        if (done) SetEvent(done.get());
    }

    // Waits up to `limit` for the asking thread to finish, handling what is
    // sent to this thread meanwhile as a send of its own would.
    bool WaitForAsker(DWORD limit) const { return done && SleepQuietlyUntilSet(done.get(), limit); }

    std::vector<ItemQuestion> items;
    std::vector<std::wstring> texts;
    std::atomic<std::size_t> answered{0};
    const UniqueKernelHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

}  // namespace

std::optional<std::intptr_t> TrySendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam,
                                                std::intptr_t lparam) {
    return SendWithinLimit(window, message, wparam, lparam, Chars::Ansi);
}

void SendHostMessage(HostWindow window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    SendWithinLimit(window, message, wparam, lparam, Chars::Ansi);
}

std::optional<std::intptr_t> TrySendHostLengthQuery(HostWindow window, unsigned message, std::uintptr_t wparam) {
    return SendWithinLimit(window, message, wparam, 0, Chars::Wide);
}

std::optional<std::wstring> SendHostItemTextQuery(HostWindow box, unsigned message, std::uintptr_t index,
                                                  std::size_t capacity) {
    if (capacity == 0) return std::nullopt;
    std::vector<std::wstring> texts = SendHostItemTextQueries(box, message, {{index, capacity}});
    if (texts.empty()) return std::nullopt;
    return std::move(texts.front());
}

std::vector<std::wstring> SendHostItemTextQueries(HostWindow box, unsigned message,
                                                  const std::vector<ItemQuestion>& items) {
    if (box == 0 || items.empty()) return {};
    const HWND hwnd = ToHwnd(box);
    const DWORD thread = GetWindowThreadProcessId(hwnd, nullptr);
    if (thread == 0 || IsUnanswering(thread)) return {};
    const DWORD limit = SendLimitMs();
    std::shared_ptr<ItemTextsQuery> query;
    try {
        query = std::make_shared<ItemTextsQuery>(items);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (thread == GetCurrentThreadId()) {
        query->Run(hwnd, message, limit);
    } else {
        // The thread shares the query, so it may outlive this call and still
        // write into buffers of its own.
        if (!RunOnQueryThread([query, hwnd, message, limit] { query->Run(hwnd, message, limit); })) return {};
        // Waited for as long as each send limit brings another answer.
        for (std::size_t before = 0;;) {
            if (query->WaitForAsker(limit)) break;
            const std::size_t now = query->answered.load(std::memory_order_acquire);
            if (now == before) {
                MarkUnanswering(box, thread);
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

}  // namespace platform
