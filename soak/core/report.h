#pragma once
// What a soak run counts as it goes, and the summary it ends with.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "soak/core/logs.h"

namespace soak {

struct Broken {
    std::int64_t ms;  // from the start of the run
    std::string what;
};

struct RoutineFigures {
    int calls = 0;
    std::int64_t longest_ms = 0;
    std::int64_t worst_overrun_ms = INT64_MIN;  // the call's time less its bound, largest
};

struct Report {
    std::string seed;
    std::string rate;
    std::int64_t planned_s = 0;
    std::int64_t ran_ms = 0;
    std::int64_t startup_ms = 0, shutdown_ms = 0;  // the programs' start and end around the run
    std::int64_t wait_ms = 0, send_ms = 0, grace_ms = 0;
    std::map<std::string, RoutineFigures> routines;
    FaultCount faults;
    bool chaos = true;  // the host took --chaos
    std::map<std::string, int> inputs;  // zandor's real input, by kind
    int zandor_checks = 0;
    std::int64_t zandor_longest_ms = 0;  // the longest wait for zandor's answer
    std::string zandor_longest_after;
    int saves_checked = 0;
    int saver_kills = 0;
    int mail_deletes = 0;
    int traced = 0;
    std::int64_t overrun_ms = INT64_MIN;  // largest over every call
    std::string overrun_where;
    std::vector<Broken> broken;

    void Call(const std::string& verb, std::int64_t took_ms, std::int64_t bound_ms, std::int64_t at_ms);
    void Break(std::int64_t at_ms, const std::string& what);
    int Calls() const;
    // The summary: figures, then each broken invariant with the seed and
    // the time, then "soak: ok" or "soak: broken".
    std::string Summary() const;
};

}  // namespace soak
