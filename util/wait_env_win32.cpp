// The wait environment of the Windows build: the platform's clocks and the
// user-interface thread's message queue.
#include "platform/system/clock.h"
#include "platform/system/message_loop.h"
#include "util/wait.h"

namespace util {
namespace {

class SystemEnvironment final : public WaitEnvironment {
public:
    std::uint32_t TimeOfDayMs() override { return platform::TimeOfDayMs(); }
    std::uint64_t TicksMs() override { return platform::TickCountMs(); }
    void WaitForEvents(std::uint32_t ms) override { platform::WaitForEvents(ms); }
    void RunPendingEvents() override { platform::PumpPendingEvents(); }
    bool QuitRequested() override { return platform::QuitRequested(); }
    void SleepQuietly(std::uint32_t ms) override { platform::SleepQuietly(ms); }
};

}  // namespace

WaitEnvironment& SystemWaitEnvironment() {
    static SystemEnvironment environment;
    return environment;
}

}  // namespace util
