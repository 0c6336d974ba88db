#include "windows/lies.h"

#include <algorithm>
#include <map>
#include <string>

#include "windows/watch.h"
#include "windows/window_paths.h"

namespace standin {
namespace {

constexpr const char* kLyingProp = "standin.lying";
constexpr wchar_t kFiller = L'#';

std::vector<Lie> g_lies;

// One lying window: the procedure it had, its lie, and for an overlong list
// what each item has grown by and the length last said for it.
struct LyingWindow {
    WNDPROC previous;
    Lie lie;
    std::map<WPARAM, long long> grown;
    std::map<WPARAM, long long> lastSaid;
    bool telling = true;
};

LyingWindow* LyingWindowOf(HWND hwnd) { return static_cast<LyingWindow*>(GetPropA(hwnd, kLyingProp)); }

struct ItemMessages {
    UINT length, text;
};

// The item messages of a list or a combo box, by either of them.
std::optional<ItemMessages> ItemMessagesOf(UINT msg) {
    if (msg == LB_GETTEXTLEN || msg == LB_GETTEXT) return ItemMessages{LB_GETTEXTLEN, LB_GETTEXT};
    if (msg == CB_GETLBTEXTLEN || msg == CB_GETLBTEXT) return ItemMessages{CB_GETLBTEXTLEN, CB_GETLBTEXT};
    return std::nullopt;
}

// The item's true text, from the window's own procedure.
std::optional<std::wstring> TrueItemText(HWND hwnd, const LyingWindow& lying, ItemMessages item, WPARAM index) {
    const LRESULT length = CallWindowProcW(lying.previous, hwnd, item.length, index, 0);
    if (length < 0) return std::nullopt;
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = CallWindowProcW(lying.previous, hwnd, item.text, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(got, 0, length)));
    return text;
}

// Writes at most `most` characters of the text and its terminator.
LRESULT WriteItem(const std::wstring& text, long long most, LPARAM buffer) {
    const size_t n = std::min(text.size(), static_cast<size_t>(std::max(most, 0LL)));
    auto* out = reinterpret_cast<wchar_t*>(buffer);
    std::copy_n(text.begin(), n, out);
    out[n] = L'\0';
    return static_cast<LRESULT>(n);
}

LRESULT AnswerLength(HWND hwnd, LyingWindow& lying, ItemMessages item, WPARAM index) {
    if (lying.lie.kind == Lie::Kind::Length) return static_cast<LRESULT>(lying.lie.value);
    const auto text = TrueItemText(hwnd, lying, item, index);
    if (!text) return LB_ERR;
    const long long said = static_cast<long long>(text->size()) + lying.grown[index];
    lying.lastSaid[index] = said;
    return static_cast<LRESULT>(said);
}

// Never longer than the length said last: that is what sized the buffer,
// Wine's own in this process included. An overlong item grows once read, not
// when its length is asked: Wine asks a length more than once for one ANSI
// question and trusts the answers to agree.
LRESULT AnswerText(HWND hwnd, LyingWindow& lying, ItemMessages item, WPARAM index, LPARAM buffer) {
    if (!buffer) return LB_ERR;
    auto text = TrueItemText(hwnd, lying, item, index);
    if (!text) return LB_ERR;
    if (lying.lie.kind == Lie::Kind::Length) {
        if (lying.lie.value < 0) return LB_ERR;
        return WriteItem(*text, lying.lie.value, buffer);
    }
    const long long base = static_cast<long long>(text->size());
    long long& grown = lying.grown[index];
    const auto said = lying.lastSaid.find(index);
    const long long most = said != lying.lastSaid.end() ? said->second : base + grown;
    text->append(static_cast<size_t>(grown), kFiller);
    grown = std::min(grown + lying.lie.value, kLongestLyingItem - base);
    return WriteItem(*text, most, buffer);
}

LRESULT Answer(HWND hwnd, LyingWindow& lying, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_GETTEXTLENGTH || msg == LB_GETCOUNT) return static_cast<LRESULT>(lying.lie.value);
    const ItemMessages item = *ItemMessagesOf(msg);
    return msg == item.length ? AnswerLength(hwnd, lying, item, wp) : AnswerText(hwnd, lying, item, wp, lp);
}

bool Lies(const LyingWindow& lying, UINT msg) {
    if (!lying.telling) return false;
    if (lying.lie.kind == Lie::Kind::Count) return msg == LB_GETCOUNT;
    if (msg == WM_GETTEXTLENGTH) return lying.lie.kind == Lie::Kind::Length;
    return ItemMessagesOf(msg).has_value();
}

LRESULT CALLBACK LyingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    LyingWindow* lying = LyingWindowOf(hwnd);
    if (!lying) return DefWindowProcW(hwnd, msg, wp, lp);
    const WNDPROC previous = lying->previous;
    if (msg == WM_NCDESTROY) {
        RemovePropA(hwnd, kLyingProp);
        delete lying;
        return CallWindowProcW(previous, hwnd, msg, wp, lp);
    }
    if (!Lies(*lying, msg)) return CallWindowProcW(previous, hwnd, msg, wp, lp);
    // Our own questions get the truth; another program's, Wine's sizing of
    // its buffers among them, get the lie.
    return Watch(hwnd, msg, wp, lp, true, [&](Origin origin) {
        return origin == Origin::Inside ? CallWindowProcW(previous, hwnd, msg, wp, lp)
                                        : Answer(hwnd, *lying, msg, wp, lp);
    });
}

void StartLying(HWND hwnd, const Lie& lie) {
    if (LyingWindowOf(hwnd)) return;
    auto* lying = new LyingWindow{reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)), lie, {}, {}};
    SetPropA(hwnd, kLyingProp, lying);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LyingProc));
}

BOOL CALLBACK ApplyLiesTo(HWND hwnd, LPARAM) {
    const auto path = PathOf(hwnd);
    if (!path) return TRUE;
    for (const Lie& lie : g_lies) {
        if (SameWindow(lie.window, *path)) StartLying(hwnd, lie);
    }
    return TRUE;
}

}  // namespace

void SetUpLies(const std::vector<Lie>& lies) { g_lies = lies; }

void LieFor(HWND hwnd, const Lie& lie) {
    StartLying(hwnd, lie);
    LyingWindow* lying = LyingWindowOf(hwnd);
    if (!lying) return;
    lying->lie = lie;
    lying->grown.clear();
    lying->lastSaid.clear();
    lying->telling = true;
}

void StopLying(HWND hwnd) {
    if (LyingWindow* lying = LyingWindowOf(hwnd)) lying->telling = false;
}

void ApplyLies(HWND root) {
    if (g_lies.empty()) return;
    ApplyLiesTo(root, 0);
    EnumChildWindows(root, ApplyLiesTo, 0);
}

}  // namespace standin
