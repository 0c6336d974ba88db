// The menu bar routines inside the stand-in host's own process (under Wine
// no other process can read its menus), through the library it loads; what
// the frame received is in the host's log as "command ID".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "in_host_library.h"
#include "standin_driver.h"

namespace {

using testsupport::StandinHost;
using testsupport::StandinScenario;

// The stand-in's menu commands.
constexpr int kCut = 2, kCopy = 3, kNew = 9, kProfile = 14, kPadded = 15, kLong = 16, kGo = 17, kCafe = 18;
constexpr int kNotThere = 0xFFFF;  // GetMenuItemID's -1, as WM_COMMAND's id

StandinScenario InHostScenario() {
    StandinScenario s;
    s.settings = {{"load", inhost::DosPath(IN_HOST_LIBRARY)}};
    return s;
}

class InHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::PollUntil(10000, [] { return FindWindowA(inhost::kInHostClass, nullptr) != nullptr; }))
            << "the stand-in loaded the library";
    }

    // The commands the frame received since the last call.
    std::vector<int> NewCommands() {
        std::vector<int> commands;
        const std::vector<std::string> log = host_.HostLog();
        for (size_t i = seen_; i < log.size(); ++i) {
            if (log[i].rfind("command ", 0) == 0) commands.push_back(std::stoi(log[i].substr(8)));
        }
        seen_ = log.size();
        return commands;
    }

    StandinHost host_{InHostScenario()};
    size_t seen_ = 0;
};

std::vector<int> One(int command) { return {command}; }
const std::vector<int> kNothing;

TEST_F(InHost, RunHostMenuItemSendsTheCommandAtThePositionsAndMinusOneWhereThereIsNone) {
    struct Case {
        int menu, item;
        int command;
    };
    const Case cases[] = {
        {0, 0, kNew},       {1, 0, kCut},       {1, 1, kCopy},      {2, 1, kProfile},
        {2, 4, kGo},
        {2, 5, kNotThere},  // the item that opens a nested menu has no command of its own
        {1, 3, kCafe},      {1, 4, kNotThere},  {6, 0, kNotThere},  {-1, 0, kNotThere}, {0, -1, kNotThere},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(inhost::Ask(inhost::kRunMenuItem, std::to_string(c.menu) + " " + std::to_string(c.item)), 1);
        EXPECT_EQ(NewCommands(), One(c.command)) << "menu " << c.menu << ", item " << c.item;
    }
}

TEST_F(InHost, RunHostMenuItemByTextSearchesTheBlankFilledBufferOfEachDirectItem) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {"the empty text: the first item of the first menu", "", One(kNew)},
        {"letter case is ignored", "NEW", One(kNew)},
        {"the ampersand counts", "&new", One(kNew)},
        {"an ampersand inside a word splits it", "cut", kNothing},
        {"... unless the search carries it", "cu&t", One(kCut)},
        {"... in any case", "CU&T", One(kCut)},
        {"first match wins, menus left to right", "pro&f", One(kProfile)},
        {"letters beyond ASCII, in either case", "CAF\xc9", One(kCafe)},
        {"one blank: the filler after the first item", " ", One(kNew)},
        {"95 blanks: all that a 4-character text leaves", std::string(95, ' '), One(kNew)},
        {"96 blanks: only a text of 3 characters leaves them", std::string(96, ' '), One(kGo)},
        {"97 blanks: the item that opens a nested menu has no command whose text could be read, so its "
         "buffer keeps all its blanks",
         std::string(97, ' '), One(kNotThere)},
        {"blanks inside a text", "d    i", One(kPadded)},
        {"the start of a text longer than the buffer", "a long item text", One(kLong)},
        {"its end lies beyond the buffer", "never seen", kNothing},
        {"nested menus are not entered", "buddy lists", kNothing},
        {"no item holds it", "no such item", kNothing},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(inhost::Ask(inhost::kRunMenuItemByText, c.text), 1);
        EXPECT_EQ(NewCommands(), c.commands) << c.what;
    }
}

// The buffer the routine searches is the one the native tests describe: the
// item's text, its NUL and the blanks after them, cut at 99 characters.
TEST_F(InHost, EveryItemIsReadIntoTheBufferItsTextLeaves) {
    const int items[] = {3, 4, 5};  // the direct items with commands of the first three menus
    for (int menu = 0; menu < 3; ++menu) {
        for (int item = 0; item < items[menu]; ++item) {
            EXPECT_EQ(inhost::Ask(inhost::kMenuBuffer, std::to_string(menu) + " " + std::to_string(item)), 1)
                << "menu " << menu << ", item " << item;
        }
    }
}

}  // namespace
