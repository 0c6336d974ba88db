/*
 * Turns the command line into a Scenario and writes the usage text that explains it. ParseScenario
 * walks the arguments once and hands most values to a parser for their option; such a parser
 * returns an empty text on success, else the problem, and the first problem ends the walk. Checks
 * between options, and the defaults for the room, the welcome window and the members, wait until
 * the walk is over, so the order of the options does not affect them. Window kinds, control
 * classes and event lines come from the caller's Vocabulary.
 */
#include "scenario.h"

#include <algorithm>
#include <cctype>

#include "member_records.h"
#include "messages.h"

namespace standin {
namespace {

// Follow the screen name in the default member list. UsageText spells the same names out, so the
// two change together.
const char* const kOtherMembers[] = {"BlueHeron", "Marlowe22", "QuinceTart"};

// Both limits fit an int, which the casts in ParseMs and ParseTrigger depend on.
constexpr long long kLongestDelayMs = 600000;
constexpr long long kMostMessages = 1000000;

// compare() stops at the end of a shorter text, which then counts as unequal, so no length test is
// needed.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A whole number from `least` to `most`, in decimal.
std::optional<long long> ParseNumber(const std::string& text, long long least, long long most) {
    // Only a minus sign is taken; a plus sign, a space or a lone "-" is refused by the digit test
    // below.
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    // Twelve digits fit a long long, so stoll cannot overflow and throw; the caller's range is
    // tested afterwards.
    if (digits.empty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const long long value = negative ? -std::stoll(digits) : std::stoll(digits);
    if (value < least || value > most) return std::nullopt;
    return value;
}

std::string NotMilliseconds(const std::string& option, const std::string& text) {
    return option + ": \"" + text + "\" is not a number of milliseconds from 0 to " + std::to_string(kLongestDelayMs);
}

// `ms` is written only on success, and then holds 0 or more, which ParseTriggerWindow builds on.
std::string ParseMs(const std::string& option, const std::string& text, int& ms) {
    const auto value = ParseNumber(text, 0, kLongestDelayMs);
    if (!value) return NotMilliseconds(option, text);
    ms = static_cast<int>(*value);
    return {};
}

// Cuts the text before the next ':' off `rest`; false when there is none.
bool TakeField(std::string& rest, std::string& field) {
    const auto colon = rest.find(':');
    // Both strings stay untouched here, so a caller can take the whole of `rest` as its last
    // field.
    if (colon == std::string::npos) return false;
    field = rest.substr(0, colon);
    rest.erase(0, colon + 1);
    return true;
}

// Splits trailing ":omit=CLASS" and ":with=CLASS" options off a window
// argument. Scanning from the end keeps a caption that itself holds a colon
// intact.
std::string ParseWindowOptions(const std::string& option, const std::string& arg, WindowSpec& spec,
                               const Vocabulary& vocabulary) {
    static const std::string kOmit = "omit=", kWith = "with=";
    std::string rest = arg;
    for (;;) {
        // With A and B known classes, "Tea: two:omit=A:with=B" loses "with=B", then "omit=A"; the
        // next tail, " two", is no option, so the caption is "Tea: two". An option needs a colon
        // before it: "omit=A" alone is a caption.
        const auto colon = rest.rfind(':');
        if (colon == std::string::npos) break;
        const std::string tail = rest.substr(colon + 1);
        const bool omit = StartsWith(tail, kOmit);
        if (!omit && !StartsWith(tail, kWith)) break;
        const std::string cls = tail.substr(omit ? kOmit.size() : kWith.size());
        // Case is ignored in the comparison, but the class is stored as typed, so code that uses
        // these lists has to ignore case as well.
        const bool known = std::any_of(vocabulary.controlClasses.begin(), vocabulary.controlClasses.end(),
                                       [&cls](const std::string& c) { return EqualNoCase(c, cls); });
        if (!known) return option + ": no control class \"" + cls + "\"";
        std::vector<std::string>& into = omit ? spec.omitted : spec.extra;
        // The scan runs backwards, so inserting at the front restores the order in which the
        // options were given.
        into.insert(into.begin(), cls);
        rest.erase(colon);
    }
    spec.caption = rest;
    return {};
}

std::string ParseWindow(const std::string& arg, WindowSpec& spec, const Vocabulary& vocabulary) {
    std::string rest = arg;
    // The kind ends at the first colon, which leaves later colons to the caption. It is then
    // compared with the known kinds exactly, case included.
    if (!TakeField(rest, spec.kind)) return "--window \"" + arg + "\": expected KIND:CAPTION";
    if (!Contains(vocabulary.windowKinds, spec.kind)) return "--window: no window kind \"" + spec.kind + "\"";
    return ParseWindowOptions("--window", rest, spec, vocabulary);
}

std::string ParseMembers(const std::string& list, std::vector<std::string>& members) {
    members.clear();
    // An empty list is a valid request for no members, unlike an empty entry between commas.
    if (list.empty()) return {};
    size_t start = 0;
    for (;;) {
        const auto comma = list.find(',', start);
        // "A,,B" yields an empty middle entry and "A," an empty last one; CheckMemberEntry refuses
        // both. There is no way to quote a comma, so a name given here cannot hold one.
        members.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        const std::string problem = CheckMemberEntry(members.back());
        if (!problem.empty()) return "--members: " + problem;
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
}

std::string ParseWindowPathArg(const std::string& option, const std::string& text, WindowPath& path) {
    std::string error;
    auto parsed = ParseWindowPath(text, error);
    if (!parsed) return option + ": " + error;
    path = std::move(*parsed);
    return {};
}

// WHEN: milliseconds after the frame shows, or MESSAGE or MESSAGE#N.
std::string ParseTrigger(const std::string& option, const std::string& text, Trigger& when) {
    // The first character alone decides: "5x" is taken for a time and reported as bad
    // milliseconds, not as an unknown message.
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) return ParseMs(option, text, when.afterMs);
    const auto hash = text.find('#');
    // Without a '#', `hash` is npos and substr takes the whole text. "LB_GETITEMDATA#3" stores
    // that message's number and a count of 3; without "#3" the count keeps the value Trigger
    // starts with.
    const MessageInfo* message = FindMessage(text.substr(0, hash));
    if (!message) return option + ": \"" + text + "\" is neither milliseconds nor a message we know";
    when.message = message->id;
    if (hash != std::string::npos) {
        const auto count = ParseNumber(text.substr(hash + 1), 1, kMostMessages);
        if (!count) {
            return option + ": \"" + text + "\": the count after # runs from 1 to " + std::to_string(kMostMessages);
        }
        when.count = static_cast<int>(*count);
    }
    return {};
}

// The window after a trigger: needed by a message trigger, and by `always`.
std::string ParseTriggerWindow(const std::string& option, const Trigger& when, bool hasWindow, const std::string& text,
                               bool always, std::optional<WindowPath>& window) {
    // A negative afterMs stands for a message trigger. ParseTrigger leaves the field alone for a
    // message and otherwise stores 0 or more, so it has to run first, and the field has to start
    // out negative.
    const bool needed = always || when.afterMs < 0;
    if (needed && !hasWindow) return option + ": a window is needed after WHEN";
    if (!needed && hasWindow) return option + ": a time takes no window (\"" + text + "\")";
    if (!hasWindow) return {};
    // The path is created before it is parsed, so after an error the optional is set but not
    // filled in.
    window.emplace();
    return ParseWindowPathArg(option, text, *window);
}

// WHEN:FOR[:WINDOW]
std::string ParseHang(const std::string& arg, Hang& hang) {
    std::string rest = arg, when, duration;
    if (!TakeField(rest, when)) return "--hang \"" + arg + "\": expected WHEN:FOR[:WINDOW]";
    // "2000:ever" has no second colon, so what is left is the duration. "WM_CLOSE:500:Tea" gives
    // the trigger, 500 ms and the window "Tea"; any later colon stays in the window path.
    const bool hasWindow = TakeField(rest, duration);
    if (!hasWindow) duration = rest;
    std::string error = ParseTrigger("--hang", when, hang.when);
    // For "ever" forMs is not touched and keeps the value Hang starts with.
    if (error.empty() && duration != "ever") error = ParseMs("--hang", duration, hang.forMs);
    if (error.empty()) error = ParseTriggerWindow("--hang", hang.when, hasWindow, rest, false, hang.window);
    return error;
}

// MS:WINDOW
std::string ParseSlow(const std::string& arg, Slow& slow) {
    std::string rest = arg, delay;
    if (!TakeField(rest, delay)) return "--slow \"" + arg + "\": expected MS:WINDOW";
    // The delay is checked before the window, so when both are wrong the message is about the
    // delay.
    std::string error = ParseMs("--slow", delay, slow.delayMs);
    return error.empty() ? ParseWindowPathArg("--slow", rest, slow.window) : error;
}

// exit:WHEN[:WINDOW] or close:WHEN:WINDOW
std::string ParseVanish(const std::string& arg, Vanish& vanish) {
    std::string rest = arg, what, when;
    if (!TakeField(rest, what) || (what != "exit" && what != "close")) {
        return "--vanish \"" + arg + "\": expected exit:WHEN[:WINDOW] or close:WHEN:WINDOW";
    }
    vanish.exitProgram = what == "exit";
    const bool hasWindow = TakeField(rest, when);
    if (!hasWindow) when = rest;
    std::string error = ParseTrigger("--vanish", when, vanish.when);
    if (error.empty()) {
        // Closing needs a window even at a set time, since something has to be closed:
        // "close:5000" is refused and "close:5000:Tea" accepted. For exit the window only says
        // where the message is counted, so "exit:5000" is complete and "exit:5000:Tea" is refused.
        error = ParseTriggerWindow("--vanish", vanish.when, hasWindow, rest, !vanish.exitProgram, vanish.window);
    }
    return error;
}

// length=N:WINDOW or overlong=N:WINDOW
std::string ParseLie(const std::string& arg, Lie& lie) {
    std::string rest = arg, what;
    const auto equals = arg.find('=');
    // The '=' must stand before the first colon; one further on belongs to the window path.
    // TakeField has succeeded by then, so there is a colon to compare with, and `equals` is also a
    // valid position in `what`.
    if (!TakeField(rest, what) || equals == std::string::npos || equals > arg.find(':')) {
        return "--lie \"" + arg + "\": expected length=N:WINDOW or overlong=N:WINDOW";
    }
    const std::string kind = what.substr(0, equals), number = what.substr(equals + 1);
    std::optional<long long> value;
    if (kind == "length") {
        lie.kind = Lie::Kind::Length;
        // The upper limit is the largest signed 32-bit number; -1 is let through as a length no
        // real text has.
        value = ParseNumber(number, -1, 2147483647LL);
        if (!value) return "--lie: length \"" + number + "\" is not from -1 to 2147483647";
    } else if (kind == "overlong") {
        lie.kind = Lie::Kind::Overlong;
        value = ParseNumber(number, 1, kLongestLyingItem);
        if (!value) return "--lie: overlong \"" + number + "\" is not from 1 to " + std::to_string(kLongestLyingItem);
    } else {
        return "--lie: no lie \"" + kind + "\"";
    }
    lie.value = *value;
    return ParseWindowPathArg("--lie", rest, lie.window);
}

// KEY=VALUE; a key is letters, digits, '.', '-' and '_', the value anything.
std::string ParseSetting(const std::string& arg, Settings& settings) {
    // Splits at the first '=', so "a.b=c=d" is the key "a.b" with the value "c=d". The value may
    // be empty, the key may not.
    const auto equals = arg.find('=');
    if (equals == std::string::npos || equals == 0) return "--set \"" + arg + "\": expected KEY=VALUE";
    const std::string key = arg.substr(0, equals);
    const bool plain = std::all_of(key.begin(), key.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
    if (!plain) return "--set: \"" + key + "\" is not a key of letters, digits, '.', '-' and '_'";
    // Repeated keys are all kept, in order; FindSetting decides which one counts.
    settings.emplace_back(key, arg.substr(equals + 1));
    return {};
}

bool Lists(const Scenario& s, const char* kind) {
    return std::any_of(s.windows.begin(), s.windows.end(), [kind](const WindowSpec& w) { return w.kind == kind; });
}

std::string KindList(const Vocabulary& vocabulary) {
    std::string list;
    for (size_t i = 0; i < vocabulary.windowKinds.size(); ++i) {
        // Joins three kinds as "a, b or c"; only the last one gets " or " before it.
        if (i > 0) list += i + 1 == vocabulary.windowKinds.size() ? " or " : ", ";
        list += vocabulary.windowKinds[i];
    }
    return list;
}

// The forms of host.txt's lines, "; " between them, wrapped under the
// option texts.
std::string EventList(const Vocabulary& vocabulary) {
    if (vocabulary.hostEvents.empty()) return "";
    constexpr size_t kWidth = 80;
    const std::string indent(18, ' ');
    std::string out, line = indent + "Its lines:";
    for (size_t i = 0; i < vocabulary.hostEvents.size(); ++i) {
        const std::string item =
            vocabulary.hostEvents[i] + (i + 1 == vocabulary.hostEvents.size() ? "." : ";");
        // The 1 is the space before the item. An item is never split, so one wider than the limit
        // still gets a line to itself and runs over.
        if (line.size() + 1 + item.size() > kWidth && line.size() > indent.size()) {
            out += line + "\n";
            line = indent + item;
        } else {
            line += " " + item;
        }
    }
    // The loop writes a line out only when the next item does not fit, so the last one is still
    // pending here.
    return out + line + "\n";
}

}  // namespace

// Shared by the default welcome window and the usage text, which passes "NAME", so the caption
// shown in the help matches the real one.
std::string WelcomeCaption(const std::string& screenName) { return "Welcome, " + screenName + "!"; }

std::optional<std::string> FindSetting(const Settings& settings, const std::string& key) {
    // Searches from the end so that the last value given for a key wins.
    for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
        if (it->first == key) return it->second;
    }
    return std::nullopt;
}

// Values taken from constants follow them by themselves. Others are typed into the text and must
// be edited along with the code: the default members, "Guest", the 100 ms open delay and the
// number ranges of the length lie and the seed. Lines are wrapped by hand around the spliced
// values, so a longer value can push a line out of shape.
std::string UsageText(const Vocabulary& vocabulary) {
    return "usage: standin [--screen-name NAME] [--record DIR] [--trace]\n"
           "               [--window KIND:CAPTION[:omit=CLASS][:with=CLASS]...]...\n"
           "               [--room CAPTION[:omit=CLASS][:with=CLASS]...]... | [--no-room]\n"
           "               [--no-welcome] [--members NAME,NAME,...] [--open-delay MS]\n"
           "               [--hang WHEN:FOR[:WINDOW]]... [--slow MS:WINDOW]...\n"
           "               [--vanish exit:WHEN[:WINDOW] | close:WHEN:WINDOW]...\n"
           "               [--lie length=N:WINDOW | overlong=N:WINDOW]...\n"
           "               [--set KEY=VALUE]... [--chaos SEED[,RATE]]\n"
           "\n"
           "  --screen-name   the member signed on (default Guest).\n"
           "  --window        a document window; KIND is " + KindList(vocabulary) + ".\n"
           "                  Windows stack in the order given, the first on top.\n"
           "                  omit= leaves out every control of a class, with= adds one\n"
           "                  more control of a class at the bottom of the window.\n"
           "  --room          the same as --window room:CAPTION...\n"
           "  --no-room       no chat room; without it and without a listed room, the room\n"
           "                  \"" + std::string(kDefaultRoomCaption) + "\" goes below the listed windows.\n"
           "  --no-welcome    no welcome window; without it and without a listed one, the\n"
           "                  window \"" + WelcomeCaption("NAME") + "\" goes at the very bottom.\n"
           "  --members       the member list of every room, in order (\"\" for none); the\n"
           "                  default is the screen name, BlueHeron, Marlowe22, QuinceTart.\n"
           "                  Entries that are not names: " + kBadRecordEntry + " (a record that cannot\n"
           "                  be read), " + kBadNameEntry + " (a name that cannot be read), " + kDataEntry + "N\n"
           "                  (item data N) and " + kPointerEntry + "N (a record pointing at N).\n"
           "  --open-delay    milliseconds before a member window opens after a double-click\n"
           "                  on the member list (default 100).\n"
           "  --record        writes DIR\\room<N>.txt for each room (the lines it received)\n"
           "                  and DIR\\host.txt (the host's own events).\n" +
           EventList(vocabulary) +
           "  --trace         also writes DIR\\trace.txt: each message our windows receive\n"
           "                  from another program, sent or posted, a line each.\n"
           "  --set           a value the windows and links read by KEY (letters, digits,\n"
           "                  '.', '-', '_'); the last one given for a key counts. The\n"
           "                  stand-in's README lists the keys.\n"
           "\n"
           "Misbehaving on request, counting only messages from other programs:\n"
           "  --hang          stops answering, its windows still there. WHEN is MS after\n"
           "                  the frame shows, or MESSAGE[#N]: the N-th MESSAGE (say\n"
           "                  LB_GETITEMDATA#3) that WINDOW receives, answered first.\n"
           "                  FOR is MS or ever.\n"
           "  --slow          handles each message WINDOW receives MS late.\n"
           "  --vanish        exit: the program ends (exit code " + std::to_string(kVanishExitCode) +
           "); close: WINDOW's\n"
           "                  document window closes (the frame, when it is in none).\n"
           "  --lie           length=N: WM_GETTEXTLENGTH, LB_GETTEXTLEN and CB_GETLBTEXTLEN\n"
           "                  answer N (-1 to 2147483647). overlong=N: each read of an item's\n"
           "                  text makes the item N characters longer, so the next read\n"
           "                  brings more than a length said before it (up to " +
           std::to_string(kLongestLyingItem) + ").\n"
           "  --chaos         from the frame showing on, one fault at a time at moments\n"
           "                  drawn from SEED (0 to 4294967295), RATE a minute (1 to " +
           std::to_string(kMostChaosRate) + ",\n"
           "                  default " + std::to_string(kDefaultChaosRate) + "): hangs, slow windows, windows closed, re-made or\n"
           "                  opened, mail and members coming and going, message boxes,\n"
           "                  lying lengths and counts, captions changed for a while.\n"
           "                  With --record each is written to DIR\\chaos.txt.\n"
           "  WINDOW          CAPTION (a document window, else a top-level window of ours\n"
           "                  such as the message box), CAPTION>CLASS#N>... (its N-th\n"
           "                  CLASS child, and so on; #1 may be left out), >CLASS... (the\n"
           "                  same from the frame), or > (the frame).\n";
}

ParsedScenario ParseScenario(const std::vector<std::string>& args, const Vocabulary& vocabulary) {
    ParsedScenario out;
    Scenario& s = out.scenario;
    bool sawName = false, sawRecord = false, sawMembers = false, sawDelay = false;
    bool noRoom = false, noWelcome = false;
    // Returns a copy of `out` with whatever was parsed so far still in it, so a caller has to look
    // at `error` before using the scenario.
    auto fail = [&out](std::string message) {
        out.error = std::move(message);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Each option whose branch below reads args[++i] must be listed here, because this is the
        // only bounds check for that read. The value is taken as it stands, even when it looks
        // like an option: "--record --trace" records into a directory named "--trace".
        const bool takesValue = a == "--screen-name" || a == "--record" || a == "--room" || a == "--window" ||
                                a == "--members" || a == "--open-delay" || a == "--hang" || a == "--slow" ||
                                a == "--vanish" || a == "--lie" || a == "--set" || a == "--chaos";
        if (takesValue && i + 1 >= args.size()) return fail(a + " needs a value");
        std::string error;
        if (a == "--help" || a == "-h") {
            // The walk goes on after a help request, so a later mistake still sets `error` beside
            // helpRequested.
            out.helpRequested = true;
        } else if (a == "--screen-name") {
            if (sawName) return fail("--screen-name given twice");
            s.screenName = args[++i];
            if (s.screenName.empty()) return fail("--screen-name is empty");
            sawName = true;
        } else if (a == "--record") {
            if (sawRecord) return fail("--record given twice");
            s.recordDir = args[++i];
            if (s.recordDir.empty()) return fail("--record is empty");
            sawRecord = true;
        } else if (a == "--room" || a == "--window") {
            WindowSpec spec;
            // ParseWindowOptions does not set the kind, so --room depends on a new WindowSpec
            // starting out as kRoomKind; the checks after the loop look for that kind.
            error = a == "--room" ? ParseWindowOptions(a, args[++i], spec, vocabulary)
                                  : ParseWindow(args[++i], spec, vocabulary);
            s.windows.push_back(std::move(spec));
        } else if (a == "--members") {
            if (sawMembers) return fail("--members given twice");
            error = ParseMembers(args[++i], s.members);
            sawMembers = true;
        } else if (a == "--open-delay") {
            if (sawDelay) return fail("--open-delay given twice");
            error = ParseMs(a, args[++i], s.openDelayMs);
            sawDelay = true;
        } else if (a == "--hang") {
            // The entry is added first and filled in place, as for the slow, vanish and lie
            // options; a failed parse leaves it half filled in a result that carries an error.
            error = ParseHang(args[++i], s.hangs.emplace_back());
        } else if (a == "--slow") {
            error = ParseSlow(args[++i], s.slowWindows.emplace_back());
        } else if (a == "--vanish") {
            error = ParseVanish(args[++i], s.vanishes.emplace_back());
        } else if (a == "--lie") {
            error = ParseLie(args[++i], s.lies.emplace_back());
        } else if (a == "--set") {
            error = ParseSetting(args[++i], s.settings);
        } else if (a == "--chaos") {
            // Tested before emplace(), which would replace the options already parsed.
            if (s.chaos) return fail("--chaos given twice");
            error = ParseChaosOptions(args[++i], s.chaos.emplace());
        } else if (a == "--trace") {
            s.trace = true;
        } else if (a == "--no-room") {
            noRoom = true;
        } else if (a == "--no-welcome") {
            noWelcome = true;
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
        if (!error.empty()) return fail(error);
    }
    // These checks must come before the defaults are added below, or the default windows would be
    // mistaken for listed ones.
    if (noRoom && Lists(s, kRoomKind)) return fail("--no-room and a listed room exclude each other");
    if (noWelcome && Lists(s, kWelcomeKind)) return fail("--no-welcome and a listed welcome window exclude each other");
    if (s.trace && s.recordDir.empty()) return fail("--trace needs --record");
    // The list runs from the top window down, so appending puts the defaults beneath the listed
    // windows. The room goes in before the welcome window, which therefore ends up at the very
    // bottom.
    if (!noRoom && !Lists(s, kRoomKind)) s.windows.push_back({kRoomKind, kDefaultRoomCaption, {}, {}});
    if (!noWelcome && !Lists(s, kWelcomeKind)) {
        // Built after the walk, so a --screen-name anywhere on the command line is reflected in
        // the caption.
        s.windows.push_back({kWelcomeKind, WelcomeCaption(s.screenName), {}, {}});
    }
    // Tests the flag rather than an empty list, since --members "" asks for no members and must
    // not bring the defaults back.
    if (!sawMembers) {
        s.members = {s.screenName};
        s.members.insert(s.members.end(), std::begin(kOtherMembers), std::end(kOtherMembers));
        // The screen name has to pass as a list entry only when it is used as one. A name of 300
        // bytes fails here, over the limit of 255, but is accepted when --members gives the list.
        const std::string problem = CheckMemberEntry(s.screenName);
        if (!problem.empty()) return fail("--screen-name, the first member by default: " + problem);
    }
    return out;
}

}  // namespace standin
