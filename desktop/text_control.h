#pragma once
// A text box of the calling program whose whole text the file routines read
// and set.
#include <optional>
#include <string>

#include "platform/host/window.h"

namespace desktop {

class TextControl {
public:
    virtual ~TextControl() = default;
    // Empty when the text cannot be read.
    virtual std::wstring Text() const = 0;
    virtual void SetText(const std::wstring& text) = 0;
    // As Text, but nothing when the text could not be read whole (the box
    // did not answer, or its text is too long to read), where Text gives
    // the empty text: a save must not take that for an empty box.
    virtual std::optional<std::wstring> TryText() const { return Text(); }
};

// A text box window of ours (an EDIT control, or any window that answers
// WM_GETTEXT and WM_SETTEXT) behind TextControl.
class EditTextControl final : public TextControl {
public:
    explicit EditTextControl(platform::HostWindow edit) : edit_(edit) {}
    std::wstring Text() const override;
    // Throws std::bad_alloc when the text's ANSI form does not fit in
    // memory; the box then keeps its text.
    void SetText(const std::wstring& text) override;
    // Nothing beyond the longest text a file load may put there.
    std::optional<std::wstring> TryText() const override;

private:
    platform::HostWindow edit_;
};

}  // namespace desktop
