#pragma once
// Runs the stand-in host for a test: a scenario in, the frame to drive, and
// exactly what each room received and what the host did back out.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "wait_for.h"

namespace testsupport {

// A document window; {"Upper", {}} is a room. The members after kind spell
// out their defaults so that a braced list may stop early without warnings.
struct StandinWindow {
    std::string caption;
    std::vector<std::string> omit;  // control classes the window lacks
    std::string kind = "room";      // room, welcome, im, compose, mail, member, modal or sendim
    std::vector<std::string> with = {};  // one extra control of each class, at the bottom
};

// Windows in the misbehaviours and the trace are named by path: "Room 1"
// (a document window by caption), "Room 1>RICHCNTL#2" (its second
// "RICHCNTL"; "#1" may be left out), ">AOL Toolbar>_AOL_Toolbar" (from the
// frame), ">" (the frame).

// When a misbehaviour starts: afterMs after the frame shows, or else on the
// count-th `message` (a name such as "LB_GETITEMDATA") that `window` receives
// from another program; that message is answered first.
struct StandinWhen {
    int afterMs = -1;
    std::string message = {};
    int count = 1;
    std::string window = {};
};
inline StandinWhen After(int ms) { return {ms}; }
inline StandinWhen On(std::string window, std::string message, int count = 1) {
    return {-1, std::move(message), count, std::move(window)};
}

// The host stops handling messages, its windows still there.
struct StandinHang {
    StandinWhen when;
    int forMs = -1;  // -1: for good
};

// Each message `window` receives from another program is handled late.
struct StandinSlow {
    std::string window;
    int delayMs;
};

// The program ends with exit code 3, or the document window holding
// when.window closes (the frame, when it is in none).
struct StandinVanish {
    bool exitProgram;
    StandinWhen when;
};

// kind "length": WM_GETTEXTLENGTH, LB_GETTEXTLEN and CB_GETLBTEXTLEN answer
// value (-1 to 2^31 - 1). kind "overlong": each read of a list item's text
// makes the item value characters longer, so the next read brings more than
// a length said before it (an ANSI caller under Wine is told a length that
// its own length question read, and gets more from LB_GETTEXT).
struct StandinLie {
    std::string window;
    std::string kind;
    long long value;
};

struct StandinScenario {
    std::string screenName;              // empty: the stand-in's own default
    std::vector<StandinWindow> windows;  // top of the z-order first
    bool noRoom = false;                 // else a default room goes below the listed windows when none is a room
    // The member list of every room; nothing: the screen name, then three others.
    std::optional<std::vector<std::string>> members = std::nullopt;
    bool noWelcome = false;  // else "Welcome, NAME!" goes at the very bottom when none is listed
    int openDelayMs = -1;    // before a member window opens; -1: the stand-in's default
    bool trace = false;      // the host traces the messages it receives from other programs
    std::vector<StandinHang> hangs = {};
    std::vector<StandinSlow> slow = {};
    std::vector<StandinVanish> vanishes = {};
    std::vector<StandinLie> lies = {};
    // Values the host's windows and links read by key (--set KEY=VALUE), in
    // order; the stand-in's README lists the keys.
    std::vector<std::pair<std::string, std::string>> settings = {};
};

// One message a window of the host received from another program.
struct TracedMessage {
    std::string window;   // its path
    std::string how;      // "sent" or "posted"
    std::string message;  // "WM_SETTEXT"
    std::string detail;   // the parameters that matter: a text, a code, an index...
    // "WINDOW HOW MESSAGE DETAIL", the detail left out when empty.
    std::string Line() const;
};

// The messages of a trace file. A last line without its '\n' is still
// being written and is left out.
std::vector<TracedMessage> ParseTrace(const std::string& bytes);

// Whether the messages are exactly the expected lines (TracedMessage::Line),
// in order. A line ending in " +" stands for one or more of it in a row, " *"
// for none or more, and a last line "..." for whatever follows; a repeated
// line takes all it can, so the line after it must differ from it. On a
// mismatch, says expected against got.
testing::AssertionResult TraceMatches(const std::vector<std::string>& expected,
                                      const std::vector<TracedMessage>& got);

inline constexpr DWORD kPollMs = 20;

// True once ready() is, checked every kPollMs until the time is up (the
// shared bounded wait, with its arguments in the stand-in tests' order).
template <typename Ready>
bool PollUntil(DWORD timeoutMs, Ready ready) {
    return testsupport::WaitFor(ready, timeoutMs, kPollMs);
}

// A start under Xvfb with no window manager was seen to take 13 s.
inline constexpr DWORD kStandinStartTimeoutMs = 30000;

// The stand-in host of this build.
std::string DefaultStandinExe();

// The stand-in's command line for a scenario; recordDir may be empty.
std::vector<std::string> StandinArguments(const StandinScenario& scenario, const std::string& recordDir);

// The lines of a record file, unescaped: "\\n" is '\n' and "\\\\" is '\\'.
// A last line without its '\n' is still being written and is left out.
std::vector<std::string> ParseRecord(const std::string& bytes);

// A fresh directory under the temporary folder, removed with its files.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class StandinHost {
public:
    // Starts the program and waits until its frame shows and it is idle;
    // throws std::runtime_error when it does not.
    explicit StandinHost(const StandinScenario& scenario = {}, const std::string& exe = DefaultStandinExe(),
                         DWORD startTimeoutMs = kStandinStartTimeoutMs);
    StandinHost(const StandinHost&) = delete;
    StandinHost& operator=(const StandinHost&) = delete;
    ~StandinHost();

    HWND frame() const { return frame_; }
    DWORD processId() const { return process_.id(); }
    const std::string& recordDir() const { return records_.path(); }
    // The record of room n, counted from 1 over the rooms only, in the order
    // the scenario lists them (the default room, when there is one, is 1).
    std::string RecordPath(int room) const;
    std::string RecordBytes(int room) const;
    std::vector<std::string> ReceivedLines(int room) const;
    // True once room n has received at least count lines.
    bool WaitForLines(int room, size_t count, DWORD timeoutMs = 10000) const;

    // The host's own events, one line each, in order ("open member NAME",
    // "keyword TEXT", "toolbar N", "message box TEXT", "press BUTTON",
    // "close CAPTION"...; the stand-in's README has them all).
    std::vector<std::string> HostLog() const;
    // True once that exact line is in the host's log.
    bool WaitForHostLog(const std::string& line, DWORD timeoutMs = 10000) const;

    // The messages traced so far (the scenario must ask for the trace).
    std::vector<TracedMessage> Trace() const;
    // True once the trace holds at least count messages.
    bool WaitForTrace(size_t count, DWORD timeoutMs = 10000) const;

    // True once the program has ended within the time; its exit code then.
    bool WaitForExit(DWORD timeoutMs) const { return process_.WaitForExit(timeoutMs); }
    std::optional<DWORD> ExitCode() const { return process_.ExitCode(); }

    // Closes the frame as a person would, then kills it if it does not end;
    // a host that does not answer within a second is killed at once.
    // The exit code, or nothing when it had to be killed.
    std::optional<DWORD> Stop(DWORD timeoutMs = 10000);

private:
    TempDir records_;
    ChildProcess process_;
    HWND frame_ = nullptr;
};

}  // namespace testsupport
