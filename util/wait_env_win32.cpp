// The wait environment of the Windows build: the platform's clocks and the
// user-interface thread's message queue.
#include "platform/system/clock.h"
#include "platform/system/message_loop.h"
#include "platform/system/window_events.h"
#include "util/wait.h"

namespace util {
namespace {

class SystemEnvironment final : public WaitEnvironment {
public:
    std::uint32_t TimeOfDayMs() override { return platform::TimeOfDayMs(); }
    std::uint64_t TicksMs() override { return platform::TickCountMs(); }
    void WaitForEvents(std::uint32_t ms) override { platform::WaitForEvents(ms); }
    void RunPendingEvents() override { platform::PumpPendingEvents(); }
    bool WaitThenRunEvents(std::uint32_t ms) override { return platform::WaitThenPumpEvents(ms); }
    bool QuitRequested() override { return platform::QuitRequested(); }
    void SleepQuietly(std::uint32_t ms) override { platform::SleepQuietly(ms); }
    void StartWatchingWindows() override { platform::StartWatchingWindowEvents(); }
    void StopWatchingWindows() override { platform::StopWatchingWindowEvents(); }
    std::uint64_t WindowEvents() override { return platform::WindowEventCount(); }
    bool WindowsNamedSince(std::uint64_t from, std::vector<std::uint32_t>& into) override {
        return platform::WindowsNamedSince(from, into);
    }
};

}  // namespace

WaitEnvironment& SystemWaitEnvironment() {
    static SystemEnvironment environment;
    return environment;
}

}  // namespace util
