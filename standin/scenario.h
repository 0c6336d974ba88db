#pragma once
// What the stand-in host shows, as set up by its command line.
#include <string>
#include <vector>

namespace standin {

struct RoomSpec {
    std::string caption;
    // Control classes this room leaves out, as given after ":omit=".
    std::vector<std::string> omitted;
};

struct Scenario {
    std::string screenName = "Guest";
    std::string recordDir;  // empty: nothing is recorded
    std::vector<RoomSpec> rooms;  // top of the z-order first
};

struct ParsedScenario {
    Scenario scenario;
    std::string error;  // non-empty when the arguments were rejected
    bool helpRequested = false;
};

// The caption of the room shown when the command line names none.
inline constexpr const char* kDefaultRoomCaption = "Town Square - Lobby";

ParsedScenario ParseScenario(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace standin
