#pragma once
// How the stand-in writes the files that tests read while it runs: each
// room's received lines, the host's own events, and the message trace.
#include <string>
#include <string_view>

namespace standin {

// One line as written to a record: '\n' becomes "\\n" and '\\' becomes
// "\\\\", so each line of the file is exactly one line given.
std::string EscapeRecordLine(std::string_view line);

// One field of a trace line: as a record line, and also '\t' as "\\t" and
// '\r' as "\\r", so that fields split at tabs and lines at '\n'.
std::string EscapeTraceField(std::string_view field);

// A trace line without its '\n': the four fields, escaped, joined by tabs.
//   WHERE   the window, as a window path (window_path.h)
//   HOW     "sent" or "posted"
//   MESSAGE its name ("WM_SETTEXT"), as messages.h has it
//   DETAIL  the parameters that matter for it, or empty
std::string TraceLine(std::string_view where, std::string_view how, std::string_view message,
                      std::string_view detail);

}  // namespace standin
