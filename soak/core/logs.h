#pragma once
// The stand-in's logs as the soak reads them while they grow: the fault
// log (chaos.txt), the host's events (host.txt) and the trace of messages
// from other programs (trace.txt). Plain C++, so the checks run natively.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// Complete lines of a file read piece by piece: a last line without its
// '\n' is kept until the rest arrives.
class LineSplitter {
public:
    std::vector<std::string> Feed(const std::string& bytes);

private:
    std::string partial_;
};

// "\\n", "\\r", "\\t" and "\\\\" back to what they stand for; any other
// backslash stays as it is.
std::string Unescape(const std::string& text);

// One line of chaos.txt after its first: "MS KIND TARGET[: DETAIL]", or
// "MS end KIND TARGET" when a timed fault ends.
struct Fault {
    std::int64_t ms = 0;
    bool end = false;
    std::string kind;
    std::string target;
    std::string detail;
};
std::optional<Fault> ParseFaultLine(const std::string& line);

// The first line: "chaos seed SEED rate RATE".
struct ChaosHeader {
    std::string seed;
    std::string rate;
};
std::optional<ChaosHeader> ParseChaosHeader(const std::string& line);

// What faults a run met, by kind, in the order the kinds first came.
class FaultCount {
public:
    void Add(const Fault& fault);
    const std::vector<std::pair<std::string, int>>& ByKind() const { return kinds_; }
    int Total() const;
    // Whether a fault of this kind had started and not yet ended at `ms`
    // (a fault without an end line counts for `open_ms` after it started).
    bool Active(const std::string& kind, std::int64_t ms, std::int64_t open_ms) const;

private:
    std::vector<std::pair<std::string, int>> kinds_;
    struct Span {
        std::string kind;
        std::string target;
        std::int64_t from;
        std::int64_t to;  // -1 while no end line came
    };
    std::vector<Span> spans_;
};

// A trace line: "WINDOW \t sent|posted \t MESSAGE \t DETAIL", escaped.
struct Traced {
    std::string window;
    std::string how;
    std::string message;
    std::string detail;
};
std::optional<Traced> ParseTraceLine(const std::string& line);

// The caption a window path starts from: "Room 1>RICHCNTL#2" -> "Room 1";
// a path from the frame (">AOL Toolbar>...") -> "". A " (N)" the chaos
// added to a caption is left out.
std::string PathTop(const std::string& path);

}  // namespace soak
