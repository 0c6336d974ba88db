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
#include "cli/output.h"

namespace {

// Failures are silent: without a usable handle, or after a failed write, the text is dropped and
// the exit status stays the same.
void Write(DWORD which, const std::wstring& text) {
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode succeeds only on a console handle, which makes it the test for a console as
    // against a file or pipe.
    if (GetConsoleMode(handle, &mode)) {
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = cli::Utf8(text);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        // WriteFile may take less than it was offered, so the loop advances by `written`. Stopping
        // at 0 keeps it from running for ever.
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
    // UTF-8 holds every character, and WideCharToMultiByte rejects the used-default pointer for
    // that code page, so the loop below would report every text as unfit.
    if (GetACP() == CP_UTF8) return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A surrogate pair has to be converted as one piece, since neither half is a character by
        // itself.
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size();
        const int length = pair ? 2 : 1;
        char bytes[8];
        BOOL used_default = FALSE;
        // Without WC_NO_BEST_FIT_CHARS, Windows may put a similar character in place of one that
        // the code page lacks, and the loss would go unnoticed.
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

// The DLL is loaded only for Action::Call, so help, version and usage errors work without it.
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
    // The limits must be set before the routine is called to have effect on it. A refused limit
    // ends the run with status 2 and the routine is not called.
    if (invocation.wait_limit_ms && !library->SetWaitLimit(*invocation.wait_limit_ms)) {
        return Fail(2, L"the library did not take --wait-limit " + std::to_wstring(*invocation.wait_limit_ms));
    }
    if (invocation.send_limit_ms && !library->SetSendLimit(*invocation.send_limit_ms)) {
        return Fail(2, L"the library did not take --send-limit " + std::to_wstring(*invocation.send_limit_ms));
    }
    const auto outcome = library->Call(routine, invocation.arguments);
    if (!outcome) return Fail(4, L"zandorhost.dll has no export for " + verb);

    // The result and the error line go to separate streams, so a script can read the output even
    // when a message is written as well.
    Out(invocation.json ? cli::JsonOutput(routine, *outcome) : cli::PlainOutput(*outcome));
    const std::wstring error_line = cli::ErrorLine(routine, *outcome);
    if (!error_line.empty()) Write(STD_ERROR_HANDLE, L"zhost: " + error_line + L"\n");
    return cli::ExitStatus(routine, *outcome);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<std::wstring> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    return Run(words);
}
