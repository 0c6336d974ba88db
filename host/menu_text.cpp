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

MenuTextSearch::MenuTextSearch(const std::wstring& wanted) : lowered_(text::LowerText(wanted)) {}

bool MenuTextSearch::FoundIn(const std::wstring& buffer) const {
    return text::LowerText(buffer).find(lowered_) != std::wstring::npos;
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
