#pragma once
// The application's decisions: what each event of the main window does, in
// which order it posts, writes settings and commands the player. All state
// lives in the window's controls, reached through View.
#include "app/announcements.h"
#include "app/ports.h"

namespace app {

// Names of the four settings and the fixed key and file every call passes.
inline constexpr const wchar_t* kHandleSetting = L"Handle";
inline constexpr const wchar_t* kDirectorySetting = L"Directory";
inline constexpr const wchar_t* kRepeatSetting = L"Repeat Mode";
inline constexpr const wchar_t* kRandomSetting = L"Random Mode";
inline constexpr const wchar_t* kDefaultHandle = L"new user";

class Zandor {
public:
    Zandor(View& view, Chat& chat, Player& player, SettingsStore& settings, RandomSource& random,
           std::wstring first_start_directory = {});

    void Load();
    void Unload();
    void Minimize();

    void Play();  // PLAY, and activating a list entry
    void Stop();
    void Random();
    void EditDirectory();
    void ToggleRepeat();
    void ToggleRandom();
    void EndOfFile();

    void IdlerOn();
    void IdlerOff();
    void IdlerTick();
    void EditHandle();
    void Advertise();

    // The directory joined with the current file, as the player gets it.
    std::wstring CurrentPath() const;

private:
    // A play mode: its menu item, its hidden label and its setting.
    struct Mode {
        MenuCheck check;
        Label label;
        const wchar_t* setting;
    };
    static const Mode kRepeatMode;
    static const Mode kRandomMode;

    AnnouncementValues Values() const;
    void ToggleMode(const Mode& mode, const Mode& other);
    void Post(std::wstring (*line)(const AnnouncementValues&));
    // Selects a random entry for RANDOM and the random rule; false when the
    // list is empty. A single entry is picked as it is.
    bool SelectRandomEntry();

    View& view_;
    Chat& chat_;
    Player& player_;
    SettingsStore& settings_;
    RandomSource& random_;
    std::wstring first_start_directory_;
};

}  // namespace app
