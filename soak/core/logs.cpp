/*
 * Turns the text of growing log files into records and tallies the faults over time. LineSplitter
 * cuts the bytes into complete lines; each parser takes one such line and returns nullopt when its
 * shape is wrong. Parsed faults go to FaultCount::Add in log order, because an end line can close
 * only a span that is already there. PathTop works on window paths and shares no state with the
 * rest.
 */
#include "soak/core/logs.h"

#include <algorithm>
#include <cstdlib>

namespace soak {

std::vector<std::string> LineSplitter::Feed(const std::string& bytes) {
    std::vector<std::string> lines;
    partial_ += bytes;
    std::size_t start = 0;
    // After the loop `start` is just past the last '\n': "ab\ncd" gives the line "ab" and keeps
    // "cd" for the next call.
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = partial_.substr(start, end - start);
        // Looked at only once the '\n' is there, so a "\r\n" split between two calls is still
        // removed whole.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    partial_.erase(0, start);
    return lines;
}

std::string Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            const char plain = next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next == '\\' ? '\\' : 0;
            if (plain) {
                out += plain;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// Splits off the first word; the rest without the space after it.
std::string Word(std::string& rest) {
    const std::size_t space = rest.find(' ');
    std::string word = rest.substr(0, space);
    // Runs of spaces are not skipped: "a  b" gives "a", then an empty word.
    rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
    return word;
}

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<Fault> ParseFaultLine(const std::string& line) {
    std::string rest = line;
    const std::string ms = Word(rest);
    // Fifteen digits fit in 64 bits, so the strtoll below cannot overflow.
    if (!AllDigits(ms) || ms.size() > 15) return std::nullopt;
    Fault fault;
    fault.ms = std::strtoll(ms.c_str(), nullptr, 10);
    fault.kind = Word(rest);
    if (fault.kind == "end") {
        fault.end = true;
        fault.kind = Word(rest);
    }
    if (fault.kind.empty()) return std::nullopt;
    // A target may hold ": " (a caption), a detail never does.
    const std::size_t colon = rest.rfind(": ");
    fault.target = rest.substr(0, colon);
    if (colon != std::string::npos) fault.detail = rest.substr(colon + 2);
    return fault;
}

std::optional<ChaosHeader> ParseChaosHeader(const std::string& line) {
    std::string rest = line;
    if (Word(rest) != "chaos" || Word(rest) != "seed") return std::nullopt;
    ChaosHeader header;
    header.seed = Word(rest);
    if (header.seed.empty() || Word(rest) != "rate") return std::nullopt;
    header.rate = Word(rest);
    return header;
}

void FaultCount::Add(const Fault& fault) {
    if (fault.end) {
        // Newest first, so an end closes the latest open span of its kind and target. An end that
        // matches none is dropped, and ends do not add to the counts.
        for (auto it = spans_.rbegin(); it != spans_.rend(); ++it) {
            if (it->kind == fault.kind && it->target == fault.target && it->to < 0) {
                it->to = fault.ms;
                break;
            }
        }
        return;
    }
    auto it = std::find_if(kinds_.begin(), kinds_.end(), [&](const auto& k) { return k.first == fault.kind; });
    if (it == kinds_.end()) {
        kinds_.emplace_back(fault.kind, 1);
    } else {
        ++it->second;
    }
    spans_.push_back({fault.kind, fault.target, fault.ms, -1});
}

int FaultCount::Total() const {
    int total = 0;
    for (const auto& k : kinds_) total += k.second;
    return total;
}

bool FaultCount::Active(const std::string& kind, std::int64_t ms, std::int64_t open_ms) const {
    for (const Span& s : spans_) {
        if (s.kind != kind || s.from > ms) continue;
        // Both edges count: an open span from 1000 with open_ms 500 is active from 1000 to 1500.
        const std::int64_t to = s.to >= 0 ? s.to : s.from + open_ms;
        if (ms <= to) return true;
    }
    return false;
}

std::optional<Traced> ParseTraceLine(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // Split before unescaping, so a tab written as an escape inside a field does not cut it in
        // two.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (fields.size() != 4 || (fields[1] != "sent" && fields[1] != "posted") || fields[2].empty())
        return std::nullopt;
    return Traced{Unescape(fields[0]), fields[1], fields[2], Unescape(fields[3])};
}

std::string PathTop(const std::string& path) {
    if (path.empty() || path[0] == '>') return "";
    std::string top = path.substr(0, path.find('>'));
    // A caption the chaos changed for a while: " (N)" added.
    for (;;) {
        const std::size_t open = top.rfind(" (");
        if (open == std::string::npos || top.size() < open + 4 || top.back() != ')') break;
        // For "Room 1 (12)" `open` is 6 and the size 11, so 2 characters from position 8 are
        // tested. The loop then looks again, as several such endings may be stacked.
        const std::string digits = top.substr(open + 2, top.size() - open - 3);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) break;
        top.erase(open);
    }
    return top;
}

}  // namespace soak
