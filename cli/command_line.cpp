/*
 * Turns the words of the command line into an Invocation or a one-line usage error, and builds the
 * help texts from the same table of routines. ParseCommandLine reads the leading options, finds
 * the verb, checks the number of arguments against the table and hands each one to ReadValue,
 * which parses it by kind. A ParseResult holds either the invocation or the error, not both, and
 * the invocation points at its routine in the table without copying it. Utf8 and FromUtf8 do not
 * fail on malformed input but put U+FFFD in its place.
 */
#include "cli/command_line.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwctype>

namespace cli {
namespace {

// A lone "-" is an ordinary word. "-5" does count as an option here, but ParseCommandLine stops
// asking once it has met the verb, so negative numbers still work as arguments.
bool IsOption(const std::wstring& word) { return word.size() > 1 && word[0] == L'-'; }

// Base 0 lets the prefix choose the base: "0x10" is 16 and "010" is octal, so 8. The whole text
// must be the number. wcstoll would skip leading white space by itself, so that is refused
// beforehand.
std::optional<std::int32_t> ReadNumber(const std::wstring& text) {
    if (text.empty() || std::iswspace(static_cast<wint_t>(text[0]))) return std::nullopt;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so a value left over from
    // an earlier call would look like a failure.
    errno = 0;
    const long long value = std::wcstoll(text.c_str(), &end, 0);
    if (errno != 0 || end == text.c_str() || *end != L'\0') return std::nullopt;
    // Catches what fits 64 bits but not 32: 3000000000 passes the errno test and is refused here.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Zero is a valid limit; a negative one gives the same empty result as text that is no number, so
// the caller needs only one error message.
std::optional<std::int32_t> ReadLimit(const std::wstring& text) {
    const auto ms = ReadNumber(text);
    if (!ms || *ms < 0) return std::nullopt;
    return ms;
}

std::wstring Lower(std::wstring text) {
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// Pads to at least four hex digits: the character 0xE9 is shown as U+00E9 followed by the
// character itself in quotes.
std::wstring Describe(wchar_t c) {
    wchar_t code[16];
    std::swprintf(code, 16, L"U+%04X", static_cast<unsigned>(c));
    return std::wstring(code) + L" '" + std::wstring(1, c) + L"'";
}

// Flags at the end may be left out: they are then false.
std::size_t RequiredCount(const sdk::Routine& routine) {
    // Walks back from the last argument and stops at the first that is not a flag. Text, Flag,
    // Flag needs 1 argument; Flag, Text needs 2, because arguments go by position and a flag in
    // front of a needed one cannot be skipped.
    std::size_t count = sdk::ArgumentCount(routine);
    while (count > 0 && routine.arguments[count - 1].kind == sdk::Kind::Flag) --count;
    return count;
}

// Arguments from position RequiredCount onwards are the ones that may be left out, and they are
// shown in brackets.
std::wstring ArgumentLine(const sdk::Routine& routine) {
    std::wstring line = Widen(routine.verb);
    const std::size_t required = RequiredCount(routine);
    for (std::size_t k = 0; k < sdk::ArgumentCount(routine); ++k) {
        const std::wstring name = Widen(routine.arguments[k].name);
        line += k < required ? L" " + name : L" [" + name + L"]";
    }
    return line;
}

std::wstring Example(const sdk::Routine& routine) {
    std::wstring line = L"zhost " + Widen(routine.verb);
    for (const auto& argument : routine.arguments) {
        // A null name marks the end of the arguments in use.
        if (!argument.name) break;
        std::wstring example = argument.example ? FromUtf8(argument.example) : L"";
        // An empty example is quoted as well; without the quotes the argument would vanish from
        // the line and the ones after it would move up a place.
        const bool quote = example.empty() || example.find_first_of(L" \"'") != std::wstring::npos;
        line += quote ? L" \"" + example + L"\"" : L" " + example;
    }
    return line;
}

UsageError Error(const std::wstring& message) { return UsageError{message}; }

}  // namespace

// A null pointer gives an empty text. The test has to come first, as building the std::string that
// FromUtf8 takes from a null pointer is undefined.
std::wstring Widen(const char* ascii) { return ascii ? FromUtf8(ascii) : std::wstring(); }

// Joins surrogate pairs into one code point first, then writes each code point as one to four
// bytes.
std::string Utf8(const std::wstring& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t c = static_cast<std::uint32_t>(text[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<std::uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. The index then steps over the low half so that it is not read again as
                // a character of its own.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        // A joined pair is at least 0x10000 by now, so whatever is still in this range had no
        // partner. Encoding it as it stands would produce invalid UTF-8.
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone half of a pair
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// A malformed sequence costs one U+FFFD and only its first byte is skipped, so the good characters
// behind it survive: the bytes C3 41 give U+FFFD and then "A".
std::wstring FromUtf8(const std::string& bytes) {
    std::wstring text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The top bits of the lead byte tell how many bytes follow: 110 means one, 1110 two and
        // 11110 three. Anything else from 0x80 up, such as a continuation byte without a lead,
        // gives -1 and is treated as malformed. The masks on the next line strip these length
        // bits.
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        std::uint32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
        bool good = extra >= 0;
        for (int k = 1; good && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= bytes.size()) { good = false; break; }
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) { good = false; break; }
            c = (c << 6) | (next & 0x3F);
        }
        if (!good) {
            text += L'\xFFFD';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        // The reverse of the joining in Utf8, needed only where wchar_t is 16 bits wide: 0x1F600
        // less 0x10000 is 0xF600, which splits into D800 + 0x3D and DC00 + 0x200.
        if (c >= 0x10000 && sizeof(wchar_t) == 2) {
            c -= 0x10000;
            text += static_cast<wchar_t>(0xD800 + (c >> 10));
            text += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
        } else {
            text += static_cast<wchar_t>(c);
        }
    }
    return text;
}

// Fills only the field that belongs to the kind and records the kind in the value, because
// Library::Call later picks the field to pass by value.kind. Text and Texts accept any input, the
// empty text included.
std::optional<Value> ReadValue(sdk::Kind kind, const std::wstring& text) {
    Value value;
    value.kind = kind;
    switch (kind) {
    case sdk::Kind::Text:
        value.text = text;
        return value;
    case sdk::Kind::Texts: {
        // One item a line: a lone LF is taken as a break as well.
        std::wstring joined;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Adds a CR only where none stands before the LF: "a\nb" becomes "a\r\nb", while
            // "a\r\nb" stays as it is.
            if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) joined += L'\r';
            joined += text[i];
        }
        value.text = joined;
        return value;
    }
    case sdk::Kind::Number: {
        const auto number = ReadNumber(text);
        if (!number) return std::nullopt;
        value.number = *number;
        return value;
    }
    case sdk::Kind::Flag: {
        // Case does not matter. Any other word, the empty one included, is refused and not taken
        // as false.
        const auto word = Lower(text);
        if (word == L"1" || word == L"true" || word == L"yes" || word == L"on") value.number = 1;
        else if (word == L"0" || word == L"false" || word == L"no" || word == L"off") value.number = 0;
        else return std::nullopt;
        return value;
    }
    case sdk::Kind::Window: {
        // wcstoull would accept "-1" and wrap it round to a huge value, and it would read empty
        // text as 0, so both are refused before it runs.
        if (text.empty() || text[0] == L'-') return std::nullopt;
        wchar_t* end = nullptr;
        errno = 0;
        const unsigned long long handle = std::wcstoull(text.c_str(), &end, 0);
        // The handle must fit the 32-bit window field; a larger one would lose its upper bits in
        // the cast below. Zero is accepted.
        if (errno != 0 || *end != L'\0' || handle > 0xFFFFFFFFull) return std::nullopt;
        value.window = static_cast<std::uint32_t>(handle);
        return value;
    }
    case sdk::Kind::Numbers: {
        std::size_t start = 0;
        // "5,-3,0x10" gives 5, -3 and 16. Since ReadNumber refuses empty text, "1,,2", "1," and an
        // empty argument all fail, and a list that is returned holds at least one number.
        while (true) {
            const auto comma = text.find(L',', start);
            const auto number = ReadNumber(text.substr(start, comma == std::wstring::npos ? comma : comma - start));
            if (!number) return std::nullopt;
            value.numbers.push_back(*number);
            if (comma == std::wstring::npos) break;
            start = comma + 1;
        }
        return value;
    }
    case sdk::Kind::None:
        break;
    }
    return std::nullopt;
}

ParseResult ParseCommandLine(const std::vector<std::wstring>& words, CodePageCheck fits_code_page) {
    Invocation invocation;
    std::vector<std::wstring> rest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& word = words[i];
        // Options count only in front of the verb. Once one other word has been stored, the rest
        // follow it unread, so a --json after the verb is an argument of the verb.
        if (!rest.empty() || !IsOption(word)) {
            rest.push_back(word);
            continue;
        }
        if (word == L"--") {
            // Everything after "--" is taken as it is, leading dashes included, and the loop ends
            // here because those words have all been copied.
            rest.insert(rest.end(), words.begin() + static_cast<long>(i) + 1, words.end());
            if (rest.empty()) return {std::nullopt, Error(L"no verb after --")};
            break;
        }
        // Returns at once, so the words after this one are not checked. The same goes for
        // --version.
        if (word == L"--help" || word == L"-h") {
            invocation.action = Invocation::Action::Help;
            return {invocation, std::nullopt};
        }
        if (word == L"--version") {
            invocation.action = Invocation::Action::Version;
            return {invocation, std::nullopt};
        }
        if (word == L"--json") {
            invocation.json = true;
            continue;
        }
        if (word == L"--wait-limit" || word == L"--send-limit") {
            if (i + 1 >= words.size()) return {std::nullopt, Error(word + L" needs a number of milliseconds")};
            // Stepping the index takes the value out of the loop's way. From here words[i] is the
            // value, while `word` still refers to the option, and the message below uses both.
            const auto ms = ReadLimit(words[++i]);
            if (!ms) return {std::nullopt, Error(word + L" takes milliseconds (0 or more), not '" + words[i] + L"'")};
            (word == L"--wait-limit" ? invocation.wait_limit_ms : invocation.send_limit_ms) = ms;
            continue;
        }
        return {std::nullopt, Error(L"unknown option " + word + L" (zhost --help lists them)")};
    }
    if (rest.empty()) return {std::nullopt, Error(L"no verb given (zhost --help lists them)")};

    // Tested before the verbs are looked up, so the first word "help" is not matched against the
    // table.
    if (rest[0] == L"help") {
        if (rest.size() == 1) {
            invocation.action = Invocation::Action::Help;
            return {invocation, std::nullopt};
        }
        std::wstring verb = rest[1];
        // All the words after "help" must belong to the verb: "help mail list" looks up
        // "mail-list", and one extra word makes it unknown.
        for (std::size_t i = 2; i < rest.size(); ++i) verb += L"-" + rest[i];
        invocation.routine = sdk::FindRoutineByVerb(Utf8(verb));
        if (!invocation.routine) return {std::nullopt, Error(L"unknown verb '" + verb + L"'")};
        invocation.action = Invocation::Action::HelpVerb;
        return {invocation, std::nullopt};
    }

    // The longest run of words that names a verb: "mail list" is "mail-list".
    std::size_t used = 0;
    std::wstring joined;
    // Goes on after a match because a longer one replaces it. If "mail-list" is a verb and
    // "mail-list-5" is not, "mail list 5" ends with `used` at 2 and leaves "5" as the argument. At
    // most four words are joined.
    for (std::size_t n = 1; n <= rest.size() && n <= 4; ++n) {
        joined = n == 1 ? rest[0] : joined + L"-" + rest[n - 1];
        if (const auto* routine = sdk::FindRoutineByVerb(Utf8(joined))) {
            invocation.routine = routine;
            used = n;
        }
    }
    if (!invocation.routine) return {std::nullopt, Error(L"unknown verb '" + rest[0] + L"' (zhost --help lists them)")};

    const auto& routine = *invocation.routine;
    const std::wstring verb = Widen(routine.verb);
    const std::size_t wanted = sdk::ArgumentCount(routine);
    const std::size_t needed = RequiredCount(routine);
    const std::size_t given = rest.size() - used;
    // Arguments are counted from zero in the table, so `given` is the index of the first one left
    // out: with 2 needed and 1 given, the message names argument 2, which is arguments[1].
    if (given < needed) {
        return {std::nullopt, Error(verb + L": missing argument " + std::to_wstring(given + 1) + L" (" +
                                    Widen(routine.arguments[given].name) + L"): usage: zhost " +
                                    ArgumentLine(routine))};
    }
    if (given > wanted) {
        return {std::nullopt, Error(verb + L": takes " + (needed < wanted ? L"at most " : L"") +
                                    std::to_wstring(wanted) + L" argument" +
                                    (wanted == 1 ? L"" : L"s") + L", got " + std::to_wstring(given) +
                                    L": usage: zhost " + ArgumentLine(routine))};
    }
    for (std::size_t k = 0; k < given; ++k) {
        const auto& argument = routine.arguments[k];
        const auto& text = rest[used + k];
        const std::wstring which = L"argument " + std::to_wstring(k + 1) + L" (" + Widen(argument.name) + L")";
        auto value = ReadValue(argument.kind, text);
        if (!value) {
            return {std::nullopt, Error(verb + L": " + which + L" must be " + Widen(sdk::KindName(argument.kind)) +
                                        L", not '" + text + L"'")};
        }
        wchar_t bad = 0;
        const bool is_text = argument.kind == sdk::Kind::Text || argument.kind == sdk::Kind::Texts;
        // Tests the converted text, which is what will be passed on. Routines whose reach is
        // Memory skip the test, and a null `fits_code_page` turns it off altogether.
        if (is_text && routine.reach != sdk::Reach::Memory && fits_code_page && !fits_code_page(value->text, bad)) {
            return {std::nullopt, Error(verb + L": " + which + L" holds " + Describe(bad) +
                                        L", which the host's code page cannot hold")};
        }
        invocation.arguments.push_back(std::move(*value));
    }
    // Since `given` is at least `needed`, the arguments left over are all flags. They are filled
    // in as false because the call must pass every argument the routine declares. ReadValue
    // accepts "0" for a flag, so the result can be dereferenced.
    for (std::size_t k = given; k < wanted; ++k) invocation.arguments.push_back(*ReadValue(sdk::Kind::Flag, L"0"));
    return {invocation, std::nullopt};
}

std::wstring Usage() {
    std::wstring usage =
        L"usage: zhost [--json] [--wait-limit MS] [--send-limit MS] VERB [ARGUMENT...]\n"
        L"       zhost help VERB     what one verb takes, gives and waits for\n"
        L"       zhost --help | --version\n"
        L"\n"
        L"Drives the chat host's windows from a script. Output is UTF-8, one item a\n"
        L"line. Exit status: 0 done or true; 1 false, not found or nothing read;\n"
        L"2 bad usage; 3 the host did not answer within the limits; 4 the library\n"
        L"failed or zandorhost.dll is missing.\n"
        L"  --json            the result as one JSON value\n"
        L"  --wait-limit MS   how long a wait for the host may last at most\n"
        L"  --send-limit MS   how long the host may take over one message\n";
    const char* topic = nullptr;
    for (const auto& routine : sdk::Routines()) {
        const char* name = sdk::TopicName(routine.topic);
        // A heading is written whenever the topic differs from that of the routine before, so the
        // routines of one topic must stand together in the table or their heading is repeated. The
        // names are compared as text, not as pointers.
        if (!topic || std::string(topic) != name) {
            topic = name;
            usage += L"\n" + Widen(name) + L":\n";
        }
        std::wstring line = L"  " + ArgumentLine(routine);
        // Pads to 34 columns so that the descriptions line up; a longer line gets two spaces and
        // its description starts further right.
        if (line.size() < 34) line.resize(34, L' ');
        else line += L"  ";
        usage += line + Widen(routine.description) + L"\n";
    }
    return usage;
}

std::wstring VerbHelp(const sdk::Routine& routine) {
    std::wstring help = L"usage: zhost " + ArgumentLine(routine) + L"\n" + Widen(routine.description) + L"\n";
    for (const auto& argument : routine.arguments) {
        if (!argument.name) break;
        help += L"  " + Widen(argument.name) + L": " + Widen(sdk::KindName(argument.kind)) +
                (argument.kind == sdk::Kind::Flag ? L" (1, true, yes, on or 0, false, no, off; left out: false)" : L"") +
                L"\n";
    }
    help += L"result: " + Widen(sdk::KindName(routine.result)) + L"\n";
    // Both this field and `trouble` may be null or empty, and their line is then left out. The
    // null test must come before the dereference.
    if (routine.waits && *routine.waits) help += L"waits: " + Widen(routine.waits) + L"\n";
    if (routine.trouble && *routine.trouble) help += L"host missing or hung: " + Widen(routine.trouble) + L"\n";
    help += L"example: " + Example(routine) + L"\n";
    return help;
}

}  // namespace cli
