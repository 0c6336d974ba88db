#pragma once
// The one-line chat announcements. Each builder joins the fixed literals with
// the values read from the window at the moment of the event; the markup is
// literal text for the host's chat to render, never interpreted here.
#include <string>

namespace app {

// Values an announcement may carry, read from the window's controls.
struct AnnouncementValues {
    std::wstring bullet;     // caption of the hidden `ascii` label
    std::wstring handle;     // caption of the hidden `handle` label
    std::size_t file_count = 0;
    std::wstring file_name;  // current entry of `mp3list`, no directory
};

std::wstring EngagedLine(const AnnouncementValues& v);
std::wstring DisengagedLine(const AnnouncementValues& v);
std::wstring MinimizedLine(const AnnouncementValues& v);
std::wstring PlayingLine(const AnnouncementValues& v);
std::wstring StoppedLine(const AnnouncementValues& v);
std::wstring RandomLine(const AnnouncementValues& v);
std::wstring RepeatLine(const AnnouncementValues& v);
std::wstring GoingIdleLine(const AnnouncementValues& v);
std::wstring IdleLine(const AnnouncementValues& v);
std::wstring BackLine(const AnnouncementValues& v);
std::wstring HandleChangedLine(const AnnouncementValues& v);
std::wstring AdvertisementLine(const AnnouncementValues& v);

}  // namespace app
