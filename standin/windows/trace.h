#pragma once
// The message trace, DIR\trace.txt when the scenario asks for it: one line
// for each message our windows receive from another program, in the order
// they are handled (core/record_line.h gives the line's fields).
#include <string>

#include "windows/watch.h"

namespace standin {

// Creates (or empties) the trace; false when it cannot.
bool OpenTrace(const std::string& dir);

// Does nothing when no trace is open.
void TraceMessage(const WatchedMessage& m);

}  // namespace standin
