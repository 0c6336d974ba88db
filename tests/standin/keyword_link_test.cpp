// Which of the host's links a keyword opens, worked out without windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keyword_link.h"

namespace {

using standin::KeywordLink;

// Checks how box text becomes a keyword and which link's prefix that keyword matches, with this
// do-nothing function filling the action slot of the links because matching never needs to run it.
void Ignore(const std::string&) {}

TEST(StandinKeywordLinks, TheKeywordIsTheBoxTextWithoutTheSpacesAroundIt) {
    // Only spaces at the ends go: inner spaces and tabs stay.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"town hall", "town hall"}, {" town hall", "town hall"}, {"town hall ", "town hall"},
        {"  a  b  ", "a  b"},       {"   ", ""},                 {"", ""},
        {"\ttab\t", "\ttab\t"},
    };
    for (const auto& [box, keyword] : cases) EXPECT_EQ(standin::KeywordOf(box), keyword) << "\"" << box << "\"";
}

TEST(StandinKeywordLinks, TheLongestPrefixWinsWithoutRegardToCase) {
    const std::vector<KeywordLink> links = {{"test://", Ignore}, {"test://room/", Ignore}, {"im:", Ignore}};
    struct Case {
        const char* keyword;
        int link;  // index into links; -1 for none
        const char* rest;
    };
    // The first row also fits links[0], so taking the first match instead of the longest would
    // fail. Matching doesn't trim, hence -1 for the leading space, and rest keeps its case and
    // trailing space.
    const Case cases[] = {
        {"test://room/Town Hall", 1, "Town Hall"},
        {"TEST://Room/Caf\xE9 ", 1, "Caf\xE9 "},
        {"test://room/", 1, ""},
        {"test://other", 0, "other"},
        {"im:Bob", 2, "Bob"},
        {"test:/", -1, ""},
        {"nowhere", -1, ""},
        {"", -1, ""},
        {" test://room/x", -1, ""},
    };
    for (const Case& c : cases) {
        std::string rest;
        const KeywordLink* found = standin::MatchKeywordLink(links, c.keyword, rest);
        // Compares addresses: the result must point at the element inside links, not at a copy.
        EXPECT_EQ(found, c.link < 0 ? nullptr : &links[static_cast<size_t>(c.link)]) << c.keyword;
        EXPECT_EQ(rest, c.rest) << c.keyword;
    }
}

}  // namespace
