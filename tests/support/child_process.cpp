/*
 * Builds a Windows command line from a path and separate arguments, starts the process, and holds
 * its handle until the owner is reset, assigned over or destroyed. Start composes the line with
 * ToWindowsPath and QuoteArgument; the exit queries then wait on that one handle. A null handle
 * means there is no process, and the queries and Kill accept that state.
 */
#include "child_process.h"

#include <stdexcept>
#include <utility>

namespace testsupport {

std::string ToWindowsPath(const std::string& path) {
    if (path.empty() || path[0] != '/') return path;
    std::string out = "Z:" + path;
    for (char& c : out) {
        if (c == '/') c = '\\';
    }
    return out;
}

std::string QuoteArgument(const std::string& arg) {
    // An empty argument still gets quotes, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos) return arg;
    // Backslashes double only where a quote follows them.
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, n held backslashes become 2n+1: one comes out as three, which the child
        // reads as one backslash and a literal quote.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    // These stand before the closing quote, which an undoubled backslash would turn into a literal
    // one.
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

ChildProcess::ChildProcess(ChildProcess&& o) noexcept
    : process_(std::exchange(o.process_, nullptr)), id_(std::exchange(o.id_, 0)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& o) noexcept {
    if (this != &o) {
        Reset();
        process_ = std::exchange(o.process_, nullptr);
        id_ = std::exchange(o.id_, 0);
    }
    return *this;
}

ChildProcess::~ChildProcess() { Reset(); }

void ChildProcess::Reset() {
    if (!process_) return;
    if (IsRunning()) {
        Kill();
        // TerminateProcess returns before the process has ended, hence the bounded wait.
        WaitForExit(5000);
    }
    CloseHandle(process_);
    process_ = nullptr;
    id_ = 0;
}

ChildProcess ChildProcess::Start(const std::string& program, const std::vector<std::string>& args) {
    const std::string exe = ToWindowsPath(program);
    std::string commandLine = QuoteArgument(exe);
    for (const std::string& arg : args) commandLine += ' ' + QuoteArgument(arg);

    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessA takes the line as a non-const pointer, so it gets a writable copy with its
    // own terminator.
    std::vector<char> mutableLine(commandLine.begin(), commandLine.end());
    mutableLine.push_back('\0');
    // Under Wine, with many programs starting at once on a busy machine, a
    // start now and then fails with ERROR_INTERNAL_ERROR and succeeds when
    // asked again; any other error is the test's to see.
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessA(exe.c_str(), mutableLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
            break;
        const DWORD error = GetLastError();
        if (error != ERROR_INTERNAL_ERROR || attempt == 3)
            throw std::runtime_error("cannot start " + exe + " (error " + std::to_string(error) + ")");
        Sleep(200);
    }
    CloseHandle(pi.hThread);
    ChildProcess child;
    child.process_ = pi.hProcess;
    child.id_ = pi.dwProcessId;
    return child;
}

bool ChildProcess::WaitForExit(DWORD timeoutMs) const {
    return process_ && WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
}

std::optional<DWORD> ChildProcess::ExitCode() const {
    // Asking for the end first keeps STILL_ACTIVE from being returned as the code of a running
    // process.
    if (!process_ || !WaitForExit(0)) return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(process_, &code)) return std::nullopt;
    return code;
}

void ChildProcess::Kill() const {
    if (process_) TerminateProcess(process_, 1);
}

}  // namespace testsupport
