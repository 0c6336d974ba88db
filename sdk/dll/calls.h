#pragma once
// The machinery under the DLL's exports: one call of a routine takes its
// arguments, runs the routine inside a guard (no exception crosses into the
// caller), hands the result back in the C manner and notes the call's status
// for zhLastStatus.
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/routines.h"
#include "util/util.h"

namespace sdk::dll {

enum Status : int { kDone = 0, kNothing = 1, kBadArgument = 2, kNoAnswer = 3, kFailed = 4 };

// Thrown while the arguments are taken; the routine does not run.
struct BadArgument {};

// The row of an export, by its name without W or A; found once per export.
const Routine& Row(const char* export_name);

// The calling thread's record of its last call.
void Begin(const Routine& row);
int LastStatus();
void SetStatus(int status);
int LastBadCharacter(int* position);
const std::wstring& LastText();

// Ends a call that ran: `empty` is whether it gave nothing (no effect to
// show, false, 0 or the empty text). A host routine that gave nothing asks
// the host whether it still answers. Returns the status.
int Finish(const Routine& row, Kind result, bool empty);
// Ends a call that threw: the status for what was thrown.
int Failed();

// Arguments. A text must fit the ANSI code page when the routine passes it
// to the host or the system; the first character that does not is noted.
std::wstring In(const wchar_t* text);
std::wstring In(const char* text);
inline std::uint32_t In(HWND window) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}
std::vector<unsigned> Keys(const int* keys, int count);

// A caller's list or text held in memory, for routines that read or fill a
// control of the caller's.
class MemoryList final : public util::ComboControl {
public:
    MemoryList() = default;
    explicit MemoryList(std::vector<std::wstring> items) : items_(std::move(items)) {}
    int Count() const override { return static_cast<int>(items_.size()); }
    std::wstring ItemText(int index) const override;
    void Add(const std::wstring& text) override { items_.push_back(text); }
    void SetDisplayedText(const std::wstring&) override {}
    std::vector<std::wstring>& items() { return items_; }

private:
    std::vector<std::wstring> items_;
};

class MemoryText final : public util::TextControl {
public:
    explicit MemoryText(std::wstring text = {}) : text_(std::move(text)) {}
    std::wstring Text() const override { return text_; }
    void SetText(const std::wstring& text) override { text_ = text; }

private:
    std::wstring text_;
};

// Lines joined by CR LF (a lone LF ends a line too); the empty text is no line.
std::vector<std::wstring> SplitLines(const std::wstring& text);
std::wstring JoinLines(const std::vector<std::wstring>& lines);

template <class CH>
MemoryList Lines(const CH* text) {
    return MemoryList(SplitLines(In(text)));
}

// A value a routine takes by reference, held for the length of the call.
template <class T>
struct Held {
    T value;
    template <class U>
    operator U&() {
        return value;
    }
};
inline Held<std::wstring> Mutable(std::wstring text) { return {std::move(text)}; }
inline Held<util::ComboBoxControl> Combo(HWND combo) { return {util::ComboBoxControl(In(combo))}; }
inline Held<util::ListBoxControl> ListBox(HWND list) { return {util::ListBoxControl(In(list))}; }

// The caller's progress window; with window 0 the progress goes nowhere.
class Progress {
public:
    explicit Progress(HWND window) : window_(In(window)), progress_(window_) {}
    operator util::ProgressWindow&() {
        if (window_ != 0) return progress_;
        return nowhere_;
    }

private:
    class Nowhere final : public util::ProgressWindow {
    public:
        std::wstring Caption() const override { return caption_; }
        void SetCaption(const std::wstring& caption) override { caption_ = caption; }

    private:
        std::wstring caption_;
    };
    std::uint32_t window_;
    util::WindowProgress progress_;
    Nowhere nowhere_;
};

// Runs fn with a list of the caller's in memory and gives its items.
template <class Fn>
std::vector<std::wstring> Items(Fn&& fn) {
    MemoryList list;
    fn(list);
    return std::move(list.items());
}
template <class Fn>
std::wstring TextOf(Fn&& fn) {
    MemoryText text;
    fn(text);
    return text.Text();
}

// Copies a text into the caller's buffer of `size` characters (bytes for the
// A form): at most size - 1 of them and a terminating zero, never half a
// character. Returns the length the whole text needs, without the zero.
int Deliver(wchar_t* buffer, int size, const std::wstring& text);
int Deliver(char* buffer, int size, const std::wstring& text);

inline std::wstring Whole(std::wstring&& text) { return std::move(text); }
inline std::wstring Whole(const std::vector<std::wstring>& items) { return JoinLines(items); }
void KeepLastText(std::wstring&& text);

// One call of each result kind.
template <class Fn>
int CallNone(const Routine& row, Fn&& fn) noexcept {
    Begin(row);
    try {
        fn();
    } catch (...) {
        Failed();
        return 0;
    }
    return Finish(row, Kind::None, true) == kDone ? 1 : 0;
}

template <class Fn>
int CallFlag(const Routine& row, Fn&& fn) noexcept {
    Begin(row);
    bool value = false;
    try {
        value = fn();
    } catch (...) {
        Failed();
        return 0;
    }
    Finish(row, Kind::Flag, !value);
    return value ? 1 : 0;
}

template <class Fn>
int CallNumber(const Routine& row, Fn&& fn) noexcept {
    Begin(row);
    long long value = 0;
    try {
        value = static_cast<long long>(fn());
    } catch (...) {
        Failed();
        return 0;
    }
    const int number = value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
    Finish(row, Kind::Number, number == 0);
    return number;
}

template <class Fn>
HWND CallWindow(const Routine& row, Fn&& fn) noexcept {
    Begin(row);
    std::uint32_t window = 0;
    try {
        window = fn();
    } catch (...) {
        Failed();
        return nullptr;
    }
    Finish(row, Kind::Window, window == 0);
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

template <class CH, class Fn>
int CallText(const Routine& row, CH* buffer, int size, Fn&& fn) noexcept {
    Begin(row);
    if (size < 0 || (size > 0 && buffer == nullptr)) {
        SetStatus(kBadArgument);
        return 0;
    }
    if (size > 0) buffer[0] = 0;
    try {
        std::wstring text = Whole(fn());
        Finish(row, Kind::Text, text.empty());
        const int length = Deliver(buffer, size, text);
        KeepLastText(std::move(text));
        return length;
    } catch (...) {
        Failed();
        return 0;
    }
}

}  // namespace sdk::dll
