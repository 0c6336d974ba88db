#pragma once
// The window messages the stand-in traces and that a scenario may name, with
// the parameters that matter for each. The numbers are the platform's own;
// they are spelled out here so that this table builds without windows.h.
#include <cstdint>
#include <optional>
#include <string>

namespace standin {

// Which parameters a trace line shows.
enum class MessageDetail {
    None,
    Text,     // lParam: the text the message carries
    Number,   // wParam as a signed number: a character, key, index or state
    Command,  // wParam's low and high words: an id and a notification code
    Mouse,    // wParam and lParam as numbers: the keys and the position
};

struct MessageInfo {
    const char* name;
    unsigned id;
    MessageDetail detail;
};

// The message of that number or name; nothing for one we do not know.
const MessageInfo* FindMessage(unsigned id);
const MessageInfo* FindMessage(const std::string& name);

// A trace line's detail for a message of that kind. `text` is what lParam
// points at for MessageDetail::Text (nothing when it is null).
std::string FormatDetail(MessageDetail detail, std::uintptr_t wparam, std::intptr_t lparam,
                         const std::optional<std::string>& text);

}  // namespace standin
