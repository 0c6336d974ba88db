/*
 * Turns the written form of a window path into a WindowPath and back, and compares two paths.
 * Parsing cuts the text at each '>': what stands before the first is the document's caption, and
 * each piece after it becomes a step of class and sibling index. Formatting joins them again, so a
 * path that was parsed reads back as the same path.
 */
#include "window_path.h"

#include <algorithm>
#include <cctype>

namespace standin {
namespace {

constexpr char kStep = '>';
constexpr int kMostSiblings = 9999;

bool EqualNoCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts keep std::tolower defined for characters beyond ASCII.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The last '#' splits class from index: "#32770#2" is the class "#32770" with index 2, while
// "#32770" alone is a class with index 1. "Edit#" is rejected, having no digits.
bool ParseStep(const std::string& text, PathStep& step) {
    // A class name may itself begin with '#' ("#32770").
    const auto hash = text.rfind('#');
    step.index = 1;
    if (hash == 0 || hash == std::string::npos) {
        step.className = text;
        return !text.empty();
    }
    step.className = text.substr(0, hash);
    const std::string digits = text.substr(hash + 1);
    // Four digits at most, so std::stoi cannot overflow. "0" passes here and fails the range check
    // below.
    const bool number = !digits.empty() && digits.size() <= 4 &&
                        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number) return false;
    step.index = std::stoi(digits);
    return step.index >= 1 && step.index <= kMostSiblings;
}

}  // namespace

std::string FormatWindowPath(const WindowPath& path) {
    std::string out = path.document.value_or("");
    if (!path.document && path.steps.empty()) return std::string(1, kStep);
    for (const PathStep& step : path.steps) {
        out += kStep;
        out += step.className;
        // A class holding '#' past its start keeps even "#1": without it the
        // text after its last '#' would read back as the index.
        if (step.index > 1 || step.className.find('#', 1) != std::string::npos) {
            out += '#' + std::to_string(step.index);
        }
    }
    return out;
}

std::optional<WindowPath> ParseWindowPath(const std::string& text, std::string& error) {
    WindowPath path;
    const auto first = text.find(kStep);
    // Text without any '>' is all caption, and empty text ends up here too and is refused.
    if (first != 0) {
        path.document = text.substr(0, first);
        if (path.document->empty()) {
            error = "no window named \"\"";
            return std::nullopt;
        }
    }
    if (first == std::string::npos) return path;
    // The <= lets a trailing '>' give one last empty part, so "Room 1>" is refused instead of read
    // as "Room 1".
    for (size_t start = first + 1; start <= text.size();) {
        auto end = text.find(kStep, start);
        if (end == std::string::npos) end = text.size();
        PathStep step;
        const std::string part = text.substr(start, end - start);
        if (part.empty() && !path.document && path.steps.empty() && end == text.size()) break;  // ">": the frame
        if (!ParseStep(part, step)) {
            error = "\"" + text + "\": \"" + part + "\" is not CLASS or CLASS#N";
            return std::nullopt;
        }
        path.steps.push_back(std::move(step));
        start = end + 1;
    }
    return path;
}

bool SameWindow(const WindowPath& a, const WindowPath& b) {
    if (a.document != b.document || a.steps.size() != b.steps.size()) return false;
    for (size_t i = 0; i < a.steps.size(); ++i) {
        if (a.steps[i].index != b.steps[i].index || !EqualNoCase(a.steps[i].className, b.steps[i].className)) {
            return false;
        }
    }
    return true;
}

}  // namespace standin
