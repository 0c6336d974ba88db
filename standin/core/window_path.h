#pragma once
// A window of the stand-in named the way a test or a scenario names it: the
// document window (or a top-level window of the stand-in, such as its
// message box) by its caption, then the way down to the window by class and
// place among its siblings of that class. Written as
//   CAPTION                    the document window
//   CAPTION>CLASS#N>CLASS...   the N-th CLASS child of it (#1 may be left
//                              out), and so on down
//   >CLASS...                  the same from the frame, for the toolbar
//   >                          the frame itself
// A caption holding '>' cannot be named, nor an empty one.
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct PathStep {
    std::string className;
    int index = 1;  // the n-th child of that class in z-order, from 1
};

struct WindowPath {
    // The caption of the document window, or of a top-level window other
    // than the frame; nothing for the frame and its toolbar.
    std::optional<std::string> document;
    std::vector<PathStep> steps;  // from the document (or the frame) down
};

// The written form; "#N" only where N is more than 1 or the class name
// itself holds a '#' after its first character.
std::string FormatWindowPath(const WindowPath& path);

// Nothing, with `error` set, when the text is not a window path.
std::optional<WindowPath> ParseWindowPath(const std::string& text, std::string& error);

// Captions compare exactly, class names without regard to letter case.
bool SameWindow(const WindowPath& a, const WindowPath& b);

}  // namespace standin
