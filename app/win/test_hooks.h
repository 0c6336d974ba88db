#pragma once
// Messages that only the test build of zandor.exe answers (compiled with
// ZANDOR_TEST_HOOKS): they let a test shorten the idle interval, read the
// popup's check marks, which another process cannot read under Wine, and
// read the player's state. The product answers none, so no stranger can use
// them to make it post.

namespace platform {
class MainWindow;
class MediaPlayer;
}

namespace app {

// WM_APP + 77, wParam = an interval in ms: used the next time the idle
// notifier is enabled (0 restores the standard minute).
constexpr unsigned kMsgTestIdlerInterval = 0x8000 + 77;
// WM_APP + 78, wParam = a popup item id: answers 1 when that item is checked.
constexpr unsigned kMsgTestQueryCheck = 0x8000 + 78;
// WM_APP + 79: answers the player's state, 0 stopped, 1 paused, 2 playing.
constexpr unsigned kMsgTestQueryPlayer = 0x8000 + 79;

void InstallTestHooks(platform::MainWindow& window, const platform::MediaPlayer& player);

}  // namespace app
