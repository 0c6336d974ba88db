#include "scenario.h"

#include "chat_room.h"

namespace standin {
namespace {

// Splits trailing ":key=value" options off a room argument. Scanning from the
// end keeps a caption that itself holds a colon intact.
std::string ParseRoomSpec(const std::string& arg, RoomSpec& room) {
    static const std::string kOmit = "omit=";
    std::string rest = arg;
    for (;;) {
        const auto colon = rest.rfind(':');
        if (colon == std::string::npos) break;
        const std::string option = rest.substr(colon + 1);
        if (option.compare(0, kOmit.size(), kOmit) != 0) break;
        const std::string cls = option.substr(kOmit.size());
        if (!IsRoomControlClass(cls)) return "--room: no control class \"" + cls + "\" to omit";
        room.omitted.insert(room.omitted.begin(), cls);
        rest.erase(colon);
    }
    room.caption = rest;
    return {};
}

}  // namespace

std::string UsageText() {
    return "usage: standin [--screen-name NAME] [--record DIR]\n"
           "               [--room CAPTION[:omit=CLASS]]... | [--no-room]\n";
}

ParsedScenario ParseScenario(const std::vector<std::string>& args) {
    ParsedScenario out;
    Scenario& s = out.scenario;
    bool sawName = false, sawRecord = false, noRoom = false;
    auto fail = [&out](std::string message) {
        out.error = std::move(message);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--screen-name" || a == "--record" || a == "--room";
        if (takesValue && i + 1 >= args.size()) return fail(a + " needs a value");
        if (a == "--help" || a == "-h") {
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
        } else if (a == "--room") {
            RoomSpec room;
            std::string error = ParseRoomSpec(args[++i], room);
            if (!error.empty()) return fail(error);
            s.rooms.push_back(std::move(room));
        } else if (a == "--no-room") {
            noRoom = true;
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    if (noRoom && !s.rooms.empty()) return fail("--no-room and --room exclude each other");
    if (!noRoom && s.rooms.empty()) s.rooms.push_back(RoomSpec{kDefaultRoomCaption, {}});
    return out;
}

}  // namespace standin
