#include "util/list_control.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/system/ansi.h"
#include "platform/host/message.h"
#include "util/window_text.h"

namespace util {
namespace {

using namespace platform::msg;

int CountOf(platform::HostWindow window, unsigned message) {
    return static_cast<int>(std::max<std::intptr_t>(platform::TrySendHostMessage(window, message).value_or(0), 0));
}

std::optional<int> TryCountOf(platform::HostWindow window, unsigned message) {
    const auto count = platform::TrySendHostMessage(window, message);
    if (!count) return std::nullopt;
    return static_cast<int>(std::max<std::intptr_t>(*count, 0));
}

// An item as ItemText reads it, told apart from one that could not be read:
// a box that did not answer, or an item longer than a read may take. An
// index outside the box reads as empty, as ItemText has it.
std::optional<std::wstring> TryReadItem(platform::HostWindow box, unsigned length_message, unsigned text_message,
                                        int index) {
    if (index < 0) return std::wstring();
    const auto item = static_cast<std::uintptr_t>(index);
    const auto reported = platform::TrySendHostLengthQuery(box, length_message, item);
    if (!reported || *reported > kMaxReadLength) return std::nullopt;
    if (*reported <= 0) return std::wstring();
    const auto n = static_cast<std::size_t>(*reported);
    // The text message carries no size: room for an item that grew a little
    // since its length was asked.
    const auto text = platform::SendHostItemTextQuery(box, text_message, item, std::max<std::size_t>(n + 1, 64 * 1024));
    if (!text) return std::nullopt;
    return text->substr(0, n);
}

void AddTo(platform::HostWindow window, unsigned message, const std::wstring& text) {
    const std::string ansi = platform::ToAnsi(text);
    platform::SendHostMessageText(window, message, 0, ansi.c_str());
}

}  // namespace

int ListBoxControl::Count() const { return CountOf(list_, kLbGetCount); }
std::wstring ListBoxControl::ItemText(int index) const {
    return detail::ReadItemText(list_, kLbGetTextLen, kLbGetText, index);
}
void ListBoxControl::Add(const std::wstring& text) { AddTo(list_, kLbAddString, text); }
std::optional<int> ListBoxControl::TryCount() const { return TryCountOf(list_, kLbGetCount); }
std::optional<std::wstring> ListBoxControl::TryItemText(int index) const {
    return TryReadItem(list_, kLbGetTextLen, kLbGetText, index);
}

int ComboBoxControl::Count() const { return CountOf(combo_, kCbGetCount); }
std::wstring ComboBoxControl::ItemText(int index) const {
    return detail::ReadItemText(combo_, kCbGetLbTextLen, kCbGetLbText, index);
}
void ComboBoxControl::Add(const std::wstring& text) { AddTo(combo_, kCbAddString, text); }
std::optional<int> ComboBoxControl::TryCount() const { return TryCountOf(combo_, kCbGetCount); }
std::optional<std::wstring> ComboBoxControl::TryItemText(int index) const {
    return TryReadItem(combo_, kCbGetLbTextLen, kCbGetLbText, index);
}
void ComboBoxControl::SetDisplayedText(const std::wstring& text) { platform::SendSetText(combo_, text); }

}  // namespace util
