#pragma once
// The main window's event handlers: what each event does, in which order it
// posts, writes settings and commands the player. All state lives in the
// window's controls, reached through platform::WindowControls.
#include <functional>
#include <string>

#include "app/announcements.h"
#include "app/ports.h"
#include "platform/ui/media_player.h"
#include "platform/ui/window_controls.h"

namespace app {

// Names of the four settings and the fixed key and file every call passes.
inline constexpr const wchar_t* kHandleSetting = L"Handle";
inline constexpr const wchar_t* kDirectorySetting = L"Directory";
inline constexpr const wchar_t* kRepeatSetting = L"Repeat Mode";
inline constexpr const wchar_t* kRandomSetting = L"Random Mode";
inline constexpr const wchar_t* kDefaultHandle = L"new user";

class WindowHandlers : public platform::WindowEvents {
public:
    // `first_start_directory` names the folder the list shows when no stored
    // directory can be listed; it is asked only then.
    WindowHandlers(platform::WindowControls& window, Chat& chat, platform::MediaPlayer& player,
                   SettingsStore& settings, RandomSource& random,
                   std::function<std::wstring()> first_start_directory = {});
    WindowHandlers(platform::WindowControls& window, Chat& chat, platform::MediaPlayer& player,
                   SettingsStore& settings, RandomSource& random, std::wstring first_start_directory);

    void OnLoad() override;
    void OnUnload() override;
    void OnPlay() override;  // PLAY, and activating a list entry
    void OnStop() override;
    void OnRandom() override;
    void OnCommand(platform::Command command) override;
    void OnIdlerTick() override;
    // The player's end-of-file event.
    void OnEndOfFile();

    // The directory joined with the current file, as the player gets it.
    std::wstring CurrentPath() const;

private:
    // A play mode: its menu item, its hidden label and its setting.
    struct Mode {
        platform::CheckItem check;
        platform::HiddenLabel label;
        const wchar_t* setting;
    };
    static const Mode kRepeatMode;
    static const Mode kRandomMode;

    void Minimize();
    void EditDirectory();
    void ToggleMode(const Mode& mode, const Mode& other);
    void SetIdler(bool on);
    void EditHandle();

    AnnouncementValues Values() const;
    void Post(std::wstring (*line)(const AnnouncementValues&));
    void OpenCurrent();
    bool Playing() const;
    // Selects a random entry for RANDOM and the random rule; false when the
    // list is empty. A single entry is picked as it is.
    bool SelectRandomEntry();

    platform::WindowControls& window_;
    Chat& chat_;
    platform::MediaPlayer& player_;
    SettingsStore& settings_;
    RandomSource& random_;
    std::function<std::wstring()> first_start_directory_;
    // Set once the disengaged line is out: from then on nothing posts and
    // nothing plays, whatever event is still queued or nested.
    bool unloaded_ = false;
};

}  // namespace app
