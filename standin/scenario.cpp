/*
 * Turns the command line into a Scenario: the document windows from top to bottom, the member
 * list, the record directory and the open delay. ParseScenario walks the arguments once, passes
 * the values that need it to small parsers that return an error text, empty for success, and stops
 * at the first error. Defaults that depend on other arguments, such as a welcome caption built
 * from the screen name, are filled in after the loop, so they come out the same wherever those
 * options stand.
 */
#include "scenario.h"

#include <algorithm>

#include "controls.h"

namespace standin {
namespace {

struct KindName {
    WindowKind kind;
    const char* name;
};

const KindName kKindNames[] = {
    {WindowKind::Room, "room"},       {WindowKind::Welcome, "welcome"}, {WindowKind::Im, "im"},
    {WindowKind::Compose, "compose"}, {WindowKind::Mail, "mail"},       {WindowKind::Member, "member"},
};

// These follow the screen name in the default member list. UsageText spells the same names out by
// hand, so a change here needs one there.
const char* const kOtherMembers[] = {"BlueHeron", "Marlowe22", "QuinceTart"};

// The length check in ParseDelay relies on this having six digits; a limit with seven would need
// that check widened too.
constexpr int kLongestOpenDelayMs = 600000;

// A text shorter than the prefix compares unequal and does not throw, because compare cuts the
// count down to what is there.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// Splits trailing ":omit=CLASS" and ":with=CLASS" options off a window
// argument. Scanning from the end keeps a caption that itself holds a colon
// intact.
std::string ParseWindowOptions(const std::string& option, const std::string& arg, WindowSpec& spec) {
    static const std::string kOmit = "omit=", kWith = "with=";
    std::string rest = arg;
    // With known classes, "Lobby: Late:omit=_AOL_Icon:with=_AOL_View" first gives up
    // "with=_AOL_View", then "omit=_AOL_Icon". The next tail, " Late", is no option, so the loop
    // ends and the caption is "Lobby: Late".
    for (;;) {
        const auto colon = rest.rfind(':');
        if (colon == std::string::npos) break;
        const std::string tail = rest.substr(colon + 1);
        const bool omit = StartsWith(tail, kOmit);
        // The first tail that is no option ends the scan, so in "A:omit=_AOL_Icon:B" the whole
        // text stays the caption.
        if (!omit && !StartsWith(tail, kWith)) break;
        const std::string cls = tail.substr(omit ? kOmit.size() : kWith.size());
        if (!IsControlClass(cls)) return option + ": no control class \"" + cls + "\"";
        std::vector<std::string>& into = omit ? spec.omitted : spec.extra;
        // The scan runs from right to left, so inserting at the front restores the order in which
        // the options were written. For extra controls that is also their order from left to right
        // in the window.
        into.insert(into.begin(), cls);
        rest.erase(colon);
    }
    spec.caption = rest;
    return {};
}

std::string ParseWindow(const std::string& arg, WindowSpec& spec) {
    // The first colon ends the kind, and later ones belong to the caption or its options:
    // "room:Lobby: Late" gives the kind "room" and passes on "Lobby: Late".
    const auto colon = arg.find(':');
    if (colon == std::string::npos) return "--window \"" + arg + "\": expected KIND:CAPTION";
    const std::string kind = arg.substr(0, colon);
    // The match is exact, so "Room" with a capital is not a known kind.
    const auto known = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                    [&kind](const KindName& k) { return kind == k.name; });
    if (known == std::end(kKindNames)) return "--window: no window kind \"" + kind + "\"";
    spec.kind = known->kind;
    return ParseWindowOptions("--window", arg.substr(colon + 1), spec);
}

std::string ParseMembers(const std::string& list, std::vector<std::string>& members) {
    members.clear();
    // An empty list is valid and means no members at all, unlike an empty entry within a list.
    if (list.empty()) return {};
    size_t start = 0;
    for (;;) {
        const auto comma = list.find(',', start);
        members.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        // Catches "A,,B" and also "A,": after the last comma start equals the length, where substr
        // still gives an empty string.
        if (members.back().empty()) return "--members: an entry is empty";
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
}

std::string ParseDelay(const std::string& text, int& delayMs) {
    // The length is tested before std::stoi runs, so the conversion cannot overflow. "600001"
    // passes here and fails the range test below, while "0600000" already fails here for its seven
    // characters.
    const bool digits = !text.empty() && text.size() <= 6 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(text) > kLongestOpenDelayMs) {
        return "--open-delay: \"" + text + "\" is not a number of milliseconds from 0 to " +
               std::to_string(kLongestOpenDelayMs);
    }
    delayMs = std::stoi(text);
    return {};
}

bool Lists(const Scenario& s, WindowKind kind) {
    return std::any_of(s.windows.begin(), s.windows.end(), [kind](const WindowSpec& w) { return w.kind == kind; });
}

}  // namespace

std::string WelcomeCaption(const std::string& screenName) { return "Welcome, " + screenName + "!"; }

std::string UsageText() {
    return "usage: standin [--screen-name NAME] [--record DIR]\n"
           "               [--window KIND:CAPTION[:omit=CLASS][:with=CLASS]...]...\n"
           "               [--room CAPTION[:omit=CLASS][:with=CLASS]...]... | [--no-room]\n"
           "               [--no-welcome] [--members NAME,NAME,...] [--open-delay MS]\n"
           "\n"
           "  --window        a document window; KIND is room, welcome, im, compose, mail or\n"
           "                  member. Windows stack in the order given, the first on top.\n"
           "                  omit= leaves out every control of a class, with= adds one\n"
           "                  more control of a class at the bottom of the window.\n"
           "  --room          the same as --window room:CAPTION...\n"
           "  --no-room       no chat room; without it and without a listed room, the room\n"
           "                  \"" + std::string(kDefaultRoomCaption) + "\" goes below the listed windows.\n"
           "  --no-welcome    no welcome window; without it and without a listed one, the\n"
           "                  window \"" + WelcomeCaption("NAME") + "\" goes at the very bottom.\n"
           "  --members       the member list of every room, in order (\"\" for none); the\n"
           "                  default is the screen name, BlueHeron, Marlowe22, QuinceTart.\n"
           "                  " + kBadRecordEntry + " and " + kBadNameEntry + " give an entry whose record or name\n"
           "                  cannot be read.\n"
           "  --open-delay    milliseconds before a member window opens after a double-click\n"
           "                  on the member list (default 100).\n"
           "  --record        writes DIR\\room<N>.txt for each room (the lines it received)\n"
           "                  and DIR\\host.txt (the host's own events).\n";
}

ParsedScenario ParseScenario(const std::vector<std::string>& args) {
    ParsedScenario out;
    Scenario& s = out.scenario;
    bool sawName = false, sawRecord = false, sawMembers = false, sawDelay = false;
    bool noRoom = false, noWelcome = false;
    // Returns a copy of the result with the scenario as far as it was filled in, so a caller must
    // look at error before it uses the scenario.
    auto fail = [&out](std::string message) {
        out.error = std::move(message);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--screen-name" || a == "--record" || a == "--room" || a == "--window" ||
                                a == "--members" || a == "--open-delay";
        // Tested ahead of the branches so that every args[++i] below stays in range. The value is
        // taken whatever it looks like: "--record --no-room" names a directory "--no-room".
        if (takesValue && i + 1 >= args.size()) return fail(a + " needs a value");
        std::string error;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a later bad argument can set error beside the flag.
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
            error = a == "--room" ? ParseWindowOptions(a, args[++i], spec) : ParseWindow(args[++i], spec);
            // The window is added even when its text was rejected; the test of error at the end of
            // the pass then refuses the whole command line.
            s.windows.push_back(std::move(spec));
        } else if (a == "--members") {
            if (sawMembers) return fail("--members given twice");
            error = ParseMembers(args[++i], s.members);
            sawMembers = true;
        } else if (a == "--open-delay") {
            if (sawDelay) return fail("--open-delay given twice");
            error = ParseDelay(args[++i], s.openDelayMs);
            sawDelay = true;
        } else if (a == "--no-room") {
            noRoom = true;
        } else if (a == "--no-welcome") {
            noWelcome = true;
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
        if (!error.empty()) return fail(error);
    }
    // Tested after the loop so that the two exclude each other in whichever order they were given.
    if (noRoom && Lists(s, WindowKind::Room)) return fail("--no-room and a listed room exclude each other");
    if (noWelcome && Lists(s, WindowKind::Welcome)) {
        return fail("--no-welcome and a listed welcome window exclude each other");
    }
    // The list runs from top to bottom, so appending puts the defaults below what was listed, the
    // room before the welcome window. With only "--window im:Hi" the order is im, room, welcome.
    if (!noRoom && !Lists(s, WindowKind::Room)) s.windows.push_back({WindowKind::Room, kDefaultRoomCaption, {}, {}});
    if (!noWelcome && !Lists(s, WindowKind::Welcome)) {
        s.windows.push_back({WindowKind::Welcome, WelcomeCaption(s.screenName), {}, {}});
    }
    // Tests the flag and not whether the list is empty, since --members "" asks for an empty list
    // and must not get the default one.
    if (!sawMembers) {
        s.members = {s.screenName};
        s.members.insert(s.members.end(), std::begin(kOtherMembers), std::end(kOtherMembers));
    }
    return out;
}

}  // namespace standin
