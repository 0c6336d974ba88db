// Writes docs/reference.md from the table of routines, the C++ headers that
// declare them and the DLL's C header, or checks that the file is what it
// would write.
//   make_reference SOURCE_DIR OUT_FILE
//   make_reference --check SOURCE_DIR FILE
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sdk/routines.h"

namespace {

struct Declaration {
    std::string comment;     // the comment lines above it, without "// "
    std::string signature;   // as written, on one line
    std::string result_type;
    std::vector<std::string> parameters;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> SplitParameters(const std::string& list) {
    std::vector<std::string> parts;
    int depth = 0;
    std::string part;
    for (const char c : list) {
        if (c == '<' || c == '(' || c == '[') ++depth;
        if (c == '>' || c == ')' || c == ']') --depth;
        if (c == ',' && depth == 0) {
            parts.push_back(Trim(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (!Trim(part).empty()) parts.push_back(Trim(part));
    return parts;
}

// The headers of a folder, in name order.
std::vector<std::string> HeadersOf(const std::string& source, const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(source + "/" + folder, error)) {
        if (entry.path().extension() == ".h") names.push_back(folder + "/" + entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The first declaration of `name` at the start of a line in the folder's
// headers: "TYPE NAME(" up to its ';'.
Declaration FindDeclaration(const std::string& source, const std::string& folder, const std::string& name,
                            std::string& header) {
    for (const auto& file : HeadersOf(source, folder)) {
        const auto lines = SplitLines(ReadFile(source + "/" + file));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            if (line.empty() || line[0] == ' ' || line[0] == '/' || line[0] == '#') continue;
            const auto at = line.find(" " + name + "(");
            if (at == std::string::npos) continue;
            std::string text = line;
            for (std::size_t j = i + 1; text.find(';') == std::string::npos && j < lines.size(); ++j) {
                text += " " + Trim(lines[j]);
            }
            Declaration found;
            found.signature = text.substr(0, text.find(';') + 1);
            found.result_type = Trim(text.substr(0, at));
            const auto open = text.find('(', at);
            const auto close = text.rfind(')', text.find(';'));
            found.parameters = SplitParameters(text.substr(open + 1, close - open - 1));
            std::vector<std::string> comment;
            for (std::size_t k = i; k > 0 && lines[k - 1].rfind("//", 0) == 0; --k) {
                comment.insert(comment.begin(), Trim(lines[k - 1].substr(2)));
            }
            for (const auto& c : comment) found.comment += (found.comment.empty() ? "" : " ") + c;
            header = file;
            return found;
        }
    }
    return {};
}

// The C header's declaration of an export, without its import macro.
std::string FindPrototype(const std::vector<std::string>& header, const std::string& export_name) {
    for (const auto& line : header) {
        if (line.find(" WINAPI " + export_name + "(") == std::string::npos) continue;
        std::string prototype = Trim(line);
        if (prototype.rfind("ZHAPI ", 0) == 0) prototype = prototype.substr(6);
        return prototype;
    }
    return "";
}

std::string CppString(const std::string& text) {
    std::string out = "L\"";
    for (const char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

std::string ShellWord(const std::string& text) {
    if (!text.empty() && text.find_first_of(" \"'$\\\r\n*?;&|<>()") == std::string::npos) return text;
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') out += "'\\''";
        else if (c == '\r') continue;
        else out += c;
    }
    return out + "'";
}

std::string Example(const sdk::Argument& argument) { return argument.example ? argument.example : ""; }

std::string NumbersList(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == ',' ? std::string(", ") : std::string(1, c);
    return out;
}

std::size_t NumbersCount(const std::string& text) {
    std::size_t count = 1;
    for (const char c : text) count += c == ',';
    return count;
}

// The C++ call, its arguments taken from the table's examples where the
// header's parameters take them.
std::string CppExample(const sdk::Routine& routine, const Declaration& declaration) {
    std::string before;
    std::string call = std::string(routine.name) + "(";
    std::size_t next = 0;
    bool first = true;
    for (const auto& parameter : declaration.parameters) {
        std::string value;
        const bool takes_list = parameter.find("ListControl") != std::string::npos ||
                                parameter.find("ComboControl") != std::string::npos;
        const bool takes_text_box = parameter.find("TextControl") != std::string::npos;
        const bool takes_progress = parameter.find("ProgressWindow") != std::string::npos;
        if (takes_list || takes_text_box || takes_progress) {
            // A window of the caller's: the table's window argument, or one of yours.
            const bool combo = parameter.find("Combo") != std::string::npos;
            const std::string variable = Trim(parameter.substr(parameter.find_last_of("&* ") + 1));
            std::string window = "my_" + variable;
            if (next < sdk::ArgumentCount(routine) && routine.arguments[next].kind == sdk::Kind::Window) {
                window = Example(routine.arguments[next++]);
            }
            const char* type = takes_progress   ? "WindowProgress "
                               : takes_text_box ? "EditTextControl "
                               : combo          ? "ComboBoxControl "
                                                : "ListBoxControl ";
            before += std::string(takes_text_box ? "desktop::" : "util::") + type + variable + "(" + window + ");\n";
            value = variable;
        } else if (next < sdk::ArgumentCount(routine)) {
            const auto& argument = routine.arguments[next++];
            const std::string example = Example(argument);
            switch (argument.kind) {
            case sdk::Kind::Text:
            case sdk::Kind::Texts:
                if (parameter.rfind("std::wstring&", 0) == 0) {  // changed in place
                    before += "std::wstring " + std::string(argument.name) + " = " + CppString(example) + ";\n";
                    value = argument.name;
                } else {
                    value = CppString(example);
                }
                break;
            case sdk::Kind::Flag: value = example == "0" ? "false" : "true"; break;
            case sdk::Kind::Numbers: value = "{" + NumbersList(example) + "}"; break;
            default: value = example; break;
            }
        } else {
            continue;  // a parameter with a default the table leaves out
        }
        call += (first ? "" : ", ") + value;
        first = false;
    }
    call += ");";
    const auto& type = declaration.result_type;
    if (!type.empty() && type != "void") call = "auto result = " + call;
    return before + call;
}

std::string CExample(const sdk::Routine& routine) {
    const bool text = sdk::HasText(routine);
    const std::string function = std::string(routine.export_name) + (text ? "W" : "");
    std::string before;
    std::string arguments;
    bool first = true;
    for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
        const auto& argument = routine.arguments[k];
        const std::string example = Example(argument);
        std::string value;
        switch (argument.kind) {
        case sdk::Kind::Text:
        case sdk::Kind::Texts: value = CppString(example); break;
        case sdk::Kind::Flag: value = example == "0" ? "0" : "1"; break;
        case sdk::Kind::Window: value = "my_window"; break;
        case sdk::Kind::Numbers:
            before += "static const int32_t " + std::string(argument.name) + "[] = {" + NumbersList(example) + "};\n";
            value = std::string(argument.name) + ", " + std::to_string(NumbersCount(example));
            break;
        default: value = example; break;
        }
        arguments += (first ? "" : ", ") + value;
        first = false;
    }
    switch (routine.result) {
    case sdk::Kind::Text:
    case sdk::Kind::Texts:
        return before + "wchar_t buffer[256];\nint32_t needed = " + function + "(" + arguments +
               (first ? "" : ", ") + "buffer, 256);  /* needed >= 256: ask again with a larger buffer */";
    case sdk::Kind::Number: return before + "int32_t number = " + function + "(" + arguments + ");";
    case sdk::Kind::Flag: return before + "int32_t yes = " + function + "(" + arguments + ");";
    case sdk::Kind::Window: return before + "HWND window = " + function + "(" + arguments + ");";
    default: return before + function + "(" + arguments + ");\nif (zhLastStatus() == 3) { /* the host did not answer */ }";
    }
}

std::string ZhostExample(const sdk::Routine& routine) {
    std::string line = std::string("zhost ") + routine.verb;
    for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
        std::string example = Example(routine.arguments[k]);
        if (routine.arguments[k].kind == sdk::Kind::Texts) {
            std::string joined;
            for (const char c : example) {
                if (c != '\r') joined += c;
            }
            example = joined;
        }
        line += " " + ShellWord(example);
    }
    return line;
}

std::string Reference(const std::string& source) {
    std::ostringstream out;
    out << "# Reference\n\n"
           "Every routine of the library, as C++ (`#include \"host/chat.h\"` and the others, "
           "`zandor::host`), as C through `zandorhost.dll` (`zandorhost.h`: each text routine has a `W` form "
           "taking UTF-16 and an `A` form taking the ANSI code page; a text comes back into your buffer and "
           "the result is the length the whole text needs; `zhLastStatus()` says why a call gave what it gave) "
           "and as a `zhost` command line (output in UTF-8, one item a line; exit status 0 done or true, 1 false, "
           "not found or nothing read, 2 bad usage, 3 the host did not answer within the limits, 4 the library failed or the DLL is missing).\n\n"
           "Made by `docs/make_reference` from the table of routines and the headers; do not edit by hand.\n\n"
           "Limits: the wait limit (`zhost --wait-limit MS`, `zhSetWaitLimit`, `util::SetWaitLimit`) bounds each "
           "wait for the host, 30000 ms unless set; the send limit (`--send-limit MS`, `zhSetSendLimit`, "
           "`platform::SetSendLimit`) bounds each message to the host, 3000 ms unless set.\n\n";
    const auto c_header = SplitLines(ReadFile(source + "/sdk/dll/zandorhost.h"));
    out << "## Contents\n\n";
    const char* topic = nullptr;
    for (const auto& routine : sdk::Routines()) {
        const char* name = sdk::TopicName(routine.topic);
        if (!topic || std::string(topic) != name) {
            topic = name;
            out << "\n**" << name << "**:";
        }
        out << " [`" << routine.verb << "`](#" << routine.verb << ")";
    }
    out << "\n\n## The library's settings and status (C)\n\n";
    for (const auto& control : sdk::Controls()) out << "- `" << control.export_name << "`: " << control.description << "\n";
    topic = nullptr;
    for (const auto& routine : sdk::Routines()) {
        const char* name = sdk::TopicName(routine.topic);
        if (!topic || std::string(topic) != name) {
            topic = name;
            out << "\n## " << name << "\n";
        }
        const std::string qualified = routine.name;
        const auto colons = qualified.find("::");
        const std::string folder = qualified.substr(0, colons);
        std::string header;
        const auto declaration = FindDeclaration(source, folder, qualified.substr(colons + 2), header);
        if (declaration.signature.empty()) std::fprintf(stderr, "make_reference: no declaration of %s\n", routine.name);
        for (const auto& export_name : sdk::ExportNames(routine)) {
            if (FindPrototype(c_header, export_name).empty()) {
                std::fprintf(stderr, "make_reference: zandorhost.h does not declare %s\n", export_name.c_str());
            }
        }
        out << "\n### " << routine.verb << "\n\n" << routine.description << "\n\n";
        out << "- C++: `" << (declaration.signature.empty() ? qualified : declaration.signature) << "`";
        if (!header.empty()) out << " in `" << header << "`";
        out << "\n";
        if (!declaration.comment.empty()) out << "  " << declaration.comment << "\n";
        out << "- C (`zandorhost.h`):";
        bool first_export = true;
        for (const auto& export_name : sdk::ExportNames(routine)) {
            const auto prototype = FindPrototype(c_header, export_name);
            out << (first_export ? " `" : ", `") << (prototype.empty() ? export_name : prototype) << "`";
            first_export = false;
        }
        out << "\n- Arguments:";
        if (sdk::ArgumentCount(routine) == 0) out << " none";
        for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
            const auto& argument = routine.arguments[k];
            out << (k ? "; " : " ") << "`" << argument.name << "` (" << sdk::KindName(argument.kind) << ")";
        }
        out << "\n- Result: " << sdk::KindName(routine.result) << "\n";
        out << "- Waits: " << routine.waits << "\n";
        out << "- Host missing, hung or unexpected: " << routine.trouble << "\n\n";
        out << "```cpp\n" << CppExample(routine, declaration) << "\n```\n\n";
        out << "```c\n" << CExample(routine) << "\n```\n\n";
        out << "```sh\n" << ZhostExample(routine) << "\n```\n";
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: make_reference SOURCE_DIR OUT_FILE | --check SOURCE_DIR FILE\n");
        return 2;
    }
    const std::string source = argv[check ? 2 : 1];
    const std::string path = argv[check ? 3 : 2];
    const std::string made = Reference(source);
    if (check) {
        if (ReadFile(path) == made) return 0;
        std::fprintf(stderr,
                     "%s is older than the table of routines or the headers: make it again with "
                     "cmake --build --preset native --target reference\n",
                     path.c_str());
        return 1;
    }
    std::ofstream(path + ".new", std::ios::binary) << made;
    if (std::rename((path + ".new").c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
