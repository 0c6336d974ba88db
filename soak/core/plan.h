#pragma once
// What the soak calls: a row for each public routine, with an argument
// maker that draws random but valid arguments, how many waits bounded by
// the wait limit its description names, and which of the host's windows it
// may type into. Plain C++: the draws and the bounds are checked natively.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/output.h"
#include "soak/core/logs.h"
#include "sdk/routines.h"

namespace soak {

// A small, fast generator whose draws are the same on every platform, so a
// seed replays a run.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // A whole number in [0, n); 0 when n is 0.
    std::uint32_t Below(std::uint32_t n);
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(static_cast<std::uint32_t>(items.size()))];
    }

private:
    std::uint64_t state_;
};

// The kinds of host window a routine may type text into.
enum Writes : unsigned {
    kWritesNothing = 0,
    kWritesRoom = 1u << 0,      // a chat room's input
    kWritesKeyword = 1u << 1,   // the frame's keyword box
    kWritesSendIm = 1u << 2,    // "Send Instant Message"
    kWritesImReply = 1u << 3,   // an open instant-message conversation
    kWritesCompose = 1u << 4,   // "Write Mail" or a forward
    kWritesAccount = 1u << 5,   // a member, profile or preferences window
};

// What the argument makers draw from: the names the host knows, the rooms,
// the soak's own windows and files.
struct World {
    std::vector<std::string> members;   // in the room, the user first
    std::vector<std::string> strangers;  // names the host does not know
    std::vector<std::string> rooms;     // room names the links open
    std::vector<std::string> senders;   // senders in the mail lists
    std::uint32_t scratch = 0;          // the soak's own top-level window
    std::uint32_t edit = 0, button = 0, list = 0, list2 = 0, combo = 0;
    std::string dir;  // the soak's own folder, a Windows path with no slash at its end
};

struct Step {
    std::string verb;
    int waits;           // waits bounded by the wait limit that the row names
    unsigned writes;     // Writes
    int weight;          // how often it is drawn, relative to the others
    std::function<std::vector<cli::Value>(Rng&, const World&)> make;
    const sdk::Routine* row;
};

// Every step; each verb of the routine table appears once.
const std::vector<Step>& Steps();
const Step* FindStep(const std::string& verb);
// A step drawn by weight.
const Step& DrawStep(Rng& rng);

// How long Wine with no window manager holds a thread that hides a top-level
// window of its own (2.0 s each time, measured).
inline constexpr std::int64_t kWineUnmapMs = 2100;

// The longest a call may take by its row: each wait it names at the wait
// limit, the pauses it names, and `sends` messages at the send limit.
std::int64_t BoundMs(const Step& step, const std::vector<cli::Value>& args, std::int64_t wait_ms,
                     std::int64_t send_ms, std::int64_t sends);

// The kind of window (Writes) a trace path's window is, by its caption;
// kWritesNothing for a window no routine types into.
unsigned WindowWrites(const std::string& path, const World& world);

// Messages that fill, press or close a window.
bool Fills(const std::string& message);
bool PressesOrCloses(const std::string& message);

}  // namespace soak
