#pragma once
// One soak run: the stand-in host with its chaos mode, zandor.exe beside
// it, the library's routines called at random through zandorhost.dll, and
// zandor worked by real input, with the invariants checked throughout.
#include <cstdint>
#include <string>
#include <vector>

#include "soak/core/report.h"

namespace soak {

struct Options {
    std::int64_t seconds = 60;
    std::uint64_t seed = 1;
    std::string rate;        // the chaos rate; empty: the host's default
    std::string standin;     // the programs; empty: beside this one, else where the build made them
    std::string zandor;
    std::string dll;
    std::string out;         // a folder for the summary and the host's logs; empty: none kept
    std::string songs;       // a folder of MP3s for zandor; empty: none
    std::int64_t wait_ms = 4000;
    std::int64_t send_ms = 800;
    std::int64_t grace_ms = 250;
    std::vector<std::string> host_args;  // more for the host's command line (a fault of its own)
    bool real_input = true;  // xdotool clicks and keys; off: posted as a click would post them
};

// Runs for the time given; the report says what broke.
Report Run(const Options& options);

}  // namespace soak
