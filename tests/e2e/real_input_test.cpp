// zandor as a person sees and works it under X: screenshots of the real
// window checked at chosen pixels, and every label and popup item reached by
// real clicks and key presses (xdotool) rather than by posted commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "app/win/test_hooks.h"
#include "desktop.h"
#include "platform/ui/layout.h"
#include "platform/ui/zandor_ids.h"
#include "standin_driver.h"
#include "wait_for.h"
#include "zandor_driver.h"

namespace {

using platform::layout::Px;
using testsupport::StandinHost;

const std::string kMedia = testsupport::ToWindowsPath(ZANDOR_TEST_MEDIA_DIR);

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

e2e::Rgb FromLayout(unsigned v) { return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF)}; }

RECT ScreenRect(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return r;
}

// A real click in the middle of one of zandor's controls.
void ClickControl(const e2e::ZandorApp& app, int id) {
    const RECT r = ScreenRect(app.control(id));
    e2e::ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

HWND VisiblePopup() {
    HWND w = FindWindowW(L"#32768", nullptr);
    return w && IsWindowVisible(w) ? w : nullptr;
}

// The setting once it holds `value`, or what it holds when the time is up:
// a handler posts before it stores.
std::string WaitForSetting(const std::string& section, const std::string& value) {
    std::string now;
    testsupport::WaitFor([&] { return (now = e2e::StoredSetting(section)) == value; }, 5000);
    return now;
}

bool WaitFor(bool (*done)(), DWORD ms = 10000) { return testsupport::WaitFor(done, ms); }

// Opens the popup by a real click on MENU, then steers it by keys from no
// highlight: Down goes to the title line first, Right opens a submenu on its
// first item, Return chooses.
void ChooseByKeys(const e2e::ZandorApp& app, const std::vector<std::string>& keys) {
    ClickControl(app, platform::kIdMenuButton);
    ASSERT_TRUE(WaitFor([] { return VisiblePopup() != nullptr; })) << "MENU opened no popup";
    e2e::PressKeys(keys);
    EXPECT_TRUE(WaitFor([] { return VisiblePopup() == nullptr; })) << "the popup stayed open";
}

const std::vector<std::string> kAdvertise{"Down", "Down", "Return"};
const std::vector<std::string> kEditDirectory{"Down", "Down", "Down", "Right", "Return"};
const std::vector<std::string> kRepeatSong{"Down", "Down", "Down", "Right", "Down", "Return"};
const std::vector<std::string> kRandomPlay{"Down", "Down", "Down", "Right", "Down", "Down", "Return"};
const std::vector<std::string> kEditHandle{"Down", "Down", "Down", "Down", "Right", "Return"};
const std::vector<std::string> kIdlerEnabled{"Down", "Down", "Down", "Down", "Right", "Down", "Right", "Return"};
const std::vector<std::string> kIdlerDisabled{"Down", "Down", "Down", "Down", "Right", "Down", "Right", "Down", "Return"};
const std::vector<std::string> kMin{"Down", "Down", "Down", "Down", "Down", "Return"};
const std::vector<std::string> kExit{"Down", "Down", "Down", "Down", "Down", "Down", "Return"};

struct RealInput : ::testing::Test {
    testsupport::TempDir songs;  // a.mp3 and b.mp3, 1 s each

    void SetUp() override {
        ASSERT_TRUE(CopyFileA((kMedia + "\\one.mp3").c_str(), (songs.path() + "\\a.mp3").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA((kMedia + "\\two.mp3").c_str(), (songs.path() + "\\b.mp3").c_str(), FALSE));
        e2e::RemoveSettings();
    }
    void TearDown() override { e2e::RemoveSettings(); }
};

// --- The window as a person sees it ---------------------------------------

// The caption's pixel extent when drawn in the labels' font, for comparison
// with what the screen shows.
SIZE CaptionExtent(const wchar_t* caption) {
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(platform::layout::kLabelPointsTenths, GetDeviceCaps(screen, LOGPIXELSY), 720);
    HFONT font = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, caption, static_cast<int>(wcslen(caption)), &size);
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return size;
}

// True when `c` lies between the skin and the ink, as the smoothed edge of a
// glyph does, or is one of them.
bool SkinOrInk(const e2e::Rgb& c, const e2e::Rgb& skin, const e2e::Rgb& ink) {
    const int d[3] = {ink.r - skin.r, ink.g - skin.g, ink.b - skin.b};
    const int v[3] = {c.r - skin.r, c.g - skin.g, c.b - skin.b};
    const int k = std::abs(d[0]) >= std::abs(d[1]) && std::abs(d[0]) >= std::abs(d[2]) ? 0
                  : std::abs(d[1]) >= std::abs(d[2])                                 ? 1
                                                                                     : 2;
    const double t = d[k] == 0 ? 0.0 : std::clamp(static_cast<double>(v[k]) / d[k], 0.0, 1.0);
    for (int i = 0; i < 3; ++i)
        if (std::abs(v[i] - t * d[i]) > 8) return false;
    return true;
}

// Checks one screenshot of the whole window: the seven frame lines in their
// colours, pixel for pixel (where two cross, the one drawn later); each
// caption in its colour from its box's left edge as far as its measured
// width reaches, past the box if it must; and under the labels, wherever no
// caption or line is drawn, the skin (the row's most common colour, which
// must not be the black of an unpainted window) or a glyph's smoothed edge.
void CheckLook(const e2e::Screenshot& shot, const std::string& when) {
    SCOPED_TRACE(when);
    std::map<std::pair<int, int>, e2e::Rgb> frame;
    for (const auto& l : platform::layout::kLines) {
        const int x1 = Px(std::min(l.x1, l.x2)), x2 = Px(std::max(l.x1, l.x2));
        const int y1 = Px(std::min(l.y1, l.y2)), y2 = Px(std::max(l.y1, l.y2));
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) frame[{x, y}] = FromLayout(l.colour);
    }
    int wrong = 0;
    for (const auto& [at, colour] : frame)
        if (shot.At(at.first, at.second) != colour && ++wrong <= 3)
            ADD_FAILURE() << "frame pixel " << at.first << "," << at.second << " is "
                          << e2e::ToString(shot.At(at.first, at.second)) << ", not " << e2e::ToString(colour);
    EXPECT_EQ(wrong, 0) << "frame pixels not in their line's colour";

    const int row_top = Px(platform::layout::kButtons[0].box.top);
    const int row_bottom = row_top + Px(platform::layout::kButtons[0].box.height);
    std::map<std::tuple<int, int, int>, int> seen;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = row_top; y < row_bottom; ++y)
            if (!frame.count({x, y})) {
                const e2e::Rgb c = shot.At(x, y);
                ++seen[{c.r, c.g, c.b}];
            }
    const auto most = std::max_element(seen.begin(), seen.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const e2e::Rgb skin{std::get<0>(most->first), std::get<1>(most->first), std::get<2>(most->first)};
    EXPECT_NE(skin, (e2e::Rgb{0, 0, 0})) << "the label row is black: the skin is not drawn under the labels";

    const auto& buttons = platform::layout::kButtons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        SCOPED_TRACE(std::string(b.caption, b.caption + wcslen(b.caption)));
        const e2e::Rgb ink = FromLayout(b.colour);
        const int left = Px(b.box.left), right = left + Px(b.box.width);
        // A caption may run on until the next label's box begins.
        const int reach = i + 1 < buttons.size() ? Px(buttons[i + 1].box.left) : shot.width();
        int first = -1, last = -1, foreign = 0;
        for (int x = left; x < reach; ++x)
            for (int y = row_top; y < row_bottom; ++y) {
                if (frame.count({x, y})) continue;
                const e2e::Rgb c = shot.At(x, y);
                if (c == ink) {
                    if (first < 0) first = x;
                    last = x;
                } else if (x < right && !SkinOrInk(c, skin, ink)) {
                    ++foreign;
                }
            }
        const SIZE text = CaptionExtent(b.caption);
        ASSERT_GE(first, 0) << "the caption does not show";
        // The text ends where its measured width says, give or take a last
        // column under a frame line.
        EXPECT_NEAR(last, left + text.cx - 1, 2) << "the caption is cut or misplaced";
        EXPECT_EQ(foreign, 0) << "pixels under the label are neither skin nor caption";
    }
}

TEST_F(RealInput, TheWindowShowsSkinFrameAndWholeCaptionsBeforeAndAfterEachLabelIsClicked) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", songs.path()}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    e2e::PumpFor(500);
    CheckLook(e2e::Screenshot::Take(ScreenRect(app.window())), "after start-up");

    struct Click {
        int id;
        const char* name;
    };
    for (const Click c : {Click{platform::kIdPlayButton, "PLAY"}, Click{platform::kIdStopButton, "STOP"},
                          Click{platform::kIdRandom, "RANDOM"}, Click{platform::kIdMenuButton, "MENU"}}) {
        ClickControl(app, c.id);
        if (c.id == platform::kIdMenuButton) {
            ASSERT_TRUE(WaitFor([] { return VisiblePopup() != nullptr; }));
            e2e::PressKeys({"Escape"});
            ASSERT_TRUE(WaitFor([] { return VisiblePopup() == nullptr; }));
        }
        // Paint it all again, as after being covered, before looking.
        RedrawWindow(app.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        e2e::PumpFor(400);
        CheckLook(e2e::Screenshot::Take(ScreenRect(app.window())), std::string("after clicking ") + c.name);
    }
}

// --- Every label and every popup item by real input -------------------------

const std::string kLead = "< font . color=#000001> <b>< font . color=#000099>";

TEST_F(RealInput, LabelsAndListRespondToRealClicks) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", songs.path()}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    // A click on the first entry makes it current.
    const RECT list = ScreenRect(app.control(platform::kIdMp3List));
    e2e::ClickAt(list.left + 30, list.top + 8);
    e2e::PumpFor(200);
    EXPECT_EQ(SendMessageW(app.control(platform::kIdMp3List), LB_GETCURSEL, 0, 0), 0);

    ClickControl(app, platform::kIdPlayButton);
    ASSERT_TRUE(host.WaitForLines(1, 2));
    ClickControl(app, platform::kIdStopButton);
    ASSERT_TRUE(host.WaitForLines(1, 3));
    ClickControl(app, platform::kIdRandom);  // two entries: always the second
    ASSERT_TRUE(host.WaitForLines(1, 4));
    ClickControl(app, platform::kIdStopButton);
    ASSERT_TRUE(host.WaitForLines(1, 5));
    const auto lines = host.ReceivedLines(1);
    EXPECT_TRUE(EndsWith(lines[1], kLead + "play'n:</b>< font . color=#000001> a.mp3")) << lines[1];
    EXPECT_TRUE(EndsWith(lines[2], kLead + "stop'd:</b>< font . color=#000001> a.mp3")) << lines[2];
    EXPECT_TRUE(EndsWith(lines[3], kLead + "rand\xF8m:</b>< font . color=#000001> b.mp3")) << lines[3];
    EXPECT_TRUE(EndsWith(lines[4], kLead + "stop'd:</b>< font . color=#000001> b.mp3")) << lines[4];
}

TEST_F(RealInput, EveryPopupItemIsReachedThroughTheRealMenu) {
    StandinHost host;
    e2e::WriteSettingsFile({{"Directory", songs.path()}, {"Handle", "Zed"}});
    e2e::ZandorApp app;
    ASSERT_TRUE(host.WaitForLines(1, 1));
    size_t n = 1;
    auto next_line = [&]() -> std::string {
        EXPECT_TRUE(host.WaitForLines(1, ++n)) << "line " << n;
        const auto lines = host.ReceivedLines(1);
        return lines.size() >= n ? lines[n - 1] : std::string();
    };

    ChooseByKeys(app, kAdvertise);
    EXPECT_NE(next_line().find("<b>adv</b>"), std::string::npos);

    // The chosen item runs once the popup has closed; its last write says
    // it is done.
    ChooseByKeys(app, kRepeatSong);
    EXPECT_EQ(WaitForSetting("Repeat Mode", "on"), "on");
    EXPECT_TRUE(app.IsChecked(platform::kIdRepeatMp3s));
    ChooseByKeys(app, kRandomPlay);
    EXPECT_EQ(WaitForSetting("Random Mode", "on"), "on");
    EXPECT_EQ(e2e::StoredSetting("Repeat Mode"), "off");

    ChooseByKeys(app, kEditDirectory);
    HWND box = e2e::WaitForDialog(L"Input Directory");
    ASSERT_NE(box, nullptr);
    // The field starts wholly selected: typing replaces it.
    std::string out;
    ASSERT_TRUE(e2e::RunUnixCommand("xdotool type --delay 20 " + std::string("'") + kMedia + "'", &out)) << out;
    e2e::PressKeys({"Return"});
    ASSERT_TRUE(WaitFor([] { return FindWindowW(L"#32770", L"Input Directory") == nullptr; }));
    e2e::PumpFor(300);
    EXPECT_EQ(WaitForSetting("Directory", kMedia), kMedia);

    ChooseByKeys(app, kEditHandle);
    ASSERT_NE(e2e::WaitForDialog(L"Edit Handle"), nullptr);
    ASSERT_TRUE(e2e::RunUnixCommand("xdotool type --delay 20 'Real Hands'", &out)) << out;
    e2e::PressKeys({"Return"});
    EXPECT_TRUE(EndsWith(next_line(), "<b>handle changed to:</b>< font . color=#000099> Real Hands"));
    EXPECT_EQ(WaitForSetting("Handle", "Real Hands"), "Real Hands");

    SendMessageW(app.window(), app::kMsgTestIdlerInterval, 600000, 0);  // no tick in this test
    ChooseByKeys(app, kIdlerEnabled);
    EXPECT_TRUE(EndsWith(next_line(), "is going <b>idle...</b>"));
    EXPECT_TRUE(app.IsChecked(platform::kIdIdlerOn));
    ChooseByKeys(app, kIdlerDisabled);
    EXPECT_TRUE(EndsWith(next_line(), "is <b>back...</b>"));
    EXPECT_TRUE(app.IsChecked(platform::kIdIdlerOff));

    ChooseByKeys(app, kMin);
    EXPECT_TRUE(EndsWith(next_line(), "> minimized"));
    EXPECT_TRUE(IsIconic(app.window()));
    ShowWindow(app.window(), SW_RESTORE);
    e2e::PumpFor(300);

    ChooseByKeys(app, kExit);
    EXPECT_NE(next_line().find("disengaged ["), std::string::npos);
    EXPECT_TRUE(app.WaitForExit());
}

}  // namespace
