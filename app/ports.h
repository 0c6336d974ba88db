#pragma once
// What the application's decisions need of the world, as small interfaces:
// the window's controls, the chat, the player and the settings store. The
// Windows build backs them with the real window, the host and MCI; tests
// back them with recorders.
#include <cstddef>
#include <string>

namespace app {

// Check-marked items of the popup menu.
enum class MenuCheck { repeatmp3s, randommp3s, idleron, idleroff };

// Hidden labels that hold state.
enum class Label { ascii, handle, repeatmode, randommode };

class View {
public:
    virtual ~View() = default;

    // Start-up steps done to the window itself.
    virtual void SetRoundRegion() = 0;
    virtual void MakeTopmost() = 0;
    virtual void Minimize() = 0;

    virtual std::wstring Caption(Label label) const = 0;
    virtual void SetCaption(Label label, const std::wstring& text) = 0;
    virtual bool IsChecked(MenuCheck item) const = 0;
    virtual void SetChecked(MenuCheck item, bool checked) = 0;
    virtual void EnableIdler(bool enabled) = 0;

    // The file list `mp3list`.
    virtual std::wstring ListDirectory() const = 0;
    // Shows the "*.mp3" files of `dir`; false when it cannot be listed, and
    // then the list keeps what it showed.
    virtual bool SetListDirectory(const std::wstring& dir) = 0;
    virtual std::size_t ListCount() const = 0;
    virtual int ListIndex() const = 0;  // -1 when no entry is current
    virtual std::wstring ListFileName() const = 0;
    virtual void SelectListIndex(int index) = 0;

    // The platform's modal input box; Cancel gives the empty text.
    virtual std::wstring AskText(const std::wstring& prompt, const std::wstring& title,
                                 const std::wstring& default_text) = 0;
    // A plain notice to the user (used only for a directory that cannot be read).
    virtual void Tell(const std::wstring& message) = 0;
};

class Chat {
public:
    virtual ~Chat() = default;
    virtual void Post(const std::wstring& line) = 0;
};

class Player {
public:
    virtual ~Player() = default;
    virtual void Open(const std::wstring& path) = 0;
    virtual void Stop() = 0;
    virtual int PlayState() = 0;  // 2 while a file plays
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
