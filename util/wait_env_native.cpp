// The wait environment of the native build, which has no event queue: the
// C++ clocks and a plain sleep.
#include <chrono>
#include <ctime>
#include <thread>

#include "util/wait.h"

namespace util {
namespace {

class SystemEnvironment final : public WaitEnvironment {
public:
    std::uint32_t TimeOfDayMs() override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
    }
    std::uint64_t TicksMs() override {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now().time_since_epoch())
                                              .count());
    }
    void WaitForEvents(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void RunPendingEvents() override {}
    bool QuitRequested() override { return false; }
    void SleepQuietly(std::uint32_t ms) override { WaitForEvents(ms); }
};

}  // namespace

WaitEnvironment& SystemWaitEnvironment() {
    static SystemEnvironment environment;
    return environment;
}

}  // namespace util
