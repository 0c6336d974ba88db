#pragma once
// Owners for the user-interface and drawing handles zandor creates, on the
// one owner of unique_handle.h, and a guard for an object selected into a
// device context.
#include <windows.h>

#include "platform/system/unique_handle.h"

namespace platform {

// Calls `Fn` on the handle: DeleteObject, DestroyMenu and their kin.
template <auto Fn>
struct CallToClose {
    template <typename H>
    void operator()(H h) const {
        Fn(h);
    }
};

using UniqueRegion = UniqueHandle<HRGN, CallToClose<DeleteObject>>;
using UniqueFont = UniqueHandle<HFONT, CallToClose<DeleteObject>>;
using UniqueBitmap = UniqueHandle<HBITMAP, CallToClose<DeleteObject>>;
using UniqueBrush = UniqueHandle<HBRUSH, CallToClose<DeleteObject>>;
using UniquePen = UniqueHandle<HPEN, CallToClose<DeleteObject>>;
using UniqueMenu = UniqueHandle<HMENU, CallToClose<DestroyMenu>>;
using UniqueIcon = UniqueHandle<HICON, CallToClose<DestroyIcon>>;
using UniqueMemoryDc = UniqueHandle<HDC, CallToClose<DeleteDC>>;
using UniqueWindow = UniqueHandle<HWND, CallToClose<DestroyWindow>>;  // a window of ours

// Selects `object` into `dc` for as long as it lives, then puts back what
// was selected before. An object must not be deleted while selected: its
// owner is declared before the guard, so the guard goes first.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace platform
