#include "util/window_text.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/system/ansi.h"
#include "platform/host/message.h"

namespace util {
namespace {

// LB_GETTEXT carries no buffer size: the list copies the whole item. Its
// buffer (in characters) is therefore never smaller than this, so an item
// that grew after its length was asked still fits unless it grew beyond all
// reason.
constexpr std::size_t kListBufferFloor = 64 * 1024;

int ClampLength(std::intptr_t reported) {
    if (reported <= 0) return 0;
    return static_cast<int>(std::min<std::intptr_t>(reported, kMaxReadLength));
}

// The shared pattern: a buffer of n zero bytes and its terminator, filled by
// `fill`, then converted whole, so the result has exactly n characters.
// `fill` says whether the window answered; one that did not reads as empty,
// as a window that is not there does.
template <typename Fill>
std::wstring ReadText(int n, Fill fill) {
    if (n <= 0) return {};
    std::vector<char> buffer;
    try {
        buffer.assign(static_cast<std::size_t>(n) + 1, '\0');
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (!fill(buffer.data())) return {};
    return platform::FromAnsi(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::wstring GetWindowCaption(HostWindow window) {
    const int n = ClampLength(platform::WindowTextLength(window));
    return ReadText(n, [&](char* buffer) {
        platform::CopyWindowText(window, buffer, n + 1);
        return true;
    });
}

std::wstring GetControlText(HostWindow window) {
    const int n = ClampLength(platform::TrySendHostLengthQuery(window, platform::msg::kGetTextLength).value_or(0));
    return ReadText(n, [&](char* buffer) {
        return platform::SendHostMessageBuffer(window, platform::msg::kGetText, static_cast<std::uintptr_t>(n) + 1, buffer)
            .has_value();
    });
}

std::wstring GetListItemText(HostWindow list) {
    return detail::ReadItemText(list, platform::msg::kLbGetTextLen, platform::msg::kLbGetText, 0);
}

std::wstring detail::ReadItemText(HostWindow box, unsigned length_message, unsigned text_message, int index) {
    if (index < 0) return {};
    const auto item = static_cast<std::uintptr_t>(index);
    // LB_ERR / CB_ERR (-1) when there is no such item.
    const std::intptr_t reported = platform::TrySendHostLengthQuery(box, length_message, item).value_or(0);
    // The text message carries no buffer size and copies the whole item, so
    // an item longer than the cap would not fit any buffer sized from it.
    if (reported > kMaxReadLength) return {};
    const int n = ClampLength(reported);
    if (n == 0) return {};
    // Characters the item's text left unwritten read as code 0, and an item
    // that grew in between is cut to its first length.
    const auto text = platform::SendHostItemTextQuery(box, text_message, item,
                                                      std::max(kListBufferFloor, static_cast<std::size_t>(n) + 1));
    if (!text) return {};
    return text->substr(0, static_cast<std::size_t>(n));
}

}  // namespace util
