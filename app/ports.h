#pragma once
// What the handlers need of the world besides the window and its player
// (platform/ui/window_controls.h, platform/ui/media_player.h): the chat, the
// settings store and the random pick. The Windows build backs them with the
// host, the settings file and the clock; tests back them with recorders.
#include <string>

namespace app {

class Chat {
public:
    virtual ~Chat() = default;
    virtual void Post(const std::wstring& line) = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::wstring Read(const std::wstring& setting) = 0;
    virtual void Write(const std::wstring& setting, const std::wstring& value) = 0;
};

// Draws a pick for the random rules; the product reseeds from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int PickRandom(int n) = 0;
};

}  // namespace app
