// The four settings as the window's load handler reads them, whatever the
// settings file holds, and the handlers working on what was read. Input:
// handle, directory, repeat mode, random mode, then the events to run (a
// byte each) and an answer for the input boxes, separated by 0x1F.
#include <cstdint>

#include "app/window_handlers.h"
#include "fuzz/fuzz_input.h"
#include "tests/app/fake_world.h"

namespace {

using platform::Command;

void Run(app::WindowHandlers& handlers, unsigned char event) {
    switch (event % 14) {
        case 0: handlers.OnPlay(); break;
        case 1: handlers.OnStop(); break;
        case 2: handlers.OnRandom(); break;
        case 3: handlers.OnIdlerTick(); break;
        case 4: handlers.OnEndOfFile(); break;
        case 5: handlers.OnUnload(); break;
        default: handlers.OnCommand(static_cast<Command>(event % 14 - 6)); break;
    }
}

// Each pick in turn from 1 to n, as the clock's pick gives them.
struct TurnRandom : app::RandomSource {
    unsigned turn = 0;
    int PickRandom(int n) override { return n > 0 ? 1 + static_cast<int>(turn++ % static_cast<unsigned>(n)) : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::wstring> args = fuzz::WideArguments(data, size, 6);
    app_test::Log log;
    app_test::FakeWindow window{log};
    app_test::FakeChat chat{log};
    app_test::FakePlayer player{log};
    app_test::FakeSettings settings{log};
    TurnRandom random;
    window.dirs[L"C:\\Music"] = {};
    window.dirs[args[1]] = {L"a.mp3", L"b c.mp3"};
    window.dirs[args[5]] = {L"only.mp3"};
    settings.values = {{app::kHandleSetting, args[0]},
                       {app::kDirectorySetting, args[1]},
                       {app::kRepeatSetting, args[2]},
                       {app::kRandomSetting, args[3]}};
    for (int i = 0; i < 4; ++i) window.answers.push_back(args[5]);

    app::WindowHandlers handlers{window, chat, player, settings, random, L"C:\\Music"};
    handlers.OnLoad();
    const std::wstring handle = window.Caption(platform::HiddenLabel::handle);
    FUZZ_CHECK(handle == (args[0].empty() ? app::kDefaultHandle : args[0]), args[0], handle);
    int events = 0;
    for (wchar_t event : args[4]) {
        if (++events > 64) break;
        Run(handlers, static_cast<unsigned char>(event));
    }
    return 0;
}
