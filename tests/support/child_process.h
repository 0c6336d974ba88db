#pragma once
// Starting a program of ours from a test, the way a person would: in its own
// process, with arguments, and seeing it end.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A Unix path of a built program in Wine's Z: form ("/a/b.exe" becomes
// "Z:\a\b.exe"); any other path is returned unchanged.
std::string ToWindowsPath(const std::string& path);

// One argument quoted so that the C runtime of the child splits it back out.
std::string QuoteArgument(const std::string& arg);

// Owns a started process; a process still running when it goes is killed.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& o) noexcept;
    ChildProcess& operator=(ChildProcess&& o) noexcept;
    ~ChildProcess();

    // Throws std::runtime_error when the program cannot be started.
    static ChildProcess Start(const std::string& program, const std::vector<std::string>& args);

    explicit operator bool() const { return process_ != nullptr; }
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_; }

    // True when it has ended within the time.
    bool WaitForExit(DWORD timeoutMs) const;
    bool IsRunning() const { return process_ && !WaitForExit(0); }
    // Empty while it runs.
    std::optional<DWORD> ExitCode() const;
    void Kill() const;

private:
    void Reset();

    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

}  // namespace testsupport
