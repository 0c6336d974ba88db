#pragma once
// A kind of document window ("AOL Child", or a top-level window of a class of
// its own): its name on the command line, its controls and their layout, how
// each control is set up, the labels it paints and the hook that sees its
// messages first. A file under kinds/ declares its kinds together with the
// keyword links, toolbar actions, popup commands and log lines that belong
// to them (KindDeclaration); the shared parts of the host go through every
// declaration.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/keyword_link.h"
#include "windows/host_log.h"
#include "windows/record_file.h"

namespace standin {

struct Document;

// The control id of a control that the window's own code never asks for.
inline constexpr int kPlainControlId = 1;

// Gives a control what it needs once it exists: items, text, a state.
using ControlSetUp = void (*)(HWND control, const Document& document);

struct ControlSpec {
    const char* className;
    const char* text;
    DWORD style;
    RECT box;  // in the window's client area
    int id = kPlainControlId;
    ControlSetUp setUp = nullptr;
    // The control this one is a child of: the index of an earlier entry of
    // the same layout; -1 for a child of the window itself.
    int parent = -1;
};

struct PaintedLabel {
    int x, y;
    const char* text;
};

// What a kind keeps per window beyond the common Document.
struct KindState {
    virtual ~KindState() = default;
};

// Sees each message of the window before the common handling; true when it
// handled the message, with its answer in `result`.
using MessageHook = bool (*)(Document& document, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

struct WindowKind {
    const char* name;  // as --window names it
    SIZE size;         // the whole window
    std::vector<ControlSpec> controls;  // top of the z-order first
    std::vector<PaintedLabel> labels = {};
    MessageHook hook = nullptr;
    // A window of this kind keeps a record of the lines sent in it,
    // DIR\room<N>.txt, counted over these windows only.
    bool keepsRecord = false;
    std::unique_ptr<KindState> (*newState)() = nullptr;
    // A window of this kind opens as a top-level window of this class (for
    // example "_AOL_Modal"), owned by the frame, instead of as an MDI child
    // "AOL Child". The stand-in registers the class.
    const char* topLevelClass = nullptr;
};

// One document window's own data, reached from its handle; a top-level
// window of a kind is a document window too.
struct Document {
    const WindowKind* kind = nullptr;
    std::string caption;  // as the window was opened
    RecordFile record;  // open only for a kind that keeps one
    std::unique_ptr<KindState> state;
};

// What a click on toolbar icon `icon` (1-based, in z-order) does, beside
// logging it.
struct ToolbarAction {
    int icon;
    void (*run)();
};

// What a command picked from a toolbar popup (windows/popup_commands.h) does.
struct PopupCommandAction {
    UINT id;
    void (*run)();
};

// All that one file under kinds/ adds to the host. The file defines it as
// kinds::NAME, NAME being the file's name, and the list in CMakeLists.txt
// names the file.
struct KindDeclaration {
    std::vector<const WindowKind*> windows;
    std::vector<KeywordLink> links = {};  // the link whose prefix is longest wins
    std::vector<ToolbarAction> toolbar = {};
    std::vector<PopupCommandAction> popupCommands = {};
    std::vector<LogLine> logLines = {};
};

}  // namespace standin
