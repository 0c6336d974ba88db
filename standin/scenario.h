#pragma once
// What the stand-in host shows, as set up by its command line.
#include <string>
#include <vector>

namespace standin {

// The kinds of document window the host opens in its MDI client.
enum class WindowKind { Room, Welcome, Im, Compose, Mail, Member };

struct WindowSpec {
    WindowKind kind = WindowKind::Room;
    std::string caption;
    // Control classes this window leaves out, as given after ":omit=".
    std::vector<std::string> omitted;
    // One extra control of each class, below the window's own, as given
    // after ":with=".
    std::vector<std::string> extra;
};

struct Scenario {
    std::string screenName = "Guest";
    std::string recordDir;  // empty: nothing is recorded
    // Every document window, top of the z-order first, the default room and
    // welcome window included.
    std::vector<WindowSpec> windows;
    // The member list of every room, entries as given.
    std::vector<std::string> members;
    // How long the host takes to open a member window after a double-click.
    int openDelayMs = 100;
};

struct ParsedScenario {
    Scenario scenario;
    std::string error;  // non-empty when the arguments were rejected
    bool helpRequested = false;
};

// The caption of the room shown when the command line names none.
inline constexpr const char* kDefaultRoomCaption = "Town Square - Lobby";

// The member list's entries whose records cannot be read whole: the record
// itself, or the name it points at.
inline constexpr const char* kBadRecordEntry = "!bad-record";
inline constexpr const char* kBadNameEntry = "!bad-name";

// The caption of the welcome window, which names the signed-on member.
std::string WelcomeCaption(const std::string& screenName);

ParsedScenario ParseScenario(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace standin
