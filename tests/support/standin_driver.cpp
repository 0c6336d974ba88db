#include "standin_driver.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace testsupport {
namespace {

constexpr DWORD kPollMs = 20;

std::string ReadFileBytes(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

// The stand-in's own frame: another test's or a person's is not ours.
HWND FindFrameOf(DWORD processId) {
    HWND frame = nullptr;
    while ((frame = FindWindowExA(nullptr, frame, "AOL Frame25", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(frame, &owner);
        if (owner == processId) return frame;
    }
    return nullptr;
}

}  // namespace

std::string DefaultStandinExe() { return ZANDOR_STANDIN_EXE; }

std::vector<std::string> StandinArguments(const StandinScenario& scenario, const std::string& recordDir) {
    std::vector<std::string> args;
    if (!scenario.screenName.empty()) args.insert(args.end(), {"--screen-name", scenario.screenName});
    if (!recordDir.empty()) args.insert(args.end(), {"--record", recordDir});
    if (scenario.noRoom) args.push_back("--no-room");
    if (scenario.noWelcome) args.push_back("--no-welcome");
    for (const StandinWindow& window : scenario.windows) {
        std::string spec = window.kind + ":" + window.caption;
        for (const std::string& cls : window.omit) spec += ":omit=" + cls;
        for (const std::string& cls : window.with) spec += ":with=" + cls;
        args.insert(args.end(), {"--window", spec});
    }
    if (scenario.members) {
        std::string list;
        for (const std::string& name : *scenario.members) list += (list.empty() ? "" : ",") + name;
        args.insert(args.end(), {"--members", list});
    }
    if (scenario.openDelayMs >= 0) args.insert(args.end(), {"--open-delay", std::to_string(scenario.openDelayMs)});
    return args;
}

std::vector<std::string> ParseRecord(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (c == '\\' && i + 1 < bytes.size() && (bytes[i + 1] == 'n' || bytes[i + 1] == '\\')) {
            line += bytes[++i] == 'n' ? '\n' : '\\';
        } else {
            line += c;
        }
    }
    return lines;
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    char base[MAX_PATH + 1] = {};
    if (!GetTempPathA(MAX_PATH, base)) throw std::runtime_error("no temporary folder");
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = std::string(base) + "zandor-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                std::to_string(GetTickCount()) + "-" + std::to_string(counter++);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder in " + std::string(base));
}

TempDir::~TempDir() {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path_ + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((path_ + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path_.c_str());
}

StandinHost::StandinHost(const StandinScenario& scenario, const std::string& exe, DWORD startTimeoutMs)
    : process_(ChildProcess::Start(exe, StandinArguments(scenario, records_.path()))) {
    const DWORD start = GetTickCount();
    // The stand-in shows its frame only once every window is made.
    while (!(frame_ = FindFrameOf(process_.id())) || !IsWindowVisible(frame_)) {
        if (auto code = process_.ExitCode()) {
            throw std::runtime_error("the stand-in host ended at start with code " + std::to_string(*code));
        }
        if (GetTickCount() - start >= startTimeoutMs) {
            throw std::runtime_error("the stand-in host showed no frame within " + std::to_string(startTimeoutMs) +
                                     " ms");
        }
        Sleep(kPollMs);
    }
    WaitForInputIdle(process_.handle(), startTimeoutMs);
}

StandinHost::~StandinHost() { Stop(); }

std::string StandinHost::RecordPath(int room) const {
    return records_.path() + "\\room" + std::to_string(room) + ".txt";
}

std::string StandinHost::RecordBytes(int room) const { return ReadFileBytes(RecordPath(room)); }

std::vector<std::string> StandinHost::ReceivedLines(int room) const { return ParseRecord(RecordBytes(room)); }

bool StandinHost::WaitForLines(int room, size_t count, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    for (;;) {
        if (ReceivedLines(room).size() >= count) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollMs);
    }
}

std::vector<std::string> StandinHost::HostLog() const {
    return ParseRecord(ReadFileBytes(records_.path() + "\\host.txt"));
}

bool StandinHost::WaitForHostLog(const std::string& line, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    for (;;) {
        const std::vector<std::string> log = HostLog();
        if (std::find(log.begin(), log.end(), line) != log.end()) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(kPollMs);
    }
}

std::optional<DWORD> StandinHost::Stop(DWORD timeoutMs) {
    if (!process_) return std::nullopt;
    if (process_.IsRunning() && frame_) PostMessageA(frame_, WM_CLOSE, 0, 0);
    std::optional<DWORD> code;
    if (process_.WaitForExit(timeoutMs)) {
        code = process_.ExitCode();
    } else {
        process_.Kill();
        process_.WaitForExit(timeoutMs);
    }
    process_ = ChildProcess();
    return code;
}

}  // namespace testsupport
