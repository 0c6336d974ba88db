#pragma once
// zandor's one window: the skinned, borderless, topmost panel with the song
// list, the four text buttons, the hidden state labels, the idle timer and
// the popup menu. It renders state and forwards events; what an event does
// is decided by whoever implements MainWindowEvents.
#include <memory>
#include <string>

namespace platform {

enum class MenuCommand { adv, editDIR, repeatmp3s, randommp3s, edithandle, idleron, idleroff, min, exit };
enum class CheckItem { repeatmp3s, randommp3s, idleron, idleroff };
enum class HiddenLabel { ascii, handle, repeatmode, randommode };

class MainWindowEvents {
public:
    virtual ~MainWindowEvents() = default;
    virtual void OnLoad() = 0;
    virtual void OnUnload() = 0;
    virtual void OnPlay() = 0;  // PLAY, and a double-click or Enter on an entry
    virtual void OnStop() = 0;
    virtual void OnRandom() = 0;
    virtual void OnMenu(MenuCommand command) = 0;
    virtual void OnIdlerTick() = 0;
};

class MainWindow {
public:
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window hidden, runs OnLoad, then shows it. False when the
    // window cannot be created.
    bool Create(MainWindowEvents& events);
    // Runs the message loop until the window is gone; returns the exit code.
    int Run();
    // Unloads and closes the window, as any close request does.
    void Close();

    void SetRoundRegion();
    void MakeTopmost();
    void Minimize();

    std::wstring Caption(HiddenLabel label) const;
    void SetCaption(HiddenLabel label, const std::wstring& text);
    bool IsChecked(CheckItem item) const;
    void SetChecked(CheckItem item, bool checked);
    void EnableIdler(bool enabled);

    std::wstring ListDirectory() const;
    bool SetListDirectory(const std::wstring& dir);
    std::size_t ListCount() const;
    int ListIndex() const;
    std::wstring ListFileName() const;
    void SelectListIndex(int index);

    std::wstring AskText(const std::wstring& prompt, const std::wstring& title, const std::wstring& default_text);
    void Tell(const std::wstring& message);

    // The user's Music folder, shown when no directory is stored.
    static std::wstring MusicFolder();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
