#pragma once
// The host's message box: a top-level window of the system dialog class
// "#32770" captioned "America Online", owned by the frame, holding in
// z-order a "Static" with an icon, a "Static" with the text and a "Button"
// for each answer. The host goes on answering its other windows while a box
// is up.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace standin {

inline constexpr const char* kMessageBoxClass = "#32770";
inline constexpr const char* kMessageBoxCaption = "America Online";

// Called with the text of the button pressed ("OK", "&No"), or "" when the
// box was closed without an answer.
using MessageBoxAnswer = std::function<void(const std::string& button)>;

// Opens a box on top and logs "message box TEXT". Pressing a button (the
// space key or the left button, down and up, sent or posted, or a real
// click) closes the box, logs "press BUTTON" and then calls `answered`. A
// box closed otherwise (WM_CLOSE, Escape) logs "close America Online" and
// calls `answered` with "". 0 when the box could not be made.
HWND OpenMessageBox(const std::string& text, const std::vector<std::string>& buttons = {"OK"},
                    MessageBoxAnswer answered = nullptr);

// Puts another text in an open box, for an answer that comes in two steps
// (with RunLater, later.h); logs "message box TEXT" again. The box keeps its
// size.
void SetMessageBoxText(HWND box, const std::string& text);

}  // namespace standin
