#include "sdk/dll/calls.h"

#include <algorithm>
#include <chrono>
#include <new>

#include "host/classes.h"
#include "platform/host/message.h"
#include "platform/system/ansi.h"

namespace sdk::dll {
namespace {

struct Record {
    const Routine* row = nullptr;
    int status = kDone;
    int bad_character = 0;
    int bad_position = 0;
    std::wstring text;
};

thread_local Record t_record;

// The calling thread's record. A thread_local read here goes through the
// emulated TLS of the runtime (some 40 ns a read under Wine); the system's
// own slot costs a few.
Record& Last() {
    static const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) return t_record;
    auto* record = static_cast<Record*>(TlsGetValue(slot));
    if (record == nullptr) {
        record = &t_record;
        TlsSetValue(slot, record);
    }
    return *record;
}

// A row for an export the table lacks (a test fails on it); it reaches
// nothing, so no check or ping is made for it.
const Routine kUnknown = {"", Topic::Text, Reach::Memory, "", "", {}, Kind::None, "", "", ""};

// Whether the host's frame still answers, within the send limit.
int HostStatus(bool answer_is_done) {
    const HWND frame = FindWindowA(host::cls::kFrame, nullptr);
    if (frame == nullptr) return kNothing;
    const auto limit = std::clamp<long long>(platform::SendLimit().count(), 1, 60'000);
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, static_cast<UINT>(limit),
                            &answer) == 0)
        return kNoAnswer;
    return answer_is_done ? kDone : kNothing;
}

// The first character of `text` the ANSI code page cannot hold, by code
// point and 1-based place, counting a surrogate pair as one character.
bool FindUnfitCharacter(const std::wstring& text, int* code_point, int* position) {
    if (GetACP() == CP_UTF8) return false;  // every character fits; and the check below is refused for it
    auto fits = [](const wchar_t* chars, int count) {
        BOOL used_default = FALSE;
        char bytes[8];
        const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, chars, count, bytes, sizeof bytes, nullptr,
                                          &used_default);
        return n > 0 && !used_default;
    };
    BOOL used_default = FALSE;
    const int whole = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, &used_default);
    if (whole > 0 && !used_default) return false;
    int place = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ++place;
        const bool pair = IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]);
        const int count = pair ? 2 : 1;
        if (!fits(&text[i], count)) {
            *code_point = pair ? 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00) : text[i];
            *position = place;
            return true;
        }
        if (pair) ++i;
    }
    return false;
}

}  // namespace

const Routine& Row(const char* export_name) {
    const Routine* row = FindRoutineByExport(export_name);
    return row != nullptr ? *row : kUnknown;
}

void Begin(const Routine& row) {
    Record& last = Last();
    last.row = &row;
    last.status = kDone;
    last.bad_character = 0;
    last.bad_position = 0;
}

int LastStatus() { return Last().status; }
void SetStatus(int status) { Last().status = status; }

int LastBadCharacter(int* position) {
    const Record& last = Last();
    if (position != nullptr) *position = last.bad_position;
    return last.bad_character;
}

const std::wstring& LastText() { return Last().text; }
void KeepLastText(std::wstring&& text) { Last().text = std::move(text); }

int Finish(const Routine& row, Kind result, bool empty) {
    int status = kDone;
    if (empty) {
        if (row.reach == Reach::Host)
            status = HostStatus(result == Kind::None || result == Kind::Number);
        else if (result != Kind::None && result != Kind::Number)
            status = kNothing;
    }
    Last().status = status;
    return status;
}

int Failed() {
    int status = kFailed;
    try {
        throw;
    } catch (const BadArgument&) {
        status = kBadArgument;
    } catch (...) {
    }
    Last().status = status;
    return status;
}

std::wstring In(const wchar_t* text) {
    if (text == nullptr) throw BadArgument{};
    std::wstring taken(text);
    Record& last = Last();
    if (last.row != nullptr && last.row->reach != Reach::Memory &&
        FindUnfitCharacter(taken, &last.bad_character, &last.bad_position))
        throw BadArgument{};
    return taken;
}

std::wstring In(const char* text) {
    if (text == nullptr) throw BadArgument{};
    return platform::FromAnsi(text, std::char_traits<char>::length(text));
}

std::vector<unsigned> Keys(const int* keys, int count) {
    // A virtual-key code is 1 to 254; a longer list than this is no menu path.
    constexpr int kMostKeys = 256;
    if (count < 0 || count > kMostKeys || (count > 0 && keys == nullptr)) throw BadArgument{};
    std::vector<unsigned> taken;
    for (int i = 0; i < count; ++i) {
        if (keys[i] < 1 || keys[i] > 254) throw BadArgument{};
        taken.push_back(static_cast<unsigned>(keys[i]));
    }
    return taken;
}

std::wstring MemoryList::ItemText(int index) const {
    if (index < 0 || index >= Count()) return {};
    return items_[static_cast<std::size_t>(index)];
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find(L'\n', start);
        std::size_t end = lf == std::wstring::npos ? text.size() : lf;
        if (end > start && text[end - 1] == L'\r') --end;
        lines.push_back(text.substr(start, end - start));
        if (lf == std::wstring::npos) break;
        start = lf + 1;
    }
    return lines;
}

std::wstring JoinLines(const std::vector<std::wstring>& lines) {
    std::wstring joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += L"\r\n";
        joined += lines[i];
    }
    return joined;
}

int Deliver(wchar_t* buffer, int size, const std::wstring& text) {
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT32_MAX - 1));
    if (size > 0) {
        int n = std::min(length, size - 1);
        if (n < length && n > 0 && IS_HIGH_SURROGATE(text[static_cast<std::size_t>(n) - 1])) --n;
        std::copy_n(text.data(), n, buffer);
        buffer[n] = 0;
    }
    return length;
}

int Deliver(char* buffer, int size, const std::wstring& text) {
    const std::string bytes = platform::ToAnsi(text);
    const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX - 1));
    if (size > 0) {
        // Whole characters only: in a double-byte code page a lead byte
        // never ends the copy without its trail byte.
        int n = 0;
        while (n < length) {
            const int step = IsDBCSLeadByte(static_cast<BYTE>(bytes[static_cast<std::size_t>(n)])) ? 2 : 1;
            if (n + step > size - 1) break;
            n += step;
        }
        n = std::min(n, length);
        std::copy_n(bytes.data(), n, buffer);
        buffer[n] = 0;
    }
    return length;
}

}  // namespace sdk::dll
