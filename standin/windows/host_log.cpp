/*
 * Sends host events to a single log file, with two flags deciding what gets through. LogHostEvent
 * is the one way to the file; LogGroundTruth passes its line there only after KeepGroundTruth has
 * been called. Once EndHostLog has run, both drop what they are given, since no code here resets
 * either flag.
 */
#include "windows/host_log.h"

#include "windows/record_file.h"

namespace standin {
namespace {

RecordFile g_log;
bool g_ended = false;
bool g_groundTruth = false;

}  // namespace

// Built on the first call and shared afterwards, so callers may hold on to the reference while the
// program runs.
const std::vector<LogLine>& SharedLogLines() {
    static const std::vector<LogLine> lines = {
        {"keyword TEXT", "Enter in the keyword box, TEXT without the spaces around it, whether or not a link opened"},
        {"toolbar N", "a click on the toolbar's icon N (1-based, z-order)"},
        {"message box TEXT", "the message box opened with TEXT, or was given TEXT"},
        {"press BUTTON", "its button BUTTON (\"OK\", \"&No\") was pressed"},
        {"command ID", "the frame received WM_COMMAND for a menu item (the menu bar's or a toolbar popup's), ID its "
                       "low word"},
        {"close CAPTION", "a document window, a top-level window or a message box not answered was closed while the "
                          "host runs; the windows torn down with the frame at exit are not logged"},
        {"view CAPTION: TEXT", "the \"richcntlreadonly\" view of the window CAPTION was given TEXT to show"},
        {"opened WHY: CAPTION", "with --chaos: a document window or a message box opened; WHY is command line, "
                                "link, toolbar, popup, control (a click, key or Enter in one of the host's "
                                "windows) or chaos"},
        {"closed BY: CAPTION", "with --chaos: a document window or a message box closed while the host runs; BY is "
                               "another program (its close message to the window), host (the host's own doing, "
                               "such as a button in the window) or chaos"},
    };
    return lines;
}

bool OpenHostLog(const std::string& dir) { return g_log.Open(dir, "host.txt"); }

void LogHostEvent(std::string_view line) {
    if (!g_ended) g_log.AppendLine(line);
}

void KeepGroundTruth() { g_groundTruth = true; }
bool KeepsGroundTruth() { return g_groundTruth; }

// Goes through LogHostEvent, so the end of logging silences these lines too.
void LogGroundTruth(std::string_view line) {
    if (g_groundTruth) LogHostEvent(line);
}

// Only sets the flag and leaves g_log alone: windows torn down later can still call the log
// functions, and nothing is written.
void EndHostLog() { g_ended = true; }

}  // namespace standin
