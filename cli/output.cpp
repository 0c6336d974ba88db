/*
 * Turns the Outcome of a call into the text for standard output, plain or JSON, the line for
 * standard error and the exit status. The functions share no state and can be called in any order;
 * each decides by outcome.status first and then by the kind of the result. Only Done and NotFound
 * carry a result: for other statuses the plain output is empty and the JSON result is null.
 */
#include "cli/output.h"

#include <cstdio>

#include "cli/command_line.h"

namespace cli {
namespace {

std::wstring JsonString(const std::wstring& text) {
    std::wstring out = L"\"";
    for (const wchar_t c : text) {
        switch (c) {
        case L'"': out += L"\\\""; break;
        case L'\\': out += L"\\\\"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        default:
            if (static_cast<unsigned>(c) < 0x20) {
                wchar_t code[8];
                std::swprintf(code, 8, L"\\u%04x", static_cast<unsigned>(c));
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out + L"\"";
}

const wchar_t* StatusName(Status status) {
    switch (status) {
    case Status::Done: return L"done";
    case Status::NotFound: return L"not found";
    case Status::BadArgument: return L"bad argument";
    case Status::NoAnswer: return L"no answer";
    case Status::Failed: return L"failed";
    }
    // Reached when the number the DLL gave as its status matches no enumerator, since
    // Library::Call casts it unchecked. ExitStatus and ErrorLine treat that case as a failure too.
    return L"failed";
}

// NotFound counts as having a result, so that a flag can still be printed as false.
bool HasResult(const Outcome& outcome) {
    return outcome.status == Status::Done || outcome.status == Status::NotFound;
}

}  // namespace

// CR, LF and CR LF each end one line. "a\r\n\r\nb" gives "a", an empty line and "b", while a break
// at the very end adds no empty line: "a\r\n" gives just "a".
std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::wstring line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            lines.push_back(line);
            line.clear();
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::wstring PlainOutput(const Outcome& outcome) {
    if (!HasResult(outcome)) return L"";
    std::wstring out;
    switch (outcome.kind) {
    case sdk::Kind::Text:
        for (const auto& line : Lines(outcome.text)) out += line + L"\n";
        // An empty text that was really read prints one empty line, which sets it apart from
        // NotFound, where nothing is printed. An empty Texts list prints nothing in either case.
        if (out.empty() && outcome.status == Status::Done) out = L"\n";
        return out;
    case sdk::Kind::Texts:
        for (const auto& line : Lines(outcome.text)) out += line + L"\n";
        return out;
    case sdk::Kind::Number: return std::to_wstring(outcome.number) + L"\n";
    case sdk::Kind::Flag: return outcome.number ? L"true\n" : L"false\n";
    case sdk::Kind::Window: {
        // No window prints nothing; ExitStatus returns 1 for it even when the status is Done.
        if (outcome.window == 0) return L"";
        wchar_t handle[16];
        // ReadValue accepts the 0x form, so a printed handle can be given back as an argument.
        std::swprintf(handle, 16, L"0x%x\n", static_cast<unsigned>(outcome.window));
        return handle;
    }
    default: return L"";
    }
}

std::wstring JsonOutput(const sdk::Routine& routine, const Outcome& outcome) {
    std::wstring result = L"null";
    if (HasResult(outcome)) {
        switch (outcome.kind) {
        case sdk::Kind::Text: result = JsonString(outcome.text); break;
        case sdk::Kind::Texts: {
            result = L"[";
            bool first = true;
            for (const auto& line : Lines(outcome.text)) {
                result += (first ? L"" : L",") + JsonString(line);
                first = false;
            }
            result += L"]";
            break;
        }
        case sdk::Kind::Number: result = std::to_wstring(outcome.number); break;
        case sdk::Kind::Flag: result = outcome.number ? L"true" : L"false"; break;
        // Written in decimal, as JSON has no hex numbers; no window is 0 here, not null.
        case sdk::Kind::Window: result = std::to_wstring(outcome.window); break;
        default: break;
        }
    }
    return L"{\"verb\":" + JsonString(Widen(routine.verb)) + L",\"status\":" + JsonString(StatusName(outcome.status)) +
           L",\"result\":" + result + L"}\n";
}

// A false flag or a zero window gives 1 although the call succeeded, so a script can test the exit
// status without reading the output.
int ExitStatus(const sdk::Routine& routine, const Outcome& outcome) {
    switch (outcome.status) {
    case Status::Done:
        if (routine.result == sdk::Kind::Flag && outcome.number == 0) return 1;
        if (routine.result == sdk::Kind::Window && outcome.window == 0) return 1;
        return 0;
    case Status::NotFound: return 1;
    case Status::BadArgument: return 2;
    case Status::NoAnswer: return 3;
    case Status::Failed: return 4;
    }
    return 4;
}

// Gives the message without the program's name or a line break, which Run adds. An empty text
// means that there is nothing to report.
std::wstring ErrorLine(const sdk::Routine& routine, const Outcome& outcome) {
    const std::wstring verb = Widen(routine.verb);
    switch (outcome.status) {
    case Status::Done: return L"";
    case Status::NotFound:
        if (routine.result == sdk::Kind::Flag) return L"";  // plain false: the output says it
        if (routine.reach == sdk::Reach::Memory) return verb + L": the result is empty";
        if (routine.reach == sdk::Reach::System) return verb + L": nothing found";
        return verb + L": nothing found (no host, or the window it needs is not open)";
    case Status::BadArgument: {
        // Zero means that no character was named, so the message stays general.
        if (!outcome.bad_character) return verb + L": the library refused an argument";
        wchar_t code[16];
        std::swprintf(code, 16, L"U+%04X", outcome.bad_character);
        return verb + L": the host's code page cannot hold " + code;
    }
    case Status::NoAnswer: return verb + L": the host did not answer within the limits";
    case Status::Failed: return verb + L": the library failed";
    }
    return verb + L": the library failed";
}

}  // namespace cli
