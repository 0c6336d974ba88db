/*
 * Turns a scenario into command-line options, starts the host with a fresh record folder, and
 * reads back the files found there. The constructor returns once a visible frame belonging to that
 * process is found. After that, the record, log and trace calls read their whole file again each
 * time, so a polling wait sees whatever was added since. The process is ended before the folder is
 * deleted, whether through Stop or the destructor.
 */
#include "standin_driver.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace testsupport {
namespace {

std::string ReadFileBytes(const std::string& path) {
    // Sharing read, write and delete lets the file be read while the host still has it open. A
    // file that cannot be opened reads as empty, so a wait simply polls again.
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
    // Passing the last frame back in continues the search after it; starting from null begins at
    // the top.
    while ((frame = FindWindowExA(nullptr, frame, "AOL Frame25", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(frame, &owner);
        if (owner == processId) return frame;
    }
    return nullptr;
}

// A time of 0 or more wins over the message. 500 ms gives "500", the second LB_GETITEMDATA gives
// "LB_GETITEMDATA#2", and a count of 1 adds no suffix.
std::string When(const StandinWhen& when) {
    if (when.afterMs >= 0) return std::to_string(when.afterMs);
    return when.message + (when.count != 1 ? "#" + std::to_string(when.count) : "");
}

std::string WindowAfter(const StandinWhen& when) { return when.window.empty() ? "" : ":" + when.window; }

// One field of a trace line with its escapes undone: a backslash and then
// n, t, r or a backslash.
std::string UnescapeField(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // A backslash that ends the field has nothing to escape and is kept.
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return out;
}

}  // namespace

std::string TracedMessage::Line() const {
    return window + " " + how + " " + message + (detail.empty() ? "" : " " + detail);
}

std::vector<TracedMessage> ParseTrace(const std::string& bytes) {
    std::vector<TracedMessage> messages;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        std::vector<std::string> fields;
        const std::string line = bytes.substr(start, end - start);
        for (size_t from = 0;;) {
            const auto tab = line.find('\t', from);
            const size_t length = tab == std::string::npos ? std::string::npos : tab - from;
            // Splitting comes before unescaping, so an escaped tab inside a field does not split
            // it.
            fields.push_back(UnescapeField(line.substr(from, length)));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        // Pads a line that has no detail with empty fields, so the four reads below stay in range;
        // fields past the fourth are dropped.
        fields.resize(4);
        messages.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return messages;
}

testing::AssertionResult TraceMatches(const std::vector<std::string>& expected, const std::vector<TracedMessage>& got) {
    size_t at = 0;
    bool matches = true;
    for (const std::string& want : expected) {
        if (want == "...") {
            at = got.size();
            break;
        }
        // The mark counts only after a space: "A +" repeats A, while "A+" is compared as it
        // stands.
        const bool tagged = want.size() >= 2 && want[want.size() - 2] == ' ' &&
                            (want.back() == '+' || want.back() == '*');
        const char repeat = tagged ? want.back() : '\0';
        const std::string line = tagged ? want.substr(0, want.size() - 2) : want;
        size_t seen = 0;
        // An untagged line takes one message at most, a tagged one the whole run. With "A +", "B"
        // expected and A, A, B received, the first takes two and the second one, which leaves at
        // equal to the size of got.
        while (at < got.size() && got[at].Line() == line && (repeat != '\0' || seen == 0)) {
            ++at;
            ++seen;
        }
        if (seen == 0 && repeat != '*') {
            matches = false;
            break;
        }
    }
    // Messages left over after the last expected line are a mismatch too.
    if (matches && at == got.size()) return testing::AssertionSuccess();
    std::string report = "expected:\n";
    for (const std::string& line : expected) report += "  " + line + "\n";
    report += "got:\n";
    for (const TracedMessage& message : got) report += "  " + message.Line() + "\n";
    return testing::AssertionFailure() << report;
}

std::string DefaultStandinExe() { return ZANDOR_STANDIN_EXE; }

// A negative delay, an empty name or an unset member list leaves its option out, so the host falls
// back on its own default.
std::vector<std::string> StandinArguments(const StandinScenario& scenario, const std::string& recordDir) {
    std::vector<std::string> args;
    if (!scenario.screenName.empty()) args.insert(args.end(), {"--screen-name", scenario.screenName});
    if (!recordDir.empty()) args.insert(args.end(), {"--record", recordDir});
    if (scenario.noRoom) args.push_back("--no-room");
    if (scenario.noWelcome) args.push_back("--no-welcome");
    for (const StandinWindow& window : scenario.windows) {
        // A room "Upper" that lacks its list becomes "room:Upper:omit=_AOL_Listbox".
        std::string spec = window.kind + ":" + window.caption;
        for (const std::string& cls : window.omit) spec += ":omit=" + cls;
        for (const std::string& cls : window.with) spec += ":with=" + cls;
        args.insert(args.end(), {"--window", spec});
    }
    // A list that is set but empty still passes the option, with an empty text; that differs from
    // no list at all.
    if (scenario.members) {
        std::string list;
        for (const std::string& name : *scenario.members) list += (list.empty() ? "" : ",") + name;
        args.insert(args.end(), {"--members", list});
    }
    if (scenario.openDelayMs >= 0) args.insert(args.end(), {"--open-delay", std::to_string(scenario.openDelayMs)});
    if (scenario.trace) args.push_back("--trace");
    for (const StandinHang& hang : scenario.hangs) {
        const std::string duration = hang.forMs < 0 ? "ever" : std::to_string(hang.forMs);
        // A hang for good after 500 ms is "500:ever"; one of 3000 ms on the second LB_GETITEMDATA
        // in "Room 1" is "LB_GETITEMDATA#2:3000:Room 1".
        args.insert(args.end(), {"--hang", When(hang.when) + ":" + duration + WindowAfter(hang.when)});
    }
    for (const StandinSlow& slow : scenario.slow) {
        args.insert(args.end(), {"--slow", std::to_string(slow.delayMs) + ":" + slow.window});
    }
    for (const StandinVanish& vanish : scenario.vanishes) {
        args.insert(args.end(), {"--vanish", std::string(vanish.exitProgram ? "exit:" : "close:") + When(vanish.when) +
                                                 WindowAfter(vanish.when)});
    }
    for (const StandinLie& lie : scenario.lies) {
        args.insert(args.end(), {"--lie", lie.kind + "=" + std::to_string(lie.value) + ":" + lie.window});
    }
    for (const auto& [key, value] : scenario.settings) args.insert(args.end(), {"--set", key + "=" + value});
    return args;
}

// Only an escaped newline and an escaped backslash are undone here. A backslash before another
// character stays, unlike in UnescapeField, where a backslash and t become a tab.
std::vector<std::string> ParseRecord(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            // The moved-from string has an unspecified value, so it is cleared before the next
            // line is gathered.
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
        // The counter keeps names apart within one process even in the same tick. CreateDirectoryA
        // fails on an existing name, so success means that the folder is new.
        std::string candidate = std::string(base) + "zandor-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                std::to_string(GetTickCount()) + "-" + std::to_string(counter++);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder in " + std::string(base));
}

// Deletes the files directly in the folder, not those in subfolders; RemoveDirectoryA fails on a
// folder that is not empty, and it then stays.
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

// records_ is declared before process_, so the folder exists when its path goes on the command
// line and outlives the process object. If the body throws, the destructor below does not run, but
// that of process_ does and kills the host.
StandinHost::StandinHost(const StandinScenario& scenario, const std::string& exe, DWORD startTimeoutMs)
    : process_(ChildProcess::Start(exe, StandinArguments(scenario, records_.path()))) {
    const DWORD start = GetTickCount();
    // The stand-in shows its frame only once every window is made.
    while (!(frame_ = FindFrameOf(process_.id())) || !IsWindowVisible(frame_)) {
        // A host that ended early is reported at once with its code instead of using up the
        // timeout.
        if (auto code = process_.ExitCode()) {
            throw std::runtime_error("the stand-in host ended at start with code " + std::to_string(*code));
        }
        if (GetTickCount() - start >= startTimeoutMs) {
            throw std::runtime_error("the stand-in host showed no frame within " + std::to_string(startTimeoutMs) +
                                     " ms");
        }
        Sleep(kPollMs);
    }
    // A visible frame does not yet show that the host has reached its message loop; this waits for
    // it to be idle for input.
    WaitForInputIdle(process_.handle(), startTimeoutMs);
}

// Nothing is read from the host once its test is done, so it is ended at
// once: under Wine a stand-in asked to close takes about 2 s to exit, a
// killed one a few milliseconds. Stop() still closes it as a person would.
StandinHost::~StandinHost() {
    if (!process_) return;
    process_.Kill();
    // The host must be gone before records_ is destroyed, since files it still holds open could
    // keep the folder from being removed.
    process_.WaitForExit(10000);
}

std::string StandinHost::RecordPath(int room) const {
    return records_.path() + "\\room" + std::to_string(room) + ".txt";
}

std::string StandinHost::RecordBytes(int room) const { return ReadFileBytes(RecordPath(room)); }

std::vector<std::string> StandinHost::ReceivedLines(int room) const { return ParseRecord(RecordBytes(room)); }

bool StandinHost::WaitForLines(int room, size_t count, DWORD timeoutMs) const {
    return PollUntil(timeoutMs, [&] { return ReceivedLines(room).size() >= count; });
}

std::vector<std::string> StandinHost::HostLog() const {
    return ParseRecord(ReadFileBytes(records_.path() + "\\host.txt"));
}

bool StandinHost::WaitForHostLog(const std::string& line, DWORD timeoutMs) const {
    return PollUntil(timeoutMs, [&] {
        const std::vector<std::string> log = HostLog();
        return std::find(log.begin(), log.end(), line) != log.end();
    });
}

std::vector<TracedMessage> StandinHost::Trace() const {
    return ParseTrace(ReadFileBytes(records_.path() + "\\trace.txt"));
}

bool StandinHost::WaitForTrace(size_t count, DWORD timeoutMs) const {
    return PollUntil(timeoutMs, [&] { return Trace().size() >= count; });
}

std::optional<DWORD> StandinHost::Stop(DWORD timeoutMs) {
    if (!process_) return std::nullopt;
    DWORD_PTR ignored = 0;
    // WM_NULL asks for nothing, so an answer shows only that the frame's thread handles messages.
    const bool answers = process_.IsRunning() && frame_ &&
                         SendMessageTimeoutA(frame_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 1000, &ignored) != 0;
    // Posted, not sent, so this call does not wait for the host to finish closing.
    if (answers) PostMessageA(frame_, WM_CLOSE, 0, 0);
    std::optional<DWORD> code;
    // A host that answered gets the full time to close and one that has already ended passes at
    // once. One that is running but silent gets 0 ms and goes straight to the kill, which leaves
    // code empty.
    if (process_.WaitForExit(answers || !process_.IsRunning() ? timeoutMs : 0)) {
        code = process_.ExitCode();
    } else {
        process_.Kill();
        process_.WaitForExit(timeoutMs);
    }
    // Closes the handle and marks the host as stopped: a second Stop returns nothing and the
    // destructor has no work left.
    process_ = ChildProcess();
    return code;
}

}  // namespace testsupport
