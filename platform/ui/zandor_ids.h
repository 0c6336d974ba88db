#pragma once
// Command ids of the main window's popup menu and its controls. Shared with
// the tests and tools that drive zandor.exe from outside.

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
constexpr int kIdBulletLabel = 210;
constexpr int kIdHandleLabel = 211;
constexpr int kIdRepeatModeLabel = 212;
constexpr int kIdRandomModeLabel = 213;

constexpr int kIdlerTimerId = 1;
constexpr unsigned kIdlerIntervalMs = 60000;

}  // namespace platform
