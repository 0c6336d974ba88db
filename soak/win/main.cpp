// zandor_soak.exe: a soak run from the command line.
//   zandor_soak --seconds N --seed S [--rate R] [--out DIR] [--songs DIR]
//               [--standin EXE] [--zandor EXE] [--dll DLL]
//               [--wait-limit MS] [--send-limit MS] [--posted-input]
//               [--host-arg ARG]...
// Prints the summary; exit status 0 when nothing broke, 1 when something
// did, 2 for a bad command line or a run that could not start, 3 when the
// driver hung.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "soak/win/run.h"

namespace {

bool Number(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' && out >= 0;
}

int Usage() {
    std::fputs("usage: zandor_soak --seconds N --seed S [--rate R] [--out DIR] [--songs DIR] [--standin EXE]\n"
               "                   [--zandor EXE] [--dll DLL] [--wait-limit MS] [--send-limit MS] [--posted-input]\n"
               "                   [--host-arg ARG]...\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    soak::Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        long long n = 0;
        if (a == "--posted-input") {
            o.real_input = false;
        } else if (!has_value) {
            return Usage();
        } else if (a == "--seconds" && Number(args[i + 1], n)) {
            o.seconds = n;
        } else if (a == "--seed" && Number(args[i + 1], n)) {
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--wait-limit" && Number(args[i + 1], n)) {
            o.wait_ms = n;
        } else if (a == "--send-limit" && Number(args[i + 1], n)) {
            o.send_ms = n;
        } else if (a == "--rate") {
            o.rate = args[i + 1];
        } else if (a == "--out") {
            o.out = args[i + 1];
        } else if (a == "--songs") {
            o.songs = args[i + 1];
        } else if (a == "--standin") {
            o.standin = args[i + 1];
        } else if (a == "--zandor") {
            o.zandor = args[i + 1];
        } else if (a == "--dll") {
            o.dll = args[i + 1];
        } else if (a == "--host-arg") {
            o.host_args.push_back(args[i + 1]);
        } else {
            return Usage();
        }
        ++i;
    }
    try {
        const soak::Report report = soak::Run(o);
        std::fputs(report.Summary().c_str(), stdout);
        return report.broken.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandor_soak: %s\n", e.what());
        return 2;
    }
}
