#include "util/list_control.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/ansi.h"
#include "platform/host_message.h"
#include "util/window_text.h"

namespace util {
namespace {

using namespace platform::msg;

int CountOf(platform::HostWindow window, unsigned message) {
    return static_cast<int>(std::max<std::intptr_t>(platform::SendHostMessage(window, message), 0));
}

// LB_GETTEXT and CB_GETLBTEXT share one pattern: the length, then the text.
std::wstring ItemOf(platform::HostWindow window, unsigned length_message, unsigned text_message, int index) {
    if (index < 0) return {};
    const std::intptr_t n = platform::SendHostMessage(window, length_message, static_cast<std::uintptr_t>(index));
    if (n <= 0 || n > kMaxReadLength) return {};
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1, '\0');
    const std::intptr_t got =
        platform::SendHostMessageBuffer(window, text_message, static_cast<std::uintptr_t>(index), buffer.data());
    if (got <= 0) return {};
    return platform::FromAnsi(buffer.data(), static_cast<std::size_t>(std::min(got, n)));
}

void AddTo(platform::HostWindow window, unsigned message, const std::wstring& text) {
    const std::string ansi = platform::ToAnsi(text);
    platform::SendHostMessageText(window, message, 0, ansi.c_str());
}

}  // namespace

int ListBoxControl::Count() const { return CountOf(list_, kLbGetCount); }
std::wstring ListBoxControl::ItemText(int index) const { return ItemOf(list_, kLbGetTextLen, kLbGetText, index); }
void ListBoxControl::Add(const std::wstring& text) { AddTo(list_, kLbAddString, text); }

int ComboBoxControl::Count() const { return CountOf(combo_, kCbGetCount); }
std::wstring ComboBoxControl::ItemText(int index) const { return ItemOf(combo_, kCbGetLbTextLen, kCbGetLbText, index); }
void ComboBoxControl::Add(const std::wstring& text) { AddTo(combo_, kCbAddString, text); }
void ComboBoxControl::SetDisplayedText(const std::wstring& text) { platform::SendSetText(combo_, text); }

}  // namespace util
