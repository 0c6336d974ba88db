/*
 * Writes a trace line for a message that has a path and is known to FindMessage. The table entry
 * gives the name and the kind of detail; path, origin, name and detail are then joined and
 * appended raw, since AppendRaw does no escaping of its own.
 */
#include "windows/trace.h"

#include <vector>

#include "core/messages.h"
#include "core/record_line.h"
#include "windows/record_file.h"

namespace standin {
namespace {

RecordFile g_trace;

// What a text message carries, in the ANSI code page whichever procedure
// took it.
std::optional<std::string> TextOf(const WatchedMessage& m) {
    if (m.lp == 0) return std::nullopt;
    if (!m.wide) return std::string(reinterpret_cast<const char*>(m.lp));
    const auto* text = reinterpret_cast<const wchar_t*>(m.lp);
    // The length -1 makes the size include the terminating null, so "ab" needs 3 bytes. This call
    // only measures; the second one converts.
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return std::string();
    std::vector<char> bytes(static_cast<size_t>(size));
    WideCharToMultiByte(CP_ACP, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return std::string(bytes.data());
}

}  // namespace

bool OpenTrace(const std::string& dir) { return g_trace.Open(dir, "trace.txt"); }

void TraceMessage(const WatchedMessage& m) {
    if (!g_trace.IsOpen() || !m.path) return;
    const MessageInfo* info = FindMessage(m.msg);
    if (!info) return;
    // The lParam is read as a pointer only for text messages; in others it may be a plain number.
    const std::optional<std::string> text =
        info->detail == MessageDetail::Text ? TextOf(m) : std::nullopt;
    const std::string detail = FormatDetail(info->detail, m.wp, m.lp, text);
    g_trace.AppendRaw(TraceLine(FormatWindowPath(*m.path), m.origin == Origin::Posted ? "posted" : "sent", info->name,
                                detail));
}

}  // namespace standin
