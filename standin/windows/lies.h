#pragma once
// Windows that lie about their texts (core/scenario.h, Lie). A lying window
// answers through a Unicode procedure of its own: Wine hands the item texts
// of an ANSI list to another program through a fixed 512-byte buffer in our
// process, which a long text would overrun.
#include <windows.h>

#include <vector>

#include "core/scenario.h"

namespace standin {

void SetUpLies(const std::vector<Lie>& lies);

// Makes every window in `root` (and root itself) that a lie names start
// lying; called once a window and its controls are made.
void ApplyLies(HWND root);

// Makes one window tell this lie from now on, in place of any it told, until
// StopLying.
void LieFor(HWND hwnd, const Lie& lie);
void StopLying(HWND hwnd);

}  // namespace standin
