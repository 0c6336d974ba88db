#pragma once
// The X display the tests run on, worked the way a person would: real mouse
// clicks and key presses through xdotool, and screenshots of what X shows
// through ImageMagick's import. Both are programs of the machine Wine runs
// on, started from here through Wine.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Runs `command` in the machine's shell and waits for it, at most
// timeout_ms; its output and errors go to `output`. True when it exited 0.
bool RunUnixCommand(const std::string& command, std::string* output = nullptr, DWORD timeout_ms = 30000);

// The machine's path of a Windows path; empty when Wine knows none.
std::string UnixPath(const std::string& windows_path);

// A press and release of the left button at a screen point.
void ClickAt(int x, int y);
// Key presses by X key name ("Down", "Return", "Escape"...), in order.
void PressKeys(const std::vector<std::string>& keys);

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
std::string ToString(const Rgb& c);

// What X shows of a screen rectangle.
class Screenshot {
public:
    // Throws std::runtime_error when no picture can be taken.
    static Screenshot Take(const RECT& area);
    int width() const { return width_; }
    int height() const { return height_; }
    // x, y relative to the rectangle's top-left corner.
    Rgb At(int x, int y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<unsigned char> rgb_;
};

}  // namespace e2e
