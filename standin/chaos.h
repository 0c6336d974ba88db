#pragma once
// The chaos run (--chaos): from the frame showing on, one fault at a time at
// moments drawn from the seed, each on a window of ours that another program
// has lately been working on where there is one, and each written to
// DIR\chaos.txt when the run keeps records.
#include <windows.h>

#include <string>

#include "core/chaos.h"

namespace standin {

// Creates DIR\chaos.txt and writes its first line; false when it cannot.
bool OpenChaosLog(const std::string& dir, const ChaosOptions& options);

// Starts the clock; the windows open now are those the command line listed.
void StartChaos(HWND frame, const ChaosOptions& options);

}  // namespace standin
