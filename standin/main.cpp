// The stand-in host: a real program in its own process that answers the
// window classes and messages the host client answers, for tests and demos.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chaos.h"
#include "core/scenario.h"
#include "frame.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/lies.h"
#include "windows/member_memory.h"
#include "windows/misbehaviour.h"
#include "windows/outside_messages.h"
#include "windows/reasons.h"
#include "windows/record_file.h"
#include "windows/trace.h"
#include "windows/watch.h"
#include "windows/window_kinds.h"

namespace {

constexpr int kBadArguments = 2;

std::vector<std::string> HostEvents() {
    std::vector<std::string> forms;
    for (const standin::LogLine& line : standin::SharedLogLines()) forms.emplace_back(line.form);
    for (const standin::KindDeclaration* declaration : standin::KindDeclarations()) {
        for (const standin::LogLine& line : declaration->logLines) forms.emplace_back(line.form);
    }
    return forms;
}

standin::Vocabulary OurVocabulary() {
    return {standin::WindowKindNames(), standin::ControlClassNames(), HostEvents()};
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "standin: %s\n%s", message.c_str(), standin::UsageText(OurVocabulary()).c_str());
    return kBadArguments;
}

int Broken(const char* what) {
    std::fprintf(stderr, "standin: %s\n", what);
    return 1;
}

// Every record is opened before any window shows, so a bad directory fails
// the start instead of losing lines later. Room n's record is room<n>.txt,
// counting rooms only, in the order listed.
bool OpenRecords(const standin::Scenario& scenario, std::vector<standin::RecordFile>& records) {
    records.resize(scenario.windows.size());
    for (size_t i = 0; i < scenario.windows.size(); ++i) {
        if (!standin::FindWindowKind(scenario.windows[i].kind)->keepsRecord) continue;
        if (!standin::OpenNextRoomRecord(records[i])) return false;
    }
    if (scenario.recordDir.empty()) return true;
    if (scenario.trace && !standin::OpenTrace(scenario.recordDir)) return false;
    if (scenario.chaos && !standin::OpenChaosLog(scenario.recordDir, *scenario.chaos)) return false;
    return standin::OpenHostLog(scenario.recordDir);
}

// Brings each window to the top in turn, so the first listed ends on top of
// all whatever order they were made in: the document windows in the MDI
// client, the top-level ones above the frame, which they show with.
void StackWindows(HWND mdiClient, const std::vector<HWND>& windows) {
    HWND firstDocument = nullptr;
    for (size_t i = windows.size(); i-- > 0;) {
        const bool document = GetParent(windows[i]) == mdiClient;
        if (document) firstDocument = windows[i];
        SetWindowPos(windows[i], HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | (document ? 0 : SWP_SHOWWINDOW));
    }
    if (firstDocument) SendMessageA(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(firstDocument), 0);
}

// A library the scenario names (--set load=PATH) is loaded once the frame
// exists and its StandinLoaded(frame) called: tests use it to run code inside
// this process, which alone can read the frame's menus under Wine.
bool LoadRequestedLibrary(const standin::Scenario& scenario, HWND frame) {
    const auto path = standin::FindSetting(scenario.settings, "load");
    if (!path) return true;
    HMODULE library = LoadLibraryA(path->c_str());
    if (!library) return false;
    using Loaded = void(__cdecl*)(HWND);
    auto loaded = reinterpret_cast<Loaded>(reinterpret_cast<void*>(GetProcAddress(library, "StandinLoaded")));
    if (!loaded) return false;
    loaded(frame);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const standin::ParsedScenario parsed =
        standin::ParseScenario(std::vector<std::string>(argv + 1, argv + argc), OurVocabulary());
    if (!parsed.error.empty()) return Fail(parsed.error);
    if (parsed.helpRequested) {
        std::fputs(standin::UsageText(OurVocabulary()).c_str(), stdout);
        return 0;
    }
    const standin::Scenario& scenario = parsed.scenario;

    auto members = standin::PlaceMemberRecords(scenario.members);
    if (!members) return Broken("no room below 2 GiB for the member records");
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!standin::RegisterControlClasses(instance) ||
        !standin::RegisterDocumentClasses(instance, {scenario.screenName, std::move(*members), scenario.openDelayMs,
                                                     scenario.settings, scenario.recordDir}) ||
        !standin::RegisterFrameClass(instance)) {
        return Broken("cannot register the window classes");
    }
    std::vector<standin::RecordFile> records;
    if (!OpenRecords(scenario, records)) return Fail("--record: cannot write in \"" + scenario.recordDir + "\"");
    // A lie, too, needs to know who asks: the host's own questions get the
    // truth. The chaos needs to know which windows another program works on.
    if (standin::SetUpMisbehaviour(scenario) || scenario.trace || !scenario.lies.empty() || scenario.chaos) {
        standin::StartWatching(standin::OutsideMessageWatcher());
    }
    if (scenario.chaos) standin::KeepGroundTruth();
    standin::SetUpLies(scenario.lies);

    HWND frame = standin::CreateFrame(instance);
    HWND mdiClient = standin::MdiClientOf(frame);
    if (!frame || !mdiClient) return Broken("cannot create the frame");
    standin::ApplyLies(frame);
    std::vector<HWND> windows;
    {
        const standin::OpenedBecause reason(standin::kOpenedByCommandLine);
        for (size_t i = 0; i < scenario.windows.size(); ++i) {
            HWND window = standin::CreateDocument(scenario.windows[i], std::move(records[i]));
            if (!window) return Broken("cannot create a document window");
            windows.push_back(window);
        }
    }
    StackWindows(mdiClient, windows);
    if (!LoadRequestedLibrary(scenario, frame)) return Broken("--set load: cannot load the library");
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);
    standin::StartMisbehaving(frame);
    if (scenario.chaos) standin::StartChaos(frame, *scenario.chaos);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (TranslateMDISysAccel(mdiClient, &msg)) continue;
        TranslateMessage(&msg);
        const standin::DispatchMark mark(msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
