// zhost: the host library's routines from a command line or a script.
// Arguments are read as UTF-16 (wmain); output is UTF-8 without a byte
// order mark, lines ending in LF (UTF-16 through the console's own call when
// writing to a console).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/dll_call.h"

namespace {

void Write(DWORD which, const std::wstring& text) {
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = cli::Utf8(text);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0) return;
        done += written;
    }
}

void Out(const std::wstring& text) { Write(STD_OUTPUT_HANDLE, text); }

int Fail(int status, const std::wstring& message) {
    Write(STD_ERROR_HANDLE, L"zhost: " + message + L"\n");
    return status;
}

// Whether the ANSI code page holds every character of `text`; the first
// that it does not, in `bad`.
bool FitsCodePage(const std::wstring& text, wchar_t& bad) {
    if (GetACP() == CP_UTF8) return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
        const int length = pair ? 2 : 1;
        char bytes[8];
        BOOL used_default = FALSE;
        const int made = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &text[i], length, bytes, sizeof bytes,
                                             nullptr, &used_default);
        if (made <= 0 || used_default) {
            bad = text[i];
            return false;
        }
        if (pair) ++i;
    }
    return true;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::wstring JsonString(const std::wstring& text) {
    std::wstring out = L"\"";
    for (const wchar_t c : text) {
        switch (c) {
        case L'"': out += L"\\\""; break;
        case L'\\': out += L"\\\\"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        default:
            if (c < 0x20) {
                wchar_t code[8];
                std::swprintf(code, 8, L"\\u%04x", static_cast<unsigned>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out + L"\"";
}

const wchar_t* StatusName(cli::Status status) {
    switch (status) {
    case cli::Status::Done: return L"done";
    case cli::Status::NotFound: return L"not found";
    case cli::Status::BadArgument: return L"bad argument";
    case cli::Status::NoAnswer: return L"no answer";
    case cli::Status::Failed: return L"failed";
    }
    return L"failed";
}

std::wstring Json(const sdk::Routine& routine, const cli::Outcome& outcome) {
    std::wstring result;
    switch (outcome.kind) {
    case sdk::Kind::Text: result = JsonString(outcome.text); break;
    case sdk::Kind::Texts: {
        result = L"[";
        bool first = true;
        for (const auto& line : Lines(outcome.text)) {
            result += (first ? L"" : L",") + JsonString(line);
            first = false;
        }
        result += L"]";
        break;
    }
    case sdk::Kind::Number: result = std::to_wstring(outcome.number); break;
    case sdk::Kind::Flag: result = outcome.number ? L"true" : L"false"; break;
    case sdk::Kind::Window: result = std::to_wstring(outcome.window); break;
    default: result = L"null"; break;
    }
    return L"{\"verb\":" + JsonString(cli::Widen(routine.verb)) + L",\"status\":" +
           JsonString(StatusName(outcome.status)) + L",\"result\":" + result + L"}\n";
}

std::wstring Plain(const cli::Outcome& outcome) {
    switch (outcome.kind) {
    case sdk::Kind::Text: return outcome.text.empty() && outcome.status != cli::Status::Done
                                     ? L""
                                     : [&] {
                                           std::wstring out;
                                           for (const auto& line : Lines(outcome.text)) out += line + L"\n";
                                           return out.empty() ? std::wstring(L"\n") : out;
                                       }();
    case sdk::Kind::Texts: {
        std::wstring out;
        for (const auto& line : Lines(outcome.text)) out += line + L"\n";
        return out;
    }
    case sdk::Kind::Number: return std::to_wstring(outcome.number) + L"\n";
    case sdk::Kind::Flag: return outcome.number ? L"true\n" : L"false\n";
    case sdk::Kind::Window: {
        if (outcome.window == 0) return L"";
        wchar_t handle[16];
        std::swprintf(handle, 16, L"0x%x\n", static_cast<unsigned>(outcome.window));
        return handle;
    }
    default: return L"";
    }
}

int Run(const std::vector<std::wstring>& words) {
    const auto parsed = cli::ParseCommandLine(words, FitsCodePage);
    if (parsed.error) return Fail(2, parsed.error->message);
    const auto& invocation = *parsed.invocation;
    switch (invocation.action) {
    case cli::Invocation::Action::Help: Out(cli::Usage()); return 0;
    case cli::Invocation::Action::HelpVerb: Out(cli::VerbHelp(*invocation.routine)); return 0;
    case cli::Invocation::Action::Version: Out(L"zhost " + cli::Widen(ZANDOR_VERSION) + L"\n"); return 0;
    case cli::Invocation::Action::Call: break;
    }
    const auto& routine = *invocation.routine;
    const std::wstring verb = cli::Widen(routine.verb);

    std::wstring error;
    const auto library = cli::Library::Load(error);
    if (!library) return Fail(4, error);
    if (invocation.wait_limit_ms && !library->SetWaitLimit(*invocation.wait_limit_ms)) {
        return Fail(2, L"the library did not take --wait-limit " + std::to_wstring(*invocation.wait_limit_ms));
    }
    if (invocation.send_limit_ms && !library->SetSendLimit(*invocation.send_limit_ms)) {
        return Fail(2, L"the library did not take --send-limit " + std::to_wstring(*invocation.send_limit_ms));
    }
    const auto outcome = library->Call(routine, invocation.arguments);
    if (!outcome) return Fail(4, L"zandorhost.dll has no export for " + verb);

    Out(invocation.json ? Json(routine, *outcome) : Plain(*outcome));
    switch (outcome->status) {
    case cli::Status::Done:
        if (routine.result == sdk::Kind::Flag && outcome->number == 0) return 1;
        if (routine.result == sdk::Kind::Window && outcome->window == 0) return 1;
        return 0;
    case cli::Status::NotFound:
        if (routine.result == sdk::Kind::Flag) return 1;  // plain false: the output says it
        if (routine.reach == sdk::Reach::Memory) return Fail(1, verb + L": the result is empty");
        if (routine.reach == sdk::Reach::System) return Fail(1, verb + L": nothing found");
        return Fail(1, verb + L": nothing found (no host, or the window it needs is not open)");
    case cli::Status::BadArgument: {
        wchar_t code[16] = L"";
        if (outcome->bad_character) std::swprintf(code, 16, L" U+%04X", outcome->bad_character);
        return Fail(2, verb + L": the library refused an argument" +
                           (outcome->bad_character ? L": the host's code page cannot hold" + std::wstring(code)
                                                   : std::wstring()));
    }
    case cli::Status::NoAnswer: return Fail(3, verb + L": the host did not answer within the limits");
    case cli::Status::Failed: break;
    }
    return Fail(4, verb + L": the library failed");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    return Run(words);
}
