#pragma once
// The host's log of its own events, DIR\host.txt when the command line asks
// for records: one line each, escaped as the room records are. The lines
// that belong to no kind are in host_log.cpp; each file under kinds/
// declares those its windows write (KindDeclaration::logLines).
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// A line the host writes to its log: its form, the words in capitals
// standing for what varies, and when it is written.
struct LogLine {
    const char* form;
    const char* when;
};

// The lines that belong to no kind.
const std::vector<LogLine>& SharedLogLines();

// Creates (or empties) the log; false when it cannot.
bool OpenHostLog(const std::string& dir);

// Does nothing when no log is open.
void LogHostEvent(std::string_view line);

// The lines a checker needs to tell a fault's doing from a routine's (what
// opened and closed and why, mail deleted, entries the chaos changed): kept
// out of the log unless asked for, so the log of a plain run stays as it was.
void KeepGroundTruth();
bool KeepsGroundTruth();
// Does nothing unless KeepGroundTruth was called.
void LogGroundTruth(std::string_view line);

// Ends logging: called as the frame goes, before its windows are torn down.
void EndHostLog();

}  // namespace standin
