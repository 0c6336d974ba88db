// Start-up, minimize and shut-down of the real program, as the chat room of
// the stand-in host receives them, byte for byte.
#include <gtest/gtest.h>

#include "platform/ui/zandor_ids.h"
#include "standin_driver.h"
#include "zandor_driver.h"

namespace {

using testsupport::StandinHost;
using testsupport::StandinScenario;

// The engaged line for handle "new user" and an empty list, in Windows-1252:
// bullet 0x95, "å" 0xE5.
const std::string kEngagedNewUser =
    "< font . face=\"tahoma\">< font . color=#000099>\x95< font . color=#000001> <b>z< font . color=#000099>\xE5"
    "< font . color=#000001>Ndor</b> < font . color=#000099>\x95 < font . color=#000001>engaged [< font . color=#000099>"
    "<b>new user</b>< font . color=#000001>] <b>mp3s</b> [< font . color=#000099><b>0</b>< font . color=#000001>]";

struct Startup : ::testing::Test {
    void SetUp() override {
        // An empty directory keeps the count independent of the machine.
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        empty_dir = std::string(tmp) + "zandor-empty-dir";
        CreateDirectoryA(empty_dir.c_str(), nullptr);
        e2e::RemoveSettings();
    }
    void TearDown() override {
        e2e::RemoveSettings();
        RemoveDirectoryA(empty_dir.c_str());
    }
    std::string empty_dir;
};

TEST_F(Startup, FirstStartPostsEngagedForNewUserWithModesUnchecked) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", empty_dir}});
    {
        e2e::ZandorApp app;
        ASSERT_TRUE(host.WaitForLines(1, 1));
        EXPECT_EQ(host.ReceivedLines(1).at(0), kEngagedNewUser);
        EXPECT_FALSE(app.IsChecked(platform::kIdRepeatMp3s));
        EXPECT_FALSE(app.IsChecked(platform::kIdRandomMp3s));
        EXPECT_TRUE(app.IsChecked(platform::kIdIdlerOff));
        EXPECT_FALSE(app.IsChecked(platform::kIdIdlerOn));
        EXPECT_EQ(app.ControlText(platform::kIdHandleLabel), L"new user");
        // Nothing is stored at start: the default handle is not written back.
        EXPECT_EQ(e2e::StoredSetting("Handle"), "");
        // Window shape and place.
        RECT r;
        GetWindowRect(app.window(), &r);
        EXPECT_EQ(r.left, 118);
        EXPECT_EQ(r.top, 125);
        EXPECT_EQ(r.right - r.left, 240);
        EXPECT_EQ(r.bottom - r.top, 150);
        EXPECT_TRUE(GetWindowLongW(app.window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_TRUE(GetWindowLongW(app.window(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        // No title bar, frame, system menu, minimize or maximize box.
        EXPECT_EQ(GetWindowLongW(app.window(), GWL_STYLE) &
                      (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
                  0);
        // The rounded region from (3, 27): its top corners are cut, the rows
        // above 27 and the columns left of 3 are outside.
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(GetWindowRgn(app.window(), rgn), COMPLEXREGION);
        struct Point { int x, y; bool inside; };
        const Point points[] = {{120, 27, true}, {120, 26, false}, {3, 90, true}, {2, 90, false},
                                {4, 28, false}, {236, 28, false}, {20, 40, true}, {230, 140, true}};
        for (const auto& p : points) EXPECT_EQ(PtInRegion(rgn, p.x, p.y) != FALSE, p.inside) << p.x << "," << p.y;
        DeleteObject(rgn);
    }
    host.Stop();
}

// Only the test build answers the test-only messages: the product answers
// a stranger's query for the checked "Disabled" item with nothing.
TEST_F(Startup, TheProductAnswersNoTestMessage) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", empty_dir}});
    {
        e2e::ZandorApp test_build;
        EXPECT_TRUE(test_build.IsChecked(platform::kIdIdlerOff));
    }
    e2e::ZandorApp product(e2e::ProductExe());
    EXPECT_FALSE(product.IsChecked(platform::kIdIdlerOff));
}

TEST_F(Startup, StoredSettingsAreRestored) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Handle", "J\xF8rg"}, {"Directory", empty_dir}, {"Repeat Mode", "on"}, {"Random Mode", "ON"}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    EXPECT_NE(host.ReceivedLines(1).at(0).find("<b>J\xF8rg</b>"), std::string::npos);
    EXPECT_TRUE(app.IsChecked(platform::kIdRepeatMp3s));
    EXPECT_FALSE(app.IsChecked(platform::kIdRandomMp3s));  // letter case counts
    EXPECT_EQ(app.ControlText(platform::kIdRandomModeLabel), L"ON");
}

TEST_F(Startup, TopRoomGetsTheLineAndRoomLackingStaticIsPassedOver) {
    StandinScenario scenario;
    scenario.windows = {{"Lacks Static", {"_AOL_Static"}}, {"Upper", {}}, {"Lower", {}}};
    StandinHost host(scenario);
    e2e::WriteSettingsFile({{"Directory", empty_dir}});
    {
        e2e::ZandorApp app;
        ASSERT_TRUE(host.WaitForLines(2, 1));
    }
    EXPECT_TRUE(host.ReceivedLines(1).empty());
    EXPECT_EQ(host.ReceivedLines(2).size(), 2u);  // engaged and disengaged
    EXPECT_TRUE(host.ReceivedLines(3).empty());
}

TEST_F(Startup, ClosingByEachMeansPostsExactlyOneDisengagedLine) {
    struct Way {
        const char* name;
        void (*close)(const e2e::ZandorApp&);
    };
    const Way ways[] = {
        {"WM_CLOSE", [](const e2e::ZandorApp& a) { PostMessageW(a.window(), WM_CLOSE, 0, 0); }},
        {"exit item", [](const e2e::ZandorApp& a) { a.Choose(platform::kIdExit); }},
    };
    for (const auto& way : ways) {
        StandinHost host;
        e2e::WriteSettingsFile({{"Directory", empty_dir}});
        const std::string before = e2e::ReadSettingsFileBytes();
        {
            e2e::ZandorApp app;
            ASSERT_TRUE(host.WaitForLines(1, 1)) << way.name;
            way.close(app);
            ASSERT_TRUE(app.WaitForExit()) << way.name;
        }
        const auto lines = host.ReceivedLines(1);
        ASSERT_EQ(lines.size(), 2u) << way.name;
        std::string disengaged = kEngagedNewUser;
        disengaged.replace(disengaged.find("engaged ["), 7, "disengaged");
        EXPECT_EQ(lines[1], disengaged) << way.name;
        EXPECT_EQ(e2e::ReadSettingsFileBytes(), before) << way.name << ": nothing is written at shut-down";
    }
}

TEST_F(Startup, MinimizeThenAnnounces) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", empty_dir}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    app.Choose(platform::kIdMin);
    ASSERT_TRUE(host.WaitForLines(1, 2));
    EXPECT_TRUE(IsIconic(app.window()));
    EXPECT_EQ(host.ReceivedLines(1).at(1),
              "< font . face=\"tahoma\">< font . color=#000099>\x95< font . color=#000001> <b>z< font . color=#000099>"
              "\xE5< font . color=#000001>Ndor</b> < font . color=#000099>\x95< font . color=#000001> minimized");
}

// Real mouse input through the system's input queue, in screen pixels.
void MouseAt(int x, int y, DWORD flags = 0) {
    SetCursorPos(x, y);
    if (flags) {
        INPUT in{};
        in.type = INPUT_MOUSE;
        in.mi.dwFlags = flags;
        SendInput(1, &in, sizeof in);
    }
    e2e::PumpFor(150);
}

TEST_F(Startup, AnyButtonOnTheSurfaceDragsButTheListKeepsItsClicks) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", empty_dir}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    {
        // A press and pull on the list is the list's own: the window stays.
        RECT before;
        GetWindowRect(app.window(), &before);
        const int lx = before.left + 60, ly = before.top + 60;
        MouseAt(lx, ly, MOUSEEVENTF_LEFTDOWN);
        MouseAt(lx + 30, ly + 20);
        MouseAt(lx + 30, ly + 20, MOUSEEVENTF_LEFTUP);
        RECT after;
        GetWindowRect(app.window(), &after);
        EXPECT_EQ(after.left, before.left);
        EXPECT_EQ(after.top, before.top);
    }
    struct Drag {
        const char* name;
        DWORD down, up;
    };
    const Drag drags[] = {{"left", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
                          {"right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP}};
    for (const auto& d : drags) {
        RECT before;
        GetWindowRect(app.window(), &before);
        // (120, 36) is the skin between the region's top and the list.
        const int x = before.left + 120, y = before.top + 36;
        MouseAt(x, y, d.down);
        MouseAt(x + 20, y + 10);
        MouseAt(x + 40, y + 30);
        MouseAt(x + 40, y + 30, d.up);
        // After another button than the left one the move ends at a left click.
        if (d.down != MOUSEEVENTF_LEFTDOWN) {
            MouseAt(x + 40, y + 30, MOUSEEVENTF_LEFTDOWN);
            MouseAt(x + 40, y + 30, MOUSEEVENTF_LEFTUP);
        }
        RECT after;
        GetWindowRect(app.window(), &after);
        EXPECT_EQ(after.left - before.left, 40) << d.name;
        EXPECT_EQ(after.top - before.top, 30) << d.name;
    }
}

TEST_F(Startup, WithoutHostOrRoomStartAndShutDownComplete) {
    for (int with_frame = 0; with_frame < 2; ++with_frame) {
        std::unique_ptr<StandinHost> host;
        if (with_frame) {
            StandinScenario scenario;
            scenario.noRoom = true;
            host = std::make_unique<StandinHost>(scenario);
        }
        e2e::WriteSettingsFile({{"Directory", empty_dir}});
        e2e::ZandorApp app;
        app.Choose(platform::kIdMin);
        e2e::PumpFor(300);
        PostMessageW(app.window(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(app.WaitForExit()) << "frame: " << with_frame;
    }
}

}  // namespace
