#include "host/menu_text.h"

#include <algorithm>

#include "text/case.h"

namespace host {
namespace {

constexpr unsigned kUp = 0x26, kRight = 0x27, kDown = 0x28, kReturn = 0x0D;

}  // namespace

std::wstring MenuTextBuffer(const std::wstring& item) {
    std::wstring buffer(kMenuTextBufferLength, L' ');
    const std::size_t n = std::min<std::size_t>(item.size(), kMenuTextBufferLength - 1);
    buffer.replace(0, n, item, 0, n);
    buffer[n] = L'\0';
    return buffer;
}

MenuTextSearch::MenuTextSearch(const std::wstring& wanted) : lowered_(text::LowerText(wanted)) {
    std::wstring first(256, L'\0');
    for (std::size_t c = 0; c < first.size(); ++c) first[c] = static_cast<wchar_t>(c);
    first_lowered_ = text::LowerText(first);
}

wchar_t MenuTextSearch::Lower(wchar_t c) const {
    const auto code = static_cast<std::size_t>(c);
    if (code < first_lowered_.size()) return first_lowered_[code];
    return text::LowerText(std::wstring(1, c))[0];
}

bool MenuTextSearch::FoundIn(const std::wstring& buffer) {
    // Blanks lower to themselves: the filler after an item's text is copied
    // as it is, and only what comes before it is lowered.
    scratch_.assign(buffer);
    std::size_t end = buffer.size();
    while (end > 0 && buffer[end - 1] == L' ') --end;
    for (std::size_t i = 0; i < end; ++i) scratch_[i] = Lower(buffer[i]);
    return scratch_.find(lowered_) != std::wstring::npos;
}

namespace picks {

const ToolbarPick& Down4() {
    static const ToolbarPick pick{3, {kDown, kDown, kDown, kDown, kReturn}};
    return pick;
}
const ToolbarPick& Down5() {
    static const ToolbarPick pick{3, {kDown, kDown, kDown, kDown, kDown, kReturn}};
    return pick;
}
const ToolbarPick& UpRight() {
    static const ToolbarPick pick{3, {kUp, kRight, kReturn}};
    return pick;
}
const ToolbarPick& Down2() {
    static const ToolbarPick pick{3, {kDown, kDown, kReturn}};
    return pick;
}
const ToolbarPick& MemberProfile() {
    static const ToolbarPick pick{10, {kUp, kUp, kReturn}};
    return pick;
}
const ToolbarPick& Preferences() {
    static const ToolbarPick pick{6, {kDown, kDown, kDown, kReturn}};
    return pick;
}

}  // namespace picks
}  // namespace host
