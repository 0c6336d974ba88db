#pragma once
// A list or combo box of the calling program, which library routines fill.
// They append to it and never clear it.
#include <optional>
#include <string>

#include "platform/host/window.h"

namespace util {

class ListControl {
public:
    virtual ~ListControl() = default;
    virtual int Count() const = 0;
    // Empty for an index past the end.
    virtual std::wstring ItemText(int index) const = 0;
    virtual void Add(const std::wstring& text) = 0;

    // As Count and ItemText, but nothing when the list could not be read
    // (it did not answer, or the item is too long to read), where those
    // give 0 and the empty text. A save must not take what it could not
    // read for an empty list or an empty item.
    virtual std::optional<int> TryCount() const { return Count(); }
    virtual std::optional<std::wstring> TryItemText(int index) const { return ItemText(index); }
};

class ComboControl : public ListControl {
public:
    // The text shown in the combo's own box.
    virtual void SetDisplayedText(const std::wstring& text) = 0;
};

// A list box window of ours behind ListControl (LB_ messages).
class ListBoxControl final : public ListControl {
public:
    explicit ListBoxControl(platform::HostWindow list) : list_(list) {}
    int Count() const override;
    std::wstring ItemText(int index) const override;
    void Add(const std::wstring& text) override;
    std::optional<int> TryCount() const override;
    std::optional<std::wstring> TryItemText(int index) const override;

private:
    platform::HostWindow list_;
};

// A combo box window of ours behind ComboControl (CB_ messages, WM_SETTEXT).
class ComboBoxControl final : public ComboControl {
public:
    explicit ComboBoxControl(platform::HostWindow combo) : combo_(combo) {}
    int Count() const override;
    std::wstring ItemText(int index) const override;
    void Add(const std::wstring& text) override;
    std::optional<int> TryCount() const override;
    std::optional<std::wstring> TryItemText(int index) const override;
    void SetDisplayedText(const std::wstring& text) override;

private:
    platform::HostWindow combo_;
};

}  // namespace util
