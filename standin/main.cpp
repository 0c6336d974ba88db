// The stand-in host: a real program in its own process that answers the
// window classes and messages the host client answers, for tests and demos.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chat_room.h"
#include "controls.h"
#include "frame.h"
#include "record.h"
#include "scenario.h"

namespace {

constexpr int kBadArguments = 2;

int Fail(const std::string& message) {
    std::fprintf(stderr, "standin: %s\n%s", message.c_str(), standin::UsageText().c_str());
    return kBadArguments;
}

// Brings each room to the top in turn, so the first listed ends on top of
// all whatever order the MDI client gave them at creation.
void StackRooms(HWND mdiClient, const std::vector<HWND>& rooms) {
    for (size_t i = rooms.size(); i-- > 0;) {
        SetWindowPos(rooms[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (!rooms.empty()) SendMessageA(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(rooms.front()), 0);
}

}  // namespace

int main(int argc, char** argv) {
    const standin::ParsedScenario parsed = standin::ParseScenario(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(parsed.error);
    if (parsed.helpRequested) {
        std::fputs(standin::UsageText().c_str(), stdout);
        return 0;
    }
    const standin::Scenario& scenario = parsed.scenario;

    // Every record is opened before any window shows, so a bad directory
    // fails the start instead of losing lines later.
    std::vector<standin::RoomRecord> records(scenario.rooms.size());
    if (!scenario.recordDir.empty()) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i].Open(scenario.recordDir, static_cast<int>(i + 1))) {
                return Fail("--record: cannot write in \"" + scenario.recordDir + "\"");
            }
        }
    }

    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!standin::RegisterControlClasses(instance) || !standin::RegisterChatRoomClass(instance) ||
        !standin::RegisterFrameClass(instance)) {
        std::fputs("standin: cannot register the window classes\n", stderr);
        return 1;
    }
    HWND frame = standin::CreateFrame(instance);
    HWND mdiClient = standin::MdiClientOf(frame);
    if (!frame || !mdiClient) {
        std::fputs("standin: cannot create the frame\n", stderr);
        return 1;
    }
    std::vector<HWND> rooms;
    for (size_t i = 0; i < scenario.rooms.size(); ++i) {
        HWND room = standin::CreateChatRoom(mdiClient, scenario.rooms[i], scenario.screenName, std::move(records[i]));
        if (!room) {
            std::fputs("standin: cannot create a chat room\n", stderr);
            return 1;
        }
        rooms.push_back(room);
    }
    StackRooms(mdiClient, rooms);
    ShowWindow(frame, SW_SHOWNORMAL);
    UpdateWindow(frame);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (TranslateMDISysAccel(mdiClient, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
