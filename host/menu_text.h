#pragma once
// What the host's menus and toolbar popups are searched and steered with:
// plain data and text, no windows.
#include <string>
#include <vector>

namespace host {

// An item's text is read into a buffer of this many blanks; the text and its
// terminating NUL cover the start, so at most kMenuTextBufferLength - 1
// characters of the item count, and the blanks after them count too.
inline constexpr int kMenuTextBufferLength = 100;

// The buffer as an item of text `item` leaves it: the text (cut to 99
// characters), a NUL, then blanks to the full length.
std::wstring MenuTextBuffer(const std::wstring& item);

// A search for `wanted` in item buffers, both lower-cased: so the empty text
// is in every buffer, blanks match the filler after an item's text, and
// ampersands count as the characters they are. Lower-casing maps character
// by character, so the mapping of the first 256 characters is worked out
// once for the whole search rather than for every item.
class MenuTextSearch {
public:
    explicit MenuTextSearch(const std::wstring& wanted);
    bool FoundIn(const std::wstring& buffer);

private:
    wchar_t Lower(wchar_t c) const;

    std::wstring lowered_;
    std::wstring first_lowered_;  // character c lowered, for c below 256
    std::wstring scratch_;        // the buffer lowered, kept for its room
};

// A toolbar popup pick: the icon clicked (1-based, in z-order) and the
// virtual keys then posted to the popup, in order.
struct ToolbarPick {
    int icon;
    std::vector<unsigned> keys;
};

namespace picks {
// Icon 3 with DOWN four times; five times; UP and RIGHT; twice; each then
// RETURN.
const ToolbarPick& Down4();
const ToolbarPick& Down5();
const ToolbarPick& UpRight();
const ToolbarPick& Down2();
// The popups that open the member profile request (icon 10: UP, UP,
// RETURN) and the preferences (icon 6: DOWN three times, RETURN).
const ToolbarPick& MemberProfile();
const ToolbarPick& Preferences();
}  // namespace picks

// The pointer is moved out of the popup's way to the screen's size counted
// in twips (15 to a pixel at the standard density): beyond the screen, so it
// comes to rest in the bottom-right corner.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace host
