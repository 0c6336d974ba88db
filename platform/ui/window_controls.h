#pragma once
// zandor's main window as its event handlers see it, free of windows.h: the
// hidden state labels, the check-marked menu items, the menu commands, the
// controls the handlers read and set, and the events the window raises.
// app/ includes this header only; it never links the platform.
#include <cstddef>
#include <string>

namespace platform {

// Hidden labels that hold state.
enum class HiddenLabel { bullet, handle, repeatmode, randommode };

// Check-marked items of the popup menu.
enum class CheckItem { repeatmp3s, randommp3s, idleron, idleroff };

// What the popup menu's items ask for.
enum class Command {
    Advertise,
    EditDirectory,
    ToggleRepeat,
    ToggleRandom,
    EditHandle,
    EnableIdler,
    DisableIdler,
    Minimize,
    Exit,
};

class WindowControls {
public:
    virtual ~WindowControls() = default;

    // Start-up steps done to the window itself.
    virtual void SetRoundRegion() = 0;
    virtual void MakeTopmost() = 0;
    virtual void Minimize() = 0;
    // Unloads and closes the window, as any close request does.
    virtual void Close() = 0;

    virtual std::wstring Caption(HiddenLabel label) const = 0;
    virtual void SetCaption(HiddenLabel label, const std::wstring& text) = 0;
    virtual bool IsChecked(CheckItem item) const = 0;
    virtual void SetChecked(CheckItem item, bool checked) = 0;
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

    // The modal input box; Cancel gives the empty text.
    virtual std::wstring AskText(const std::wstring& prompt, const std::wstring& title,
                                 const std::wstring& default_text) = 0;
    // A plain notice to the user.
    virtual void Tell(const std::wstring& message) = 0;
};

// What the window raises; whoever implements it decides what each does.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void OnLoad() = 0;
    virtual void OnUnload() = 0;
    virtual void OnPlay() = 0;  // PLAY, and a double-click or Enter on an entry
    virtual void OnStop() = 0;
    virtual void OnRandom() = 0;
    virtual void OnCommand(Command command) = 0;
    virtual void OnIdlerTick() = 0;
};

}  // namespace platform
