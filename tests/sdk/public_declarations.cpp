/*
 * Finds free functions in C++ header text with regular expressions and a small brace tracker, not
 * a real parser. Comments, literals and preprocessor lines are blanked first, so their braces,
 * semicolons and parentheses can't mislead the scan. Text then piles up as one statement until a
 * brace or semicolon ends it, and a stack of open scopes decides whether that statement counts and
 * which namespace prefix it gets. The directory walk runs this over the .h files it reaches and
 * keeps names from three namespaces.
 */
#include "tests/sdk/public_declarations.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace sdk::test {
namespace {

std::string StripCommentsAndStrings(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in.compare(i, 2, "//") == 0) {
            while (i < in.size() && in[i] != '\n') ++i;
            out += '\n';
        } else if (in.compare(i, 2, "/*") == 0) {
            const std::size_t end = in.find("*/", i + 2);
            // Lands on the closing slash, which the loop's own step then passes; an unclosed
            // comment ends the scan.
            i = end == std::string::npos ? in.size() : end + 1;
            out += ' ';
        } else if (in[i] == '"' || in[i] == '\'') {
            const char quote = in[i];
            out += quote;
            // A backslash skips the character after it, so an escaped quote doesn't end the
            // literal. Only the quotes are kept: L"Fake(" becomes L"", with no parenthesis left to
            // look like a function's.
            for (++i; i < in.size() && in[i] != quote; ++i)
                if (in[i] == '\\') ++i;
            out += quote;
        } else if (in[i] == '#') {  // preprocessor line
            while (i < in.size() && in[i] != '\n') ++i;
            out += '\n';
        } else {
            out += in[i];
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::set<std::string> DeclaredFunctions(const std::string& header_text) {
    const std::string text = StripCommentsAndStrings(header_text);
    static const std::regex namespace_open(R"(^namespace\s+([\w:]+)\s*$)");
    static const std::regex function_name(R"((~?\w+)\s*\()");
    static const std::regex type_body(R"(^(class|struct|enum|union)\b)");
    // Each open brace is a namespace (its name) or something else (empty:
    // a class, an enum, a function body or an initializer).
    std::vector<std::string> scopes;
    std::set<std::string> names;
    std::string statement;
    // An empty entry anywhere on the stack hides what is inside it, such as the calls in an inline
    // function's body.
    auto at_namespace_scope = [&] {
        for (const std::string& s : scopes)
            if (s.empty()) return false;
        return true;
    };
    auto qualified = [&](const std::string& name) {
        std::string q;
        for (const std::string& s : scopes) q += s + "::";
        return q + name;
    };
    auto take = [&](bool opens_body) {
        const std::string s = Trim(statement);
        statement.clear();
        if (!at_namespace_scope() || s.empty()) return;
        if (s.rfind("using ", 0) == 0 || s.rfind("typedef ", 0) == 0 || s.rfind("static_assert", 0) == 0) return;
        const std::size_t paren = s.find('(');
        const std::size_t equals = s.find('=');
        // An equals sign before the first parenthesis means a variable with an initializer. One
        // after it is a default argument, as in Nested(int* count = nullptr), and the function is
        // kept.
        if (paren == std::string::npos || (equals != std::string::npos && equals < paren)) return;
        if (opens_body && std::regex_search(s, type_body)) return;
        std::smatch m;
        // The first word followed by a parenthesis wins, so void Plain(std::function<void(int)> f)
        // gives Plain and nothing from its parameters.
        if (std::regex_search(s, m, function_name)) names.insert(qualified(m[1]));
    };
    for (const char c : text) {
        if (c == '{') {
            std::smatch m;
            const std::string s = Trim(statement);
            if (std::regex_match(s, m, namespace_open)) {
                scopes.push_back(m[1]);
                statement.clear();
            } else {
                take(true);
                // An unnamed namespace also ends up here, since the pattern asks for a name, so
                // its functions are left out.
                scopes.emplace_back();
            }
        } else if (c == '}') {
            statement.clear();
            if (!scopes.empty()) scopes.pop_back();
        } else if (c == ';') {
            take(false);
        } else {
            statement += c;
        }
    }
    return names;
}

std::set<std::string> LibraryFunctions(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    // Folders that hold the library's public headers; a folder split out of
    // util/ keeps the namespace, so it is found by that.
    static const std::set<std::string> skipped = {"build", "tests", "standin", "platform", "app",  "bench",
                                                  "fuzz",  "sdk",   "cli",     "docs",     "examples", "scripts",
                                                  "cmake", ".git",  "dist"};
    std::set<std::string> names;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        // Names are skipped only directly under root; a deeper folder with the same name is still
        // walked.
        if (it.depth() == 0 && it->is_directory() && skipped.count(it->path().filename().string())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || it->path().extension() != ".h") continue;
        std::ifstream in(it->path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        for (const std::string& name : DeclaredFunctions(buffer.str()))
            if (name.rfind("host::", 0) == 0 || name.rfind("util::", 0) == 0 || name.rfind("text::", 0) == 0)
                names.insert(name);
    }
    return names;
}

}  // namespace sdk::test
