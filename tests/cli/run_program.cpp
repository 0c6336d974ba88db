/*
 * Starts a child process from an argument list and an environment, waits for it to end, and hands
 * back its exit code and the bytes it wrote to standard output and error. The arguments are quoted
 * into one command line, the extra variables are merged into a copy of this process's environment,
 * and both output streams go to files in a temporary directory. Those files are read after the
 * wait, so the result holds what was written up to the child's end or its forced end.
 */
#include "run_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "standin_driver.h"

namespace testsupport {
namespace {

std::string ReadAll(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// This process's environment with `extra` added, as CreateProcessW takes it.
std::wstring EnvironmentBlock(const std::vector<std::wstring>& extra) {
    std::wstring block;
    wchar_t* own = GetEnvironmentStringsW();
    for (const wchar_t* p = own; p && *p; p += wcslen(p) + 1) {
        const std::wstring entry = p;
        bool replaced = false;
        for (const auto& e : extra) {
            // The name keeps its '=', so "PATH=x" replaces PATH but leaves PATHEXT alone; case is
            // ignored, as Windows does for variable names.
            const auto name = e.substr(0, e.find(L'=') + 1);
            if (_wcsnicmp(entry.c_str(), name.c_str(), name.size()) == 0) replaced = true;
        }
        if (!replaced) block += entry + L'\0';
    }
    if (own) FreeEnvironmentStringsW(own);
    for (const auto& e : extra) block += e + L'\0';
    return block + L'\0';
}

}  // namespace

std::wstring Wide(const std::string& utf8) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

std::wstring QuoteWide(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\"") == std::wstring::npos) return arg;
    std::wstring quoted = L"\"";
    std::size_t slashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        // Backslashes are special just before a quote: there they are doubled, plus one to escape
        // the quote. One backslash and a quote become three backslashes and a quote.
        quoted.append(c == L'"' ? slashes * 2 + 1 : slashes, L'\\');
        slashes = 0;
        quoted += c;
    }
    quoted.append(slashes * 2, L'\\');
    return quoted + L"\"";
}

ProgramResult RunProgram(const std::wstring& program, const std::vector<std::wstring>& args,
                         const std::vector<std::wstring>& environment, DWORD timeoutMs) {
    TempDir dir;
    const std::wstring base = Wide(dir.path());
    const std::wstring out_path = base + L"\\out.txt";
    const std::wstring err_path = base + L"\\err.txt";
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // Shared for reading, so the file can still be read while a process the child started holds
    // the inherited handle.
    HANDLE out = CreateFileW(out_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    HANDLE err = CreateFileW(err_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = out;
    si.hStdError = err;
    std::wstring line = QuoteWide(program);
    for (const auto& arg : args) line += L" " + QuoteWide(arg);
    std::wstring env = EnvironmentBlock(environment);
    PROCESS_INFORMATION pi{};
    ProgramResult result;
    const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, env.data(), nullptr, &si, &pi);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) {
        ADD_FAILURE() << "the program did not start: error " << GetLastError();
        return result;
    }
    if (WaitForSingleObject(pi.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 99);
        // TerminateProcess returns before the process is gone; waiting lets the exit code below be
        // 99.
        WaitForSingleObject(pi.hProcess, 5000);
        ADD_FAILURE() << "the program did not end within " << timeoutMs << " ms";
    }
    GetExitCodeProcess(pi.hProcess, &result.exit);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    result.out = ReadAll(out_path);
    result.err = ReadAll(err_path);
    return result;
}

}  // namespace testsupport
