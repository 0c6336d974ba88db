/*
 * Gathers the figures of a soak run and turns them into the closing text. Call files one timed
 * call under its verb and hands it to Break when it ran past its bound by more than the grace.
 * Summary only reads the fields, so it can be asked for more than once, and its last line depends
 * on nothing but whether any break was recorded.
 */
#include "soak/core/report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace soak {

void Report::Call(const std::string& verb, std::int64_t took_ms, std::int64_t bound_ms, std::int64_t at_ms) {
    RoutineFigures& f = routines[verb];
    ++f.calls;
    f.longest_ms = std::max(f.longest_ms, took_ms);
    // Negative when the call kept its bound. With 5300 ms taken against 5000 ms, over is 300: it
    // becomes the largest overrun if nothing was worse, yet with a grace of 500 ms it breaks
    // nothing.
    const std::int64_t over = took_ms - bound_ms;
    f.worst_overrun_ms = std::max(f.worst_overrun_ms, over);
    if (over > overrun_ms) {
        overrun_ms = over;
        overrun_where = verb + " at " + std::to_string(at_ms / 1000) + " s (" + std::to_string(took_ms) + " ms against " +
                        std::to_string(bound_ms) + " ms)";
    }
    if (over > grace_ms) {
        Break(at_ms, verb + " took " + std::to_string(took_ms) + " ms, past its bound of " + std::to_string(bound_ms) +
                         " ms by " + std::to_string(over) + " ms");
    }
}

void Report::Break(std::int64_t at_ms, const std::string& what) { broken.push_back({at_ms, what}); }

int Report::Calls() const {
    int n = 0;
    for (const auto& r : routines) n += r.second.calls;
    return n;
}

std::string Report::Summary() const {
    std::ostringstream s;
    // A run that ended at once counts as 1 ms, so the rate never divides by zero.
    const double minutes = static_cast<double>(std::max<std::int64_t>(ran_ms, 1)) / 60000.0;
    char rate_text[64];
    std::snprintf(rate_text, sizeof rate_text, "%.0f", Calls() / minutes);
    s << "soak: seed " << seed << ", rate " << (rate.empty() ? "default" : rate) << ", " << planned_s
      << " s planned, " << ran_ms / 1000 << "." << (ran_ms % 1000) / 100 << " s run\n";
    s << "programs: started in " << startup_ms << " ms, ended in " << shutdown_ms << " ms\n";
    s << "limits: wait " << wait_ms << " ms, send " << send_ms << " ms, scheduling grace " << grace_ms << " ms\n";
    s << "calls: " << Calls() << " (" << rate_text << " a minute), " << routines.size() << " routines\n";
    for (const auto& [verb, f] : routines) {
        s << "  " << verb << " " << f.calls << " calls, longest " << f.longest_ms << " ms, closest to its bound "
          << f.worst_overrun_ms << " ms\n";
    }
    s << "faults: " << faults.Total() << (chaos ? "" : " (the host took no --chaos)") << "\n";
    for (const auto& [kind, n] : faults.ByKind()) s << "  " << kind << " " << n << "\n";
    s << "zandor: " << zandor_checks << " checks, the longest answer " << zandor_longest_ms << " ms (after "
      << (zandor_longest_after.empty() ? "nothing" : zandor_longest_after) << "); real input:";
    for (const auto& [kind, n] : inputs) s << " " << kind << " " << n;
    s << "\n";
    s << "files: " << saves_checked << " saves checked, the saving child killed " << saver_kills << " times\n";
    s << "mail: " << mail_deletes << " deletes checked; trace: " << traced << " messages read\n";
    // INT64_MIN means that no call was recorded. It must be caught here, because taking the grace
    // from it below would overflow.
    if (overrun_ms == INT64_MIN) {
        s << "largest overrun: no calls\n";
    } else {
        s << "largest overrun: " << overrun_ms << " ms raw, " << std::max<std::int64_t>(0, overrun_ms - grace_ms)
          << " ms past the grace; " << overrun_where << "\n";
    }
    s << "invariants broken: " << broken.size() << "\n";
    // Breaks are listed in the order they were recorded, with tenths of a second cut rather than
    // rounded: 12390 ms prints as 12.3.
    for (const Broken& b : broken) {
        s << "  seed " << seed << " at " << b.ms / 1000 << "." << (b.ms % 1000) / 100 << " s: " << b.what << "\n";
    }
    s << "soak: " << (broken.empty() ? "ok" : "broken") << "\n";
    return s.str();
}

}  // namespace soak
