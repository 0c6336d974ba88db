#pragma once
// What the stand-in host shows and how it behaves, as its command line sets
// it up. No window here: the program builds its windows from a Scenario.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chaos.h"
#include "window_path.h"

namespace standin {

// The names a command line may use, as the program knows them.
struct Vocabulary {
    std::vector<std::string> windowKinds;     // for --window; "room" and "welcome" among them
    std::vector<std::string> controlClasses;  // for omit= and with=, matched without regard to case
    std::vector<std::string> hostEvents = {};  // the forms of the lines in host.txt, for the usage text
};

inline constexpr const char* kRoomKind = "room";
inline constexpr const char* kWelcomeKind = "welcome";

struct WindowSpec {
    std::string kind = kRoomKind;
    std::string caption;
    // Control classes this window leaves out, as given after ":omit=".
    std::vector<std::string> omitted;
    // One extra control of each class, below the window's own, as given
    // after ":with=".
    std::vector<std::string> extra;
};

// When a misbehaviour starts: afterMs after the frame shows, or else on the
// count-th `message` that a window receives from another program.
struct Trigger {
    int afterMs = -1;
    unsigned message = 0;
    int count = 1;
};

// Stops handling messages, its windows still there, for forMs or for good.
// A message trigger's own message is answered first.
struct Hang {
    Trigger when;
    int forMs = -1;  // -1: for good
    std::optional<WindowPath> window;  // the one a message trigger watches
};

// Each message the window receives from another program is handled delayMs
// late.
struct Slow {
    WindowPath window;
    int delayMs = 0;
};

// The program ends (exitProgram), or the window's document window closes
// (the frame, when the window is in none). A message trigger's own message
// is answered first.
struct Vanish {
    bool exitProgram = false;
    Trigger when;
    std::optional<WindowPath> window;  // watched by a message trigger, and the one closed
};

// Wrong answers about texts.
struct Lie {
    enum class Kind {
        // WM_GETTEXTLENGTH, LB_GETTEXTLEN and CB_GETLBTEXTLEN answer `value`.
        Length,
        // Each read of an item's text makes the item `value` characters
        // longer, so the next read brings more than a length said before it.
        // A text is never longer than the length said last for it, which is
        // what sizes a buffer for it.
        Overlong,
        // LB_GETCOUNT answers `value` (the chaos only).
        Count,
    };
    WindowPath window;
    Kind kind = Kind::Length;
    long long value = 0;
};

// Values for the kinds and links to read by key (--set KEY=VALUE), in the
// order given; each kind documents its own keys.
using Settings = std::vector<std::pair<std::string, std::string>>;

struct Scenario {
    std::string screenName = "Guest";
    std::string recordDir;  // empty: nothing is recorded
    // Every document window, top of the z-order first, the default room and
    // welcome window included.
    std::vector<WindowSpec> windows;
    // The member list of every room, entries as given (member_records.h).
    std::vector<std::string> members;
    // How long the host takes to open a member window after a double-click.
    int openDelayMs = 100;
    bool trace = false;  // DIR\trace.txt: the messages from other programs
    std::vector<Hang> hangs;
    std::vector<Slow> slowWindows;
    std::vector<Vanish> vanishes;
    std::vector<Lie> lies;
    Settings settings;
    // Faults at random moments from the frame showing on (--chaos).
    std::optional<ChaosOptions> chaos;
};

struct ParsedScenario {
    Scenario scenario;
    std::string error;  // non-empty when the arguments were rejected
    bool helpRequested = false;
};

// The caption of the room shown when the command line names none.
inline constexpr const char* kDefaultRoomCaption = "Room 1";

// The exit code of a program that vanishes.
inline constexpr int kVanishExitCode = 3;

// Longest text item a lying list grows to.
inline constexpr long long kLongestLyingItem = 1 << 22;

// The caption of the welcome window, which names the signed-on member.
std::string WelcomeCaption(const std::string& screenName);

// The value given last for the key; nothing when none was given.
std::optional<std::string> FindSetting(const Settings& settings, const std::string& key);

ParsedScenario ParseScenario(const std::vector<std::string>& args, const Vocabulary& vocabulary);
std::string UsageText(const Vocabulary& vocabulary);

}  // namespace standin
