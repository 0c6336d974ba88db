#include "windows/host_log.h"

#include "windows/record_file.h"

namespace standin {
namespace {

RecordFile g_log;
bool g_ended = false;

}  // namespace

bool OpenHostLog(const std::string& dir) { return g_log.Open(dir, "host.txt"); }

void LogHostEvent(std::string_view line) {
    if (!g_ended) g_log.AppendLine(line);
}

void EndHostLog() { g_ended = true; }

}  // namespace standin
