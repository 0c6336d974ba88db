// The stand-in's command line. Input: the arguments, one a line.
#include <cstdint>
#include <string>
#include <vector>

#include "core/member_records.h"
#include "core/scenario.h"
#include "core/window_path.h"
#include "fuzz/fuzz_input.h"

namespace {

const standin::Vocabulary kVocabulary = {
    {"room", "welcome", "im", "compose", "mail", "member"},
    {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon", "_AOL_Static", "_AOL_Checkbox", "_AOL_Glyph"},
};

std::wstring Shown(const std::string& text) { return fuzz::Widen(text); }

// A window path the parser accepted reads the same once written out.
void CheckRoundTrip(const standin::WindowPath& path) {
    const std::string written = standin::FormatWindowPath(path);
    std::string error;
    const auto again = standin::ParseWindowPath(written, error);
    FUZZ_CHECK(again && standin::SameWindow(*again, path), Shown(written), Shown(error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string arg;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != '\n') {
            arg += static_cast<char>(data[i]);
            continue;
        }
        args.push_back(arg);
        arg.clear();
    }
    if (!arg.empty()) args.push_back(arg);

    const standin::ParsedScenario parsed = standin::ParseScenario(args, kVocabulary);
    if (!parsed.error.empty()) return 0;
    const standin::Scenario& s = parsed.scenario;
    for (const standin::Slow& slow : s.slowWindows) CheckRoundTrip(slow.window);
    for (const standin::Lie& lie : s.lies) CheckRoundTrip(lie.window);
    for (const standin::Hang& hang : s.hangs)
        if (hang.window) CheckRoundTrip(*hang.window);
    for (const standin::Vanish& vanish : s.vanishes)
        if (vanish.window) CheckRoundTrip(*vanish.window);
    // The members it accepted are laid out as the program lays them out.
    standin::LayOutMemberRecords(s.members, 0x00400000);
    return 0;
}
