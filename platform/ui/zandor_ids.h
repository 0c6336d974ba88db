#pragma once
// Command ids of the main window's popup menu and labels, and its private
// messages. Shared with the tests that drive zandor.exe from outside.

namespace platform {

// Popup menu items.
constexpr int kIdMenuZandor = 100;  // the disabled title line
constexpr int kIdAdv = 101;
constexpr int kIdEditDir = 102;
constexpr int kIdRepeatMp3s = 103;
constexpr int kIdRandomMp3s = 104;
constexpr int kIdEditHandle = 105;
constexpr int kIdIdlerOn = 106;
constexpr int kIdIdlerOff = 107;
constexpr int kIdMin = 108;
constexpr int kIdExit = 109;

// Child controls.
constexpr int kIdMp3List = 200;
constexpr int kIdPlayButton = 201;
constexpr int kIdStopButton = 202;
constexpr int kIdRandom = 203;
constexpr int kIdMenuButton = 204;
constexpr int kIdAsciiLabel = 210;
constexpr int kIdHandleLabel = 211;
constexpr int kIdRepeatModeLabel = 212;
constexpr int kIdRandomModeLabel = 213;

constexpr int kIdlerTimerId = 1;
constexpr unsigned kIdlerIntervalMs = 60000;

// Test-only: WM_APP + 77 with wParam = interval in ms sets the interval used
// the next time the idle notifier is enabled. The product never sends it.
constexpr unsigned kMsgTestIdlerInterval = 0x8000 + 77;
// Test-only: WM_APP + 78 with wParam = a menu item id answers 1 when that
// item is checked. Another process cannot read our menu directly.
constexpr unsigned kMsgTestQueryCheck = 0x8000 + 78;

}  // namespace platform
