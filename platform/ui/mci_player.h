#pragma once
// The media player: opens an MP3 and plays it at once, stops, reports whether
// it plays, and tells when a file has played to its end. Built on winmm's MCI
// (mpegvideo device, play with notify).
#include <windows.h>
#include <mmsystem.h>

#include <functional>
#include <string>

#include "platform/system/handles.h"
#include "platform/ui/media_player.h"

namespace platform {

class MciPlayer : public MediaPlayer {
public:
    // on_end_of_file runs on the creating thread, from its message loop, once
    // for each file that plays to its end; never for a stop or a replaced file.
    explicit MciPlayer(std::function<void()> on_end_of_file);
    ~MciPlayer() override;
    // The notify window points back at this object, so it stays where it is.
    MciPlayer(const MciPlayer&) = delete;
    MciPlayer& operator=(const MciPlayer&) = delete;

    // Closes what was open, opens the file and starts it playing. False when
    // the path cannot stand in a command (then nothing changes at all) or MCI
    // refuses the file (then nothing is open).
    bool Open(const std::wstring& path) override;
    void Stop() override;
    void Close() override;
    PlayState State() const override;  // stopped also when nothing is open

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void OnNotify(WPARAM flags);
    bool AtEnd() const;
    void CheckEnd();
    void DropQueuedNotices();
    void MakeNotifyWindow();
    bool Send(const std::wstring& command, bool notify = false) const;

    std::function<void()> on_end_of_file_;
    UniqueWindow window_;
    std::wstring alias_;  // empty while nothing is open
    MCIDEVICEID device_ = 0;
    bool stopped_ = false;  // set by Stop until the next Open
    // A success notice is confirmed against the device's mode, a few times.
    static constexpr UINT_PTR kEndCheckTimer = 1;
    static constexpr UINT kEndCheckMs = 50;
    static constexpr int kEndChecks = 20;
    int checks_left_ = 0;
    std::wstring checked_alias_;
};

}  // namespace platform
