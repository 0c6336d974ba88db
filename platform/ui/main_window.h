#pragma once
// zandor's one window: the skinned, borderless, topmost panel with the song
// list, the four text buttons, the hidden state labels, the idle timer and
// the popup menu. It renders state and raises events; what an event does is
// decided by whoever implements WindowEvents.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/window_controls.h"

namespace platform {

class MainWindow : public WindowControls {
public:
    MainWindow();
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window hidden, runs OnLoad, then shows it. False when the
    // window cannot be created.
    bool Create(WindowEvents& events);
    // Runs the message loop until the window is gone; returns the exit code.
    int Run();

    // Interval of the idle notifier the next time it is enabled.
    void SetIdlerInterval(unsigned ms);
    // Sees every message the window does not handle itself; true when it
    // answered one, with the answer in `result`. Unset in the product.
    using MessageHook =
        std::function<bool(unsigned message, std::uintptr_t wparam, std::intptr_t lparam, std::intptr_t& result)>;
    void SetMessageHook(MessageHook hook);

    void SetRoundRegion() override;
    void MakeTopmost() override;
    void Minimize() override;
    void Close() override;

    std::wstring Caption(HiddenLabel label) const override;
    void SetCaption(HiddenLabel label, const std::wstring& text) override;
    bool IsChecked(CheckItem item) const override;
    void SetChecked(CheckItem item, bool checked) override;
    void EnableIdler(bool enabled) override;

    std::wstring ListDirectory() const override;
    bool SetListDirectory(const std::wstring& dir) override;
    std::size_t ListCount() const override;
    int ListIndex() const override;
    std::wstring ListFileName() const override;
    void SelectListIndex(int index) override;

    std::wstring AskText(const std::wstring& prompt, const std::wstring& title,
                         const std::wstring& default_text) override;
    void Tell(const std::wstring& message) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
