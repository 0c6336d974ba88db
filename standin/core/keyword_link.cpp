/*
 * Trims the spaces around a box's text and finds the link with the longest prefix that text begins
 * with, handing back what follows the prefix.
 */
#include "keyword_link.h"

#include <cctype>
#include <cstring>

namespace standin {
namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (text.size() < length) return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string KeywordOf(const std::string& boxText) {
    // Only ' ' is trimmed, so tabs and line breaks stay part of the keyword.
    const auto first = boxText.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return boxText.substr(first, boxText.find_last_not_of(' ') - first + 1);
}

const KeywordLink* MatchKeywordLink(const std::vector<KeywordLink>& links, const std::string& keyword,
                                    std::string& rest) {
    const KeywordLink* best = nullptr;
    for (const KeywordLink& link : links) {
        if (!StartsWithNoCase(keyword, link.prefix)) continue;
        // Strictly longer, so of two equally long matches the earlier in the list wins.
        if (!best || std::strlen(link.prefix) > std::strlen(best->prefix)) best = &link;
    }
    // Without a match `rest` keeps whatever the caller had in it.
    if (best) rest = keyword.substr(std::strlen(best->prefix));
    return best;
}

}  // namespace standin
