// The popup menu as built: every item's caption, id, place and first state,
// read back through the menu routines, and the command each id runs.
#include "platform/ui/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/zandor_ids.h"

namespace {

// One line per item, submenus indented: "caption #id [checked] [grayed]",
// "-" for a separator, "caption >" for a submenu.
void Describe(HMENU menu, const std::string& indent, std::vector<std::string>& out) {
    // Items are read by position, since separators and submenus have no id of their own to look
    // them up by here. An assertion that fails inside this function leaves only the current call,
    // so the caller still goes on to compare what was gathered.
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        wchar_t text[64] = {};
        // Built anew for each item because the call overwrites the structure; cch, for one, goes
        // in as the buffer's size and comes back as the caption's length.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 64;
        ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info));
        if (info.fType & MFT_SEPARATOR) {
            out.push_back(indent + "-");
            continue;
        }
        std::string line = indent;
        // Each character outside ASCII becomes one '?', which keeps the expected list plain: the
        // title reads "z?Ndor". The exact letter is checked separately below.
        for (const wchar_t* c = text; *c; ++c) line += *c < 0x80 ? static_cast<char>(*c) : '?';
        if (info.hSubMenu) {
            out.push_back(line + " >");
            // Each level adds two spaces, so "Enabled", two submenus down, starts with four. The
            // submenu's lines follow its own caption directly.
            Describe(info.hSubMenu, indent + "  ", out);
            continue;
        }
        line += " #" + std::to_string(info.wID);
        if (info.fState & MFS_CHECKED) line += " checked";
        if (info.fState & MFS_GRAYED) line += " grayed";
        out.push_back(line);
    }
}

TEST(PopupMenu, ItemsCaptionsIdsAndFirstStates) {
    platform::UniqueMenu menu = platform::BuildPopupMenu();
    std::vector<std::string> got;
    Describe(menu.get(), "", got);
    const std::vector<std::string> want = {
        "z?Ndor #100 grayed",
        "-",
        "Advertise #101",
        "-",
        "Mp3 Options >",
        "  Edit Directory #102",
        "  -",
        "  Repeat Song #103",
        "  Random Play #104",
        "User Options >",
        "  Edit Handle #105",
        "  z?Ndor Idler >",
        "    Enabled #106",
        "    Disabled #107 checked",
        "-",
        "min Z?Ndor #108",
        "exit Z?Ndor #109",
    };
    // One comparison covers order, nesting, ids and first states together, so a moved or added
    // item fails as surely as a changed caption.
    EXPECT_EQ(got, want);
    // The non-ASCII letter is the a with a ring, in all four captions.
    wchar_t title[16] = {};
    GetMenuStringW(menu.get(), platform::kIdMenuZandor, title, 16, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(title), L"z\u00E5Ndor");
}

TEST(PopupMenu, EachItemRunsItsOwnCommand) {
    using platform::Command;
    const std::pair<int, Command> rows[] = {
        {platform::kIdAdv, Command::Advertise},         {platform::kIdEditDir, Command::EditDirectory},
        {platform::kIdRepeatMp3s, Command::ToggleRepeat}, {platform::kIdRandomMp3s, Command::ToggleRandom},
        {platform::kIdEditHandle, Command::EditHandle},   {platform::kIdIdlerOn, Command::EnableIdler},
        {platform::kIdIdlerOff, Command::DisableIdler},   {platform::kIdMin, Command::Minimize},
        {platform::kIdExit, Command::Exit},
    };
    for (const auto& [id, command] : rows) {
        // Asserted first because the next line dereferences the optional.
        ASSERT_TRUE(platform::CommandOfItem(id).has_value()) << id;
        EXPECT_EQ(*platform::CommandOfItem(id), command) << id;
    }
    // The grayed title item has an id but no command. Zero is also what TrackPopupMenu gives, when
    // asked to return the choice, if the user picks nothing.
    EXPECT_FALSE(platform::CommandOfItem(platform::kIdMenuZandor).has_value());
    EXPECT_FALSE(platform::CommandOfItem(0).has_value());
}

}  // namespace
