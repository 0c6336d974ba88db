#pragma once
// The host's links: text typed into the keyword box (or set there by another
// program) that begins with a link's prefix opens what the link opens, given
// the rest of the text (a room link followed by the room's name).
#include <string>
#include <vector>

namespace standin {

// Gets the text after the prefix, as typed.
using LinkHandler = void (*)(const std::string& rest);

struct KeywordLink {
    const char* prefix;
    LinkHandler open;
};

// The keyword in the box's text: the text without the spaces before and
// after it (a caller presses space before Enter).
std::string KeywordOf(const std::string& boxText);

// The link whose prefix the keyword begins with, letters compared without
// regard to case; of several, the one with the longest prefix. `rest` is
// the keyword after the prefix. Nothing when no link matches.
const KeywordLink* MatchKeywordLink(const std::vector<KeywordLink>& links, const std::string& keyword,
                                    std::string& rest);

}  // namespace standin
