// The application's handlers, checked as the sequence of effects they cause.
#include <gtest/gtest.h>

#include "app/pick_random.h"
#include "app/zandor.h"
#include "fake_world.h"

namespace {

using app::Label;
using app::MenuCheck;
using app_test::Log;

// Each test gets its own fixture. The log stands first because the fakes are built on it, and the
// object under test stands last because it is constructed from the fakes.
struct World : ::testing::Test {
    Log log;
    app_test::FakeView view{log};
    app_test::FakeChat chat{log};
    app_test::FakePlayer player{log};
    app_test::FakeSettings settings{log};
    app_test::HighRandom random;
    app::Zandor z{view, chat, player, settings, random, L"C:\\Music"};

    World() {
        view.dirs[L"C:\\Music"] = {};
        view.dirs[L"D:\\songs"] = {L"a.mp3", L"b.mp3", L"c.mp3"};
        view.dirs[L"D:\\two"] = {L"first.mp3", L"second.mp3"};
        view.dirs[L"D:\\one"] = {L"only.mp3"};
        view.dirs[L"E:\\"] = {L"root.mp3"};
    }
    // Taken from the view at the moment of the call, so an expected line reflects the state the
    // handler left behind.
    app::AnnouncementValues Values() const {
        return {view.Caption(Label::ascii), view.Caption(Label::handle), view.ListCount(), view.ListFileName()};
    }
    // Accepts any of the application's line functions and adds the prefix that the fake chat
    // writes, so that the result can be compared with a log entry.
    std::wstring Post(std::wstring (*line)(const app::AnnouncementValues&)) const { return L"post " + line(Values()); }
    // Order matters: choosing a directory resets the index, so the index is set afterwards, and
    // the log is cleared last.
    void Use(const std::wstring& dir, int index) {
        view.SetListDirectory(dir);
        view.index = index;
        log.clear();
    }
};

TEST_F(World, FirstStartWithoutSettings) {
    z.Load();
    EXPECT_EQ(view.Caption(Label::handle), L"new user");
    // Loading replaces the mode captions with what the store returns for them, and only the exact
    // text "on" sets a check.
    EXPECT_EQ(view.Caption(Label::repeatmode), L"");
    EXPECT_EQ(view.Caption(Label::randommode), L"");
    EXPECT_FALSE(view.IsChecked(MenuCheck::repeatmp3s));
    EXPECT_FALSE(view.IsChecked(MenuCheck::randommp3s));
    EXPECT_TRUE(view.IsChecked(MenuCheck::idleroff));
    EXPECT_FALSE(view.idler);
    EXPECT_EQ(view.dir, L"C:\\Music");
    // Region, then topmost, then the engaged line; nothing is written.
    EXPECT_EQ(log, (Log{L"region", L"topmost", Post(app::EngagedLine)}));
    // Compares against literal markup, which the check above cannot do because it builds its
    // expectation with the same function that is being tested.
    EXPECT_NE(log.back().find(L"[< font . color=#000099><b>new user</b>"), std::wstring::npos);
}

TEST_F(World, StartRestoresStoredSettings) {
    settings.values = {{L"Handle", L" Zed"}, {L"Directory", L"D:\\songs"}, {L"Repeat Mode", L"on"}, {L"Random Mode", L"on"}};
    z.Load();
    EXPECT_EQ(view.Caption(Label::handle), L" Zed");
    EXPECT_EQ(view.dir, L"D:\\songs");
    EXPECT_TRUE(view.IsChecked(MenuCheck::repeatmp3s));
    EXPECT_TRUE(view.IsChecked(MenuCheck::randommp3s));
    // The count comes from D:\songs, which shows that the stored directory is in place before the
    // line is posted.
    EXPECT_NE(log.back().find(L"<b>3</b>"), std::wstring::npos);
}

TEST_F(World, ModeDifferingOnlyInCaseStaysOff) {
    settings.values = {{L"Repeat Mode", L"ON"}, {L"Random Mode", L"On"}};
    z.Load();
    // Captions keep the stored spelling, although neither "ON" nor "On" turns its mode on.
    EXPECT_EQ(view.Caption(Label::repeatmode), L"ON");
    EXPECT_EQ(view.Caption(Label::randommode), L"On");
    EXPECT_FALSE(view.IsChecked(MenuCheck::repeatmp3s));
    EXPECT_FALSE(view.IsChecked(MenuCheck::randommp3s));
}

TEST_F(World, VanishedDirectoryFallsBackWithoutWriting) {
    settings.values = {{L"Directory", L"Z:\\gone"}};
    z.Load();
    EXPECT_EQ(view.dir, L"C:\\Music");
    // Falling back changes only the view; the store keeps the path that could not be read.
    EXPECT_EQ(settings.values.at(L"Directory"), L"Z:\\gone");
}

TEST_F(World, MinimizeThenAnnounceAndUnloadAnnouncesOnce) {
    z.Minimize();
    z.Unload();
    // The window is minimized before the line about it is posted, and unloading adds a single line
    // after that.
    EXPECT_EQ(log, (Log{L"minimize", Post(app::MinimizedLine), Post(app::DisengagedLine)}));
}

TEST_F(World, PlayAndStopAnnounceBeforeThePlayer) {
    Use(L"D:\\songs", 1);
    z.Play();
    z.Stop();
    // Index 1 is b.mp3. It stays selected after stopping, so both expected lines are built from
    // the same file.
    EXPECT_EQ(log, (Log{Post(app::PlayingLine), L"open D:\\songs\\b.mp3", Post(app::StoppedLine), L"stop"}));
}

TEST_F(World, PlayAndStopWithoutCurrentFileDoNothing) {
    Use(L"D:\\songs", -1);
    z.Play();
    z.Stop();
    // Stopping also depends on a current file: with index -1 the player receives nothing.
    EXPECT_TRUE(log.empty());
}

TEST_F(World, RootDirectoryGivesDoubledBackslash) {
    Use(L"E:\\", 0);
    z.Play();
    // A backslash is added whatever the directory ends with, so the one in "E:\" is followed by
    // another.
    EXPECT_EQ(log.back(), L"open E:\\\\root.mp3");
}

TEST_F(World, RandomWhileStoppedAnnouncesThenOpens) {
    Use(L"D:\\songs", -1);
    z.Random();
    // Three files lead to a bound of 2, and the fake source returns its bound, which selects c.mp3
    // at index 2.
    EXPECT_EQ(random.asked, (std::vector<int>{2}));
    EXPECT_EQ(view.index, 2);
    EXPECT_EQ(log, (Log{Post(app::RandomLine), L"open D:\\songs\\c.mp3"}));
}

TEST_F(World, RandomWhilePlayingStopsOpensThenAnnounces) {
    Use(L"D:\\songs", 0);
    player.state = 2;
    z.Random();
    // Here the line follows the open, while from a stopped player it comes before it.
    EXPECT_EQ(log, (Log{L"stop", L"open D:\\songs\\c.mp3", Post(app::RandomLine)}));
}

TEST_F(World, RandomWithTwoFilesAlwaysPicksTheSecond) {
    Use(L"D:\\two", 0);
    app::ClockRandom clock;
    app::Zandor real{view, chat, player, settings, clock};
    // With two files the bound is 1, and the real source draws from 1 up to the bound. Fifty
    // rounds therefore end at index 1, although the source itself is not fixed.
    for (int i = 0; i < 50; ++i) {
        real.Random();
        ASSERT_EQ(view.index, 1);
    }
}

TEST_F(World, RandomWithFewerThanTwoFiles) {
    Use(L"D:\\one", -1);
    z.Random();
    // A single file is still selected and opened, at index 0; the empty directory below leads to
    // no post and no player call.
    EXPECT_EQ(view.index, 0);
    EXPECT_EQ(log, (Log{Post(app::RandomLine), L"open D:\\one\\only.mp3"}));
    Use(L"C:\\Music", -1);
    z.Random();
    EXPECT_TRUE(log.empty());
}

TEST_F(World, EndOfFileInEachMode) {
    Use(L"D:\\songs", 0);
    z.EndOfFile();  // neither mode: nothing
    EXPECT_TRUE(log.empty());

    view.checks[MenuCheck::repeatmp3s] = true;
    view.checks[MenuCheck::randommp3s] = true;  // both: repeat wins
    z.EndOfFile();
    EXPECT_EQ(log, (Log{Post(app::RepeatLine), L"open D:\\songs\\a.mp3"}));

    log.clear();
    view.checks[MenuCheck::repeatmp3s] = false;
    z.EndOfFile();
    EXPECT_EQ(view.index, 2);
    // At the end of a file, random mode posts, stops and then opens, an order that neither case of
    // Random uses.
    EXPECT_EQ(log, (Log{Post(app::RandomLine), L"stop", L"open D:\\songs\\c.mp3"}));
}

TEST_F(World, EndOfFileWithoutCurrentFile) {
    Use(L"D:\\songs", -1);
    view.checks[MenuCheck::repeatmp3s] = true;
    z.EndOfFile();
    // With no current file there is nothing to repeat. Random mode does not need one and goes on
    // to pick c.mp3.
    EXPECT_TRUE(log.empty());
    view.checks[MenuCheck::repeatmp3s] = false;
    view.checks[MenuCheck::randommp3s] = true;
    z.EndOfFile();
    EXPECT_EQ(log.back(), L"open D:\\songs\\c.mp3");
}

TEST_F(World, ToggleWritesInOrder) {
    z.ToggleRandom();  // on: repeat's off first, then random's on
    z.ToggleRepeat();  // on: random's off, then repeat's on
    z.ToggleRepeat();  // off: repeat's off only
    // Five writes come from three toggles: turning a mode on writes two settings, the other mode's
    // "off" before its own "on", and turning it off writes one.
    EXPECT_EQ(log, (Log{L"write Repeat Mode=off", L"write Random Mode=on", L"write Random Mode=off",
                        L"write Repeat Mode=on", L"write Repeat Mode=off"}));
    EXPECT_FALSE(view.IsChecked(MenuCheck::repeatmp3s));
    EXPECT_FALSE(view.IsChecked(MenuCheck::randommp3s));
    EXPECT_EQ(view.Caption(Label::repeatmode), L"off");
    EXPECT_EQ(view.Caption(Label::randommode), L"off");
}

TEST_F(World, EditDirectory) {
    Use(L"D:\\songs", 0);
    view.answers = {L"", L"Q:\\nowhere", L"D:\\two"};
    z.EditDirectory();  // cancel
    z.EditDirectory();  // unreadable: told, nothing changes
    EXPECT_EQ(view.dir, L"D:\\songs");
    z.EditDirectory();
    EXPECT_EQ(view.dir, L"D:\\two");
    // The default offered stays D:\songs through the cancel and the refusal. Only the accepted
    // path is written, after the view has taken it.
    EXPECT_EQ(log, (Log{L"ask Input Directory|MP3 Directory:|D:\\songs", L"ask Input Directory|MP3 Directory:|D:\\songs",
                        L"tell", L"ask Input Directory|MP3 Directory:|D:\\songs", L"write Directory=D:\\two"}));
}

TEST_F(World, EditHandleKeepsBlanksAndCancelDoesNothing) {
    view.answers = {L"", L"  Spaced Out"};
    z.EditHandle();
    EXPECT_EQ(view.Caption(Label::handle), L"m\u00EDf");
    z.EditHandle();
    EXPECT_EQ(view.Caption(Label::handle), L"  Spaced Out");
    // The second prompt still offers the old handle because the cancel changed nothing. The new
    // one is posted before it is stored, blanks included.
    EXPECT_EQ(log, (Log{L"ask Edit Handle|Enter handle:|m\u00EDf", L"ask Edit Handle|Enter handle:|m\u00EDf",
                        Post(app::HandleChangedLine), L"write Handle=  Spaced Out"}));
}

TEST_F(World, IdlerLinesAndAdvertisement) {
    Use(L"D:\\songs", -1);
    z.IdlerOff();  // already off: still posts back
    z.IdlerOn();
    z.IdlerTick();
    z.IdlerTick();
    z.Advertise();
    // Switching the idler comes before the line about it in both directions. The ticks add one
    // line each and do not switch it again.
    EXPECT_EQ(log, (Log{L"idler off", Post(app::BackLine), L"idler on", Post(app::GoingIdleLine), Post(app::IdleLine),
                        Post(app::IdleLine), Post(app::AdvertisementLine)}));
    EXPECT_TRUE(view.IsChecked(MenuCheck::idleron));
    EXPECT_FALSE(view.IsChecked(MenuCheck::idleroff));
}

TEST(PickRandom, FollowsFloorOfScaledDraw) {
    struct Row { int n; float r; int want; };
    // Each row agrees with floor(n * r + 1). For example, 1 with 0.999 gives floor(1.999) = 1,
    // while -1 with 0.0 gives 1 because the product is zero.
    const Row rows[] = {{1, 0.0f, 1}, {1, 0.999f, 1}, {5, 0.0f, 1}, {5, 0.99f, 5}, {0, 0.5f, 1}, {-1, 0.5f, 0}, {-1, 0.0f, 1}};
    for (const auto& r : rows) EXPECT_EQ(app::PickFromDraw(r.n, r.r), r.want) << r.n << " " << r.r;
    for (int i = 0; i < 200; ++i) {
        const int k = app::PickRandom(4);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 4);
    }
}

}  // namespace
