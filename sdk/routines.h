#pragma once
// The table of the library's public routines: one row each, plain constant
// data. The DLL's exports, the command line's verbs and the reference are
// made from it or checked against it.
#include <cstddef>
#include <string>
#include <vector>

namespace sdk {

enum class Topic { Chat, Rooms, Members, Im, Mail, Menus, Accounts, Windows, Files, Sounds, Slides, Text };

// What an argument or a result is on the C side.
enum class Kind {
    None,     // no result
    Text,     // a text: const wchar_t* / const char* in, a caller's buffer out
    Texts,    // a list of texts: lines joined by "\r\n", in or out
    Number,   // a 32-bit signed whole number
    Numbers,  // numbers: an array and its count in the DLL, "40,40,13" on a command line
    Flag,     // a 32-bit integer, 0 false, anything else true
    Window,   // a window handle (HWND)
};

// What a routine reaches, which decides the checks around a call.
enum class Reach {
    Host,    // the host's windows: texts must fit the ANSI code page; a call
             // that gives nothing asks whether the host still answers
    System,  // windows, files or sounds of the system: texts must fit the ANSI code page
    Memory,  // plain text work in memory: any Unicode text
};

struct Argument {
    const char* name = nullptr;  // nullptr: no argument in this place
    Kind kind = Kind::None;
    const char* example = nullptr;  // as typed on a command line; UTF-8
};

inline constexpr std::size_t kMaxArguments = 3;

struct Routine {
    const char* name;         // the C++ name, qualified as in its header
    Topic topic;
    Reach reach;
    const char* export_name;  // the DLL's name; W and A forms add a suffix
    const char* verb;         // the command line's verb
    Argument arguments[kMaxArguments];
    Kind result;
    const char* description;  // one line
    const char* waits;        // what it waits for and how long at most
    const char* trouble;      // when the host is missing, hung or answers unexpectedly
};

// Exports of the DLL that are not routines: its settings and its status.
struct Control {
    const char* export_name;  // W and A forms add a suffix when `text`
    bool text;
    int parameters;  // how many C parameters it takes
    const char* description;
};

const std::vector<Routine>& Routines();
const std::vector<Control>& Controls();

const Routine* FindRoutine(const std::string& cpp_name);
const Routine* FindRoutineByExport(const std::string& export_name);  // without W/A
const Routine* FindRoutineByVerb(const std::string& verb);

std::size_t ArgumentCount(const Routine& routine);
// A routine with a text going in or out has a W and an A form.
bool HasText(const Routine& routine);
// Every name the DLL exports for this row: "zhName", or "zhNameW" and "zhNameA".
std::vector<std::string> ExportNames(const Routine& routine);
std::vector<std::string> ExportNames(const Control& control);
// How many C parameters each of its exports takes: a list of numbers is an
// array and its count, a text result a buffer and its size.
int ParameterCount(const Routine& routine);
// Every name the DLL exports, routines and controls, in table order.
std::vector<std::string> AllExportNames();

const char* TopicName(Topic topic);  // "chat", "rooms", ...
const char* KindName(Kind kind);     // "none", "text", ...

}  // namespace sdk
