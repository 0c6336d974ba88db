#pragma once
// A window of the calling program whose caption a long routine overwrites
// with its progress and puts back when it ends.
#include <string>

#include "platform/host/window.h"

namespace util {

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual std::wstring Caption() const = 0;
    virtual void SetCaption(const std::wstring& caption) = 0;
};

// Any window of ours behind ProgressWindow: GetWindowTextA and WM_SETTEXT.
class WindowProgress final : public ProgressWindow {
public:
    explicit WindowProgress(platform::HostWindow window) : window_(window) {}
    std::wstring Caption() const override;
    void SetCaption(const std::wstring& caption) override;

private:
    platform::HostWindow window_;
};

// Saves a progress window's caption and puts it back when it goes, however
// the routine that holds it ends.
class SavedCaption {
public:
    explicit SavedCaption(ProgressWindow& window) : window_(window), caption_(window.Caption()) {}
    SavedCaption(const SavedCaption&) = delete;
    SavedCaption& operator=(const SavedCaption&) = delete;
    ~SavedCaption() { window_.SetCaption(caption_); }

private:
    ProgressWindow& window_;
    std::wstring caption_;
};

}  // namespace util
