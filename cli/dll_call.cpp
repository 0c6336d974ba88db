/*
 * Loads the DLL, finds its exports by name at run time and calls them with the arguments flattened
 * into machine words. Library::Call turns the values into words, makes the call and then asks
 * zhLastStatus how it went; a long text result is fetched with a further call. A Library holds
 * just the module handle and nothing here unloads the DLL, so copies of it can share the handle.
 */
#include "cli/dll_call.h"

#include <windows.h>

#include <algorithm>

namespace cli {
namespace {

// Every argument of the C interface is a 32-bit integer, a pointer or a
// window handle, each one machine word (stack slot or register) wide on
// both widths; __stdcall makes the callee pop exactly its own words on
// i686, so the call is made with exactly as many as it declares.
using Word = std::intptr_t;

// The result comes back as a full word. Where the routine returns a 32-bit integer the caller must
// narrow it, because on 64-bit Windows the upper half of the register is not defined for such a
// result.
Word CallWords(void* function, const std::vector<Word>& w) {
    switch (w.size()) {
    case 0: return reinterpret_cast<Word(WINAPI*)()>(function)();
    case 1: return reinterpret_cast<Word(WINAPI*)(Word)>(function)(w[0]);
    case 2: return reinterpret_cast<Word(WINAPI*)(Word, Word)>(function)(w[0], w[1]);
    case 3: return reinterpret_cast<Word(WINAPI*)(Word, Word, Word)>(function)(w[0], w[1], w[2]);
    case 4: return reinterpret_cast<Word(WINAPI*)(Word, Word, Word, Word)>(function)(w[0], w[1], w[2], w[3]);
    case 5:
        return reinterpret_cast<Word(WINAPI*)(Word, Word, Word, Word, Word)>(function)(w[0], w[1], w[2], w[3], w[4]);
    case 6:
        return reinterpret_cast<Word(WINAPI*)(Word, Word, Word, Word, Word, Word)>(function)(w[0], w[1], w[2], w[3],
                                                                                          w[4], w[5]);
    case 7:
        return reinterpret_cast<Word(WINAPI*)(Word, Word, Word, Word, Word, Word, Word)>(function)(
            w[0], w[1], w[2], w[3], w[4], w[5], w[6]);
    case 8:
        return reinterpret_cast<Word(WINAPI*)(Word, Word, Word, Word, Word, Word, Word, Word)>(function)(
            w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    // Nothing is called for more than eight words. A routine that needs more, counting two for a
    // list of numbers and two for a text buffer, needs its own case above.
    default: return 0;
    }
}

}  // namespace

std::optional<Library> Library::Load(std::wstring& error, const std::wstring& path_given) {
    wchar_t path[MAX_PATH * 2];
    // 0 means failure and a length equal to the buffer size means the path was cut off. In both
    // cases the bare file name is kept and Windows searches for it in its usual order.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    std::wstring dll = L"zandorhost.dll";
    if (!path_given.empty()) {
        dll = path_given;
    } else if (length > 0 && length < MAX_PATH * 2) {
        std::wstring own(path, length);
        const auto slash = own.find_last_of(L"\\/");
        if (slash != std::wstring::npos) dll = own.substr(0, slash + 1) + dll;
    }
    HMODULE module = LoadLibraryW(dll.c_str());
    if (!module) {
        error = L"cannot load " + dll + L" (error " + std::to_wstring(GetLastError()) + L")";
        return std::nullopt;
    }
    Library library;
    library.module_ = reinterpret_cast<void*>(module);
    return library;
}

// Null when the DLL has no export of that name; callers test this before they pass the address to
// CallWords.
void* Library::Find(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module_), name));
}

// False both when the export is absent and when the library returns 0 for the value.
bool Library::SetWaitLimit(std::int32_t ms) const {
    void* set = Find("zhSetWaitLimit");
    return set && static_cast<std::int32_t>(CallWords(set, {static_cast<Word>(ms)})) != 0;
}

bool Library::SetSendLimit(std::int32_t ms) const {
    void* set = Find("zhSetSendLimit");
    return set && static_cast<std::int32_t>(CallWords(set, {static_cast<Word>(ms)})) != 0;
}

// Relies on `arguments` matching the routine's table entry in number, order and kind, as
// ParseCommandLine leaves them; nothing is checked again here.
std::optional<Outcome> Library::Call(const sdk::Routine& routine, const std::vector<Value>& arguments) const {
    std::string name = routine.export_name;
    if (sdk::HasText(routine)) name += "W";
    void* function = Find(name.c_str());
    void* last_status = Find("zhLastStatus");
    // Both addresses are needed before anything is called, so that the routine does not act and
    // then leave its status unreadable.
    if (!function || !last_status) return std::nullopt;

    std::vector<Word> words;
    // The words hold raw pointers into the texts and number lists, so the loop must take each
    // value by reference, and `arguments` must outlive the call.
    for (const auto& value : arguments) {
        switch (value.kind) {
        case sdk::Kind::Text:
        case sdk::Kind::Texts: words.push_back(reinterpret_cast<Word>(value.text.c_str())); break;
        case sdk::Kind::Number:
        case sdk::Kind::Flag: words.push_back(static_cast<Word>(value.number)); break;
        // Handles are 32-bit values, sign-extended where pointers are wider.
        case sdk::Kind::Window: words.push_back(static_cast<Word>(static_cast<std::int32_t>(value.window))); break;
        // A list takes two words, its address and its count, so there can be more words than
        // arguments.
        case sdk::Kind::Numbers:
            words.push_back(reinterpret_cast<Word>(value.numbers.data()));
            words.push_back(static_cast<Word>(value.numbers.size()));
            break;
        case sdk::Kind::None: break;
        }
    }

    Outcome outcome;
    outcome.kind = routine.result;
    const bool text_result = routine.result == sdk::Kind::Text || routine.result == sdk::Kind::Texts;
    if (text_result) {
        // A text longer than the first buffer is asked for again through
        // zhLastResultW, which gives the same text without calling the
        // routine (and so acting on the host) twice.
        std::vector<wchar_t> buffer(4096);
        // The buffer and its size in characters, not bytes, go last.
        words.push_back(reinterpret_cast<Word>(buffer.data()));
        words.push_back(static_cast<Word>(buffer.size()));
        auto needed = static_cast<std::int32_t>(CallWords(function, words));
        // Read straight after the routine, before zhLastResultW is called, so that it is the
        // routine's own status.
        outcome.status = static_cast<Status>(static_cast<std::int32_t>(CallWords(last_status, {})));
        void* last_result = Find("zhLastResultW");
        // `needed` leaves out the terminator: 4095 characters still fit the first buffer, 4096 do
        // not. For 5000 the new buffer has 5001 places.
        if (needed >= static_cast<std::int32_t>(buffer.size()) && last_result) {
            buffer.assign(static_cast<std::size_t>(needed) + 1, L'\0');
            needed = static_cast<std::int32_t>(
                CallWords(last_result, {reinterpret_cast<Word>(buffer.data()), static_cast<Word>(buffer.size())}));
        }
        // Zero or a negative count leaves the text empty. The cap keeps the copy inside the
        // buffer: without zhLastResultW, a longer text ends after 4095 characters.
        if (needed > 0) {
            outcome.text.assign(buffer.data(), std::min(static_cast<std::size_t>(needed), buffer.size() - 1));
        }
    } else {
        const Word result = CallWords(function, words);
        outcome.status = static_cast<Status>(static_cast<std::int32_t>(CallWords(last_status, {})));
        if (routine.result == sdk::Kind::Window) {
            // Keeps the low 32 bits, which drops the sign extension of a handle on 64-bit Windows.
            outcome.window = static_cast<std::uint32_t>(static_cast<std::uintptr_t>(result));
        } else if (routine.result == sdk::Kind::Number || routine.result == sdk::Kind::Flag) {
            outcome.number = static_cast<std::int32_t>(result);
        }
    }
    // Asked only for this status. ErrorLine names the character when it is not zero and otherwise
    // reports a refused argument.
    if (outcome.status == Status::BadArgument) {
        if (void* bad = Find("zhLastBadCharacter")) {
            outcome.bad_character = static_cast<std::uint32_t>(CallWords(bad, {0}));
        }
    }
    return outcome;
}

}  // namespace cli
