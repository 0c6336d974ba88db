#pragma once
// The main window's layout as data: places in twips (15 to the pixel, the
// density it was drawn for), colours as 0x00BBGGRR, captions and ids.
#include <array>

#include "platform/ui/window_controls.h"
#include "platform/ui/zandor_ids.h"

namespace platform::layout {

constexpr int Px(int twips) { return twips / 15; }  // every value divides evenly

struct Box {
    int left, top, width, height;  // twips
};

constexpr Box kWindow{1770, 1875, 3600, 2250};
constexpr unsigned kBackground = 0x00000000;

constexpr Box kList{240, 720, 3135, 1035};
constexpr unsigned kListBackground = 0x00C00000;
constexpr unsigned kListText = 0x00FFFFFF;
constexpr int kListPointsTenths = 83;   // 8.25 pt
constexpr int kLabelPointsTenths = 98;  // 9.75 pt

// The four text buttons: transparent labels over the skin.
struct Button {
    int id;
    const wchar_t* caption;
    Box box;
    unsigned colour;
};
constexpr std::array<Button, 4> kButtons{{
    {kIdPlayButton, L"  PLAY", {240, 1800, 735, 255}, 0x00FF0000},
    {kIdStopButton, L"  STOP", {960, 1800, 735, 255}, 0x00FF0000},
    {kIdRandom, L" RANDOM", {1680, 1800, 975, 255}, 0x00FF0000},
    {kIdMenuButton, L"MENU", {2760, 1800, 495, 255}, 0x00E0E0E0},
}};

// Hidden state holders, placed below the window's height.
struct StateLabel {
    HiddenLabel label;
    int id;
    const wchar_t* caption;
    Box box;
};
constexpr std::array<StateLabel, 4> kStateLabels{{
    {HiddenLabel::bullet, kIdBulletLabel, L"\u2022", {1200, 2640, 375, 255}},
    {HiddenLabel::handle, kIdHandleLabel, L"m\u00EDf", {1200, 2880, 375, 255}},
    {HiddenLabel::repeatmode, kIdRepeatModeLabel, L"off", {2160, 2640, 615, 255}},
    {HiddenLabel::randommode, kIdRandomModeLabel, L"off", {2160, 2880, 615, 255}},
}};

// Line7, Line2, Line1, Line6, Line3, Line4, Line5: the frame of the button row.
struct Line {
    int x1, y1, x2, y2;
    unsigned colour;
};
constexpr std::array<Line, 7> kLines{{
    {240, 1800, 3360, 1800, 0x00FFFFFF},
    {240, 2040, 3360, 2040, 0x00E0E0E0},
    {240, 1800, 240, 2040, 0x00FFFFFF},
    {3360, 2040, 3360, 1800, 0x00FFFFFF},
    {960, 2040, 960, 1800, 0x00FFFFFF},
    {1680, 2040, 1680, 1800, 0x00EEEEEE},
    {2640, 2040, 2640, 1800, 0x00EEEEEE},
}};

// Popup items that run a command, and the items that carry a check mark.
struct CommandItem {
    int id;
    Command command;
};
constexpr std::array<CommandItem, 9> kCommandItems{{
    {kIdAdv, Command::Advertise},
    {kIdEditDir, Command::EditDirectory},
    {kIdRepeatMp3s, Command::ToggleRepeat},
    {kIdRandomMp3s, Command::ToggleRandom},
    {kIdEditHandle, Command::EditHandle},
    {kIdIdlerOn, Command::EnableIdler},
    {kIdIdlerOff, Command::DisableIdler},
    {kIdMin, Command::Minimize},
    {kIdExit, Command::Exit},
}};

struct CheckedItem {
    CheckItem item;
    int id;
};
constexpr std::array<CheckedItem, 4> kCheckedItems{{
    {CheckItem::repeatmp3s, kIdRepeatMp3s},
    {CheckItem::randommp3s, kIdRandomMp3s},
    {CheckItem::idleron, kIdIdlerOn},
    {CheckItem::idleroff, kIdIdlerOff},
}};

}  // namespace platform::layout
