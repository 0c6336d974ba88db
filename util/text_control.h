#pragma once
// A text box of the calling program whose whole text the file routines read
// and set.
#include <string>

#include "platform/host/window.h"

namespace util {

class TextControl {
public:
    virtual ~TextControl() = default;
    // Empty when the text cannot be read.
    virtual std::wstring Text() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
};

// A text box window of ours (an EDIT control, or any window that answers
// WM_GETTEXT and WM_SETTEXT) behind TextControl.
class EditTextControl final : public TextControl {
public:
    explicit EditTextControl(platform::HostWindow edit) : edit_(edit) {}
    std::wstring Text() const override;
    void SetText(const std::wstring& text) override;

private:
    platform::HostWindow edit_;
};

}  // namespace util
