/*
 * Escapes text so that one record or trace entry stays on one line. Records and trace fields share
 * one loop and differ only in tabs and carriage returns.
 */
#include "record_line.h"

namespace standin {
namespace {

std::string Escape(std::string_view text, bool trace) {
    std::string out;
    out.reserve(text.size() + 1);
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        // Doubling the backslash keeps a typed backslash followed by n apart from an escaped line
        // break.
        case '\\': out += "\\\\"; break;
        case '\t': out += trace ? "\\t" : "\t"; break;
        case '\r': out += trace ? "\\r" : "\r"; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace

std::string EscapeRecordLine(std::string_view line) { return Escape(line, false); }

std::string EscapeTraceField(std::string_view field) { return Escape(field, true); }

std::string TraceLine(std::string_view where, std::string_view how, std::string_view message,
                      std::string_view detail) {
    return EscapeTraceField(where) + '\t' + EscapeTraceField(how) + '\t' + EscapeTraceField(message) + '\t' +
           EscapeTraceField(detail);
}

}  // namespace standin
