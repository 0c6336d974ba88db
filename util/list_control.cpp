#include "util/list_control.h"

#include <algorithm>
#include <cstdint>

#include "platform/system/ansi.h"
#include "platform/host/message.h"
#include "util/window_text.h"

namespace util {
namespace {

using namespace platform::msg;

int CountOf(platform::HostWindow window, unsigned message) {
    return static_cast<int>(std::max<std::intptr_t>(platform::SendHostMessage(window, message), 0));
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

int ComboBoxControl::Count() const { return CountOf(combo_, kCbGetCount); }
std::wstring ComboBoxControl::ItemText(int index) const {
    return detail::ReadItemText(combo_, kCbGetLbTextLen, kCbGetLbText, index);
}
void ComboBoxControl::Add(const std::wstring& text) { AddTo(combo_, kCbAddString, text); }
void ComboBoxControl::SetDisplayedText(const std::wstring& text) { platform::SendSetText(combo_, text); }

}  // namespace util
