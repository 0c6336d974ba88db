// The application's handlers, checked as the sequence of effects they cause.
#include <gtest/gtest.h>

#include "app/pick_random.h"
#include "app/window_handlers.h"
#include "fake_world.h"

namespace {

using platform::CheckItem;
using platform::Command;
using platform::HiddenLabel;
using app_test::Log;

// GoogleTest builds a new fixture for each test, so no state carries over. Members are initialised
// in the order they are declared: the log comes first because the fakes bind to it, and the
// handlers come last because they are given the fakes.
struct World : ::testing::Test {
    Log log;
    app_test::FakeWindow window{log};
    app_test::FakeChat chat{log};
    app_test::FakePlayer player{log};
    app_test::FakeSettings settings{log};
    app_test::HighRandom random;
    // The path at the end is the directory the handlers fall back to when no stored one can be
    // used.
    app::WindowHandlers handlers{window, chat, player, settings, random, L"C:\\Music"};

    // The directories hold zero, three, two and one files, which are the counts at which random
    // choice behaves differently. The last is a drive root, whose path already ends in a
    // backslash.
    World() {
        window.dirs[L"C:\\Music"] = {};
        window.dirs[L"D:\\songs"] = {L"a.mp3", L"b.mp3", L"c.mp3"};
        window.dirs[L"D:\\two"] = {L"first.mp3", L"second.mp3"};
        window.dirs[L"D:\\one"] = {L"only.mp3"};
        window.dirs[L"E:\\"] = {L"root.mp3"};
    }
    // Reads the window as it is at the time of the call. Expected lines are therefore built from
    // the state after the handler has run, and a handler that changes the selection or handle has
    // to do so before it posts.
    app::AnnouncementValues Values() const {
        return {window.Caption(HiddenLabel::bullet), window.Caption(HiddenLabel::handle), window.ListCount(), window.ListFileName()};
    }
    // Builds the expected log entry with the application's own line function. This checks which
    // line was posted, when and with what values, but not its wording.
    std::wstring Post(std::wstring (*line)(const app::AnnouncementValues&)) const { return L"post " + line(Values()); }
    // The index is assigned after the directory because SetListDirectory resets it to -1. The
    // directory must be one the constructor added, as a refusal is ignored here. Clearing the log
    // leaves only what the test itself causes.
    void Use(const std::wstring& dir, int index) {
        window.SetListDirectory(dir);
        window.index = index;
        log.clear();
    }
};

TEST_F(World, FirstStartWithoutSettings) {
    handlers.OnLoad();
    EXPECT_EQ(window.Caption(HiddenLabel::handle), L"new user");
    // The captions are overwritten with what the store returns, so the "off" that the fake window
    // starts with does not survive loading.
    EXPECT_EQ(window.Caption(HiddenLabel::repeatmode), L"");
    EXPECT_EQ(window.Caption(HiddenLabel::randommode), L"");
    EXPECT_FALSE(window.IsChecked(CheckItem::repeatmp3s));
    EXPECT_FALSE(window.IsChecked(CheckItem::randommp3s));
    EXPECT_TRUE(window.IsChecked(CheckItem::idleroff));
    EXPECT_FALSE(window.idler);
    EXPECT_EQ(window.dir, L"C:\\Music");
    // Region, then topmost, then the engaged line; nothing is written.
    EXPECT_EQ(log, (Log{L"region", L"topmost", Post(app::EngagedLine)}));
    // A literal piece of the line is checked here, because the comparison above uses the same line
    // function on both sides and would accept any wording.
    EXPECT_NE(log.back().find(L"[< font . color=#000099><b>new user</b>"), std::wstring::npos);
}

TEST_F(World, StartRestoresStoredSettings) {
    settings.values = {{L"Handle", L" Zed"}, {L"Directory", L"D:\\songs"}, {L"Repeat Mode", L"on"}, {L"Random Mode", L"on"}};
    handlers.OnLoad();
    EXPECT_EQ(window.Caption(HiddenLabel::handle), L" Zed");
    EXPECT_EQ(window.dir, L"D:\\songs");
    EXPECT_TRUE(window.IsChecked(CheckItem::repeatmp3s));
    EXPECT_TRUE(window.IsChecked(CheckItem::randommp3s));
    // Three is the number of files in the restored directory, so the directory has to be set
    // before the engaged line is posted.
    EXPECT_NE(log.back().find(L"<b>3</b>"), std::wstring::npos);
}

TEST_F(World, ModeDifferingOnlyInCaseStaysOff) {
    settings.values = {{L"Repeat Mode", L"ON"}, {L"Random Mode", L"On"}};
    handlers.OnLoad();
    EXPECT_EQ(window.Caption(HiddenLabel::repeatmode), L"ON");
    EXPECT_EQ(window.Caption(HiddenLabel::randommode), L"On");
    // The caption shows the stored text as it is, while the check mark needs exactly "on".
    EXPECT_FALSE(window.IsChecked(CheckItem::repeatmp3s));
    EXPECT_FALSE(window.IsChecked(CheckItem::randommp3s));
}

TEST_F(World, VanishedDirectoryFallsBackWithoutWriting) {
    settings.values = {{L"Directory", L"Z:\\gone"}};
    handlers.OnLoad();
    EXPECT_EQ(window.dir, L"C:\\Music");
    // The stored path stays in place, so the fallback holds for this run without replacing the
    // user's choice.
    EXPECT_EQ(settings.values.at(L"Directory"), L"Z:\\gone");
}

TEST_F(World, MinimizeThenAnnounceAndUnloadAnnouncesOnce) {
    handlers.OnCommand(Command::Minimize);
    handlers.OnUnload();
    handlers.OnUnload();
    // The second unload adds nothing. In the first, the disengaged line goes out before the player
    // is closed.
    EXPECT_EQ(log, (Log{L"minimize", Post(app::MinimizedLine), Post(app::DisengagedLine), L"close player"}));
}

TEST_F(World, ExitClosesTheWindowWhichUnloads) {
    handlers.OnCommand(Command::Exit);
    // Exit only asks the window to close. The disengaged line and the closing of the player belong
    // to OnUnload, which the fake window does not call.
    EXPECT_EQ(log, (Log{L"close window"}));
}

// An end of file, a tick or a click still queued when the window unloads
// finds the player gone and posts nothing after the disengaged line.
TEST_F(World, NothingPostsOrPlaysAfterTheUnload) {
    // A current file, repeat mode and a playing player give the handlers something to act on, so
    // an empty log cannot be explained by a missing file.
    Use(L"D:\\songs", 0);
    window.checks[CheckItem::repeatmp3s] = true;
    player.state = platform::PlayState::playing;
    handlers.OnUnload();
    log.clear();
    handlers.OnEndOfFile();
    handlers.OnIdlerTick();
    handlers.OnPlay();
    handlers.OnStop();
    handlers.OnRandom();
    for (Command c : {Command::Advertise, Command::ToggleRepeat, Command::EnableIdler, Command::Minimize})
        handlers.OnCommand(c);
    // The message is evaluated only when the check fails, and then the log has a first entry.
    EXPECT_TRUE(log.empty()) << log.front();
}

// The unload can run inside a post that waits on the host; the handler that
// was posting then opens nothing.
TEST_F(World, AnUnloadDuringAPostStopsTheHandlerThatPosted) {
    // Calls back into the handlers from inside Post, on the playing line only. The line posted by
    // the unload comes through here as well and must not start another one.
    struct UnloadingChat : app::Chat {
        app::WindowHandlers* handlers = nullptr;
        Log* log = nullptr;
        void Post(const std::wstring& line) override {
            log->push_back(L"post");
            if (handlers && line.find(L"play'n") != std::wstring::npos) handlers->OnUnload();
        }
    } nested;
    nested.log = &log;
    app::WindowHandlers h{window, nested, player, settings, random};
    // Set after construction because the handlers need the chat first; until then the null pointer
    // keeps Post from calling back.
    nested.handlers = &h;
    Use(L"D:\\songs", 0);
    h.OnPlay();
    // The first post is the playing line and the second is the disengaged line sent from within
    // it. OnPlay then resumes and must not add an "open".
    EXPECT_EQ(log, (Log{L"post", L"post", L"close player"}));
}

TEST_F(World, PlayAndStopAnnounceBeforeThePlayer) {
    Use(L"D:\\songs", 1);
    handlers.OnPlay();
    handlers.OnStop();
    // Both lines are built with index 1 still selected, so stopping must not clear the current
    // file.
    EXPECT_EQ(log, (Log{Post(app::PlayingLine), L"open D:\\songs\\b.mp3", Post(app::StoppedLine), L"stop"}));
}

TEST_F(World, PlayAndStopWithoutCurrentFileDoNothing) {
    Use(L"D:\\songs", -1);
    handlers.OnPlay();
    handlers.OnStop();
    // Without a current file, OnStop does not even pass a stop to the player.
    EXPECT_TRUE(log.empty());
}

TEST_F(World, RootDirectoryGivesDoubledBackslash) {
    Use(L"E:\\", 0);
    handlers.OnPlay();
    // The path is directory, backslash and name joined without looking at how the directory ends:
    // "E:\" gives two backslashes before root.mp3.
    EXPECT_EQ(log.back(), L"open E:\\\\root.mp3");
}

TEST_F(World, RandomWhileStoppedAnnouncesThenOpens) {
    Use(L"D:\\songs", -1);
    handlers.OnRandom();
    // The bound is the file count less one. With three files the handler asks for 2, gets 2 back
    // and uses it directly as the zero-based index of c.mp3.
    EXPECT_EQ(random.asked, (std::vector<int>{2}));
    EXPECT_EQ(window.index, 2);
    EXPECT_EQ(log, (Log{Post(app::RandomLine), L"open D:\\songs\\c.mp3"}));
}

TEST_F(World, RandomWhilePlayingStopsOpensThenAnnounces) {
    Use(L"D:\\songs", 0);
    player.state = platform::PlayState::playing;
    handlers.OnRandom();
    // With a player already running the line comes last, the reverse of the order used from the
    // stopped state.
    EXPECT_EQ(log, (Log{L"stop", L"open D:\\songs\\c.mp3", Post(app::RandomLine)}));
}

// Two files give a bound of 1, and a draw from 1 to 1 can only be 1, so the first file is never
// chosen. The first round starts from a stopped player and the later ones from a playing one, so
// both paths are covered.
TEST_F(World, RandomWithTwoFilesAlwaysPicksTheSecond) {
    Use(L"D:\\two", 0);
    app::ClockRandom clock;
    app::WindowHandlers real{window, chat, player, settings, clock};
    for (int i = 0; i < 50; ++i) {
        real.OnRandom();
        ASSERT_EQ(window.index, 1);
    }
}

TEST_F(World, RandomWithFewerThanTwoFiles) {
    Use(L"D:\\one", -1);
    handlers.OnRandom();
    EXPECT_EQ(window.index, 0);
    EXPECT_EQ(log, (Log{Post(app::RandomLine), L"open D:\\one\\only.mp3"}));
    Use(L"C:\\Music", -1);
    handlers.OnRandom();
    // The player still counts as playing from the file opened above, yet an empty directory causes
    // no stop either.
    EXPECT_TRUE(log.empty());
}

TEST_F(World, EndOfFileInEachMode) {
    Use(L"D:\\songs", 0);
    handlers.OnEndOfFile();  // neither mode: nothing
    EXPECT_TRUE(log.empty());

    window.checks[CheckItem::repeatmp3s] = true;
    window.checks[CheckItem::randommp3s] = true;  // both: repeat wins
    handlers.OnEndOfFile();
    EXPECT_EQ(log, (Log{Post(app::RepeatLine), L"open D:\\songs\\a.mp3"}));

    log.clear();
    window.checks[CheckItem::repeatmp3s] = false;
    handlers.OnEndOfFile();
    EXPECT_EQ(window.index, 2);
    // This is a third order: the line is posted first and then the player is stopped, unlike
    // OnRandom in either player state.
    EXPECT_EQ(log, (Log{Post(app::RandomLine), L"stop", L"open D:\\songs\\c.mp3"}));
}

TEST_F(World, EndOfFileWithoutCurrentFile) {
    Use(L"D:\\songs", -1);
    window.checks[CheckItem::repeatmp3s] = true;
    handlers.OnEndOfFile();
    // Repeat needs a current file to open again. Random mode chooses its own, so below it works
    // from index -1.
    EXPECT_TRUE(log.empty());
    window.checks[CheckItem::repeatmp3s] = false;
    window.checks[CheckItem::randommp3s] = true;
    handlers.OnEndOfFile();
    EXPECT_EQ(log.back(), L"open D:\\songs\\c.mp3");
}

TEST_F(World, ToggleWritesInOrder) {
    handlers.OnCommand(Command::ToggleRandom);  // on: repeat's off first, then random's on
    handlers.OnCommand(Command::ToggleRepeat);  // on: random's off, then repeat's on
    handlers.OnCommand(Command::ToggleRepeat);  // off: repeat's off only
    // Turning one mode on writes the other's "off" first, even if it was off already, so the store
    // never holds both as "on" during this sequence.
    EXPECT_EQ(log, (Log{L"write Repeat Mode=off", L"write Random Mode=on", L"write Random Mode=off",
                        L"write Repeat Mode=on", L"write Repeat Mode=off"}));
    EXPECT_FALSE(window.IsChecked(CheckItem::repeatmp3s));
    EXPECT_FALSE(window.IsChecked(CheckItem::randommp3s));
    EXPECT_EQ(window.Caption(HiddenLabel::repeatmode), L"off");
    EXPECT_EQ(window.Caption(HiddenLabel::randommode), L"off");
}

TEST_F(World, EditDirectory) {
    Use(L"D:\\songs", 0);
    window.answers = {L"", L"Q:\\nowhere", L"D:\\two"};
    handlers.OnCommand(Command::EditDirectory);  // cancel
    handlers.OnCommand(Command::EditDirectory);  // unreadable: told, nothing changes
    EXPECT_EQ(window.dir, L"D:\\songs");
    handlers.OnCommand(Command::EditDirectory);
    EXPECT_EQ(window.dir, L"D:\\two");
    // All three prompts offer D:\songs, since neither the cancel nor the refused path changed it.
    // The setting is written only once the window has accepted the directory.
    EXPECT_EQ(log, (Log{L"ask Input Directory|MP3 Directory:|D:\\songs", L"ask Input Directory|MP3 Directory:|D:\\songs",
                        L"tell", L"ask Input Directory|MP3 Directory:|D:\\songs", L"write Directory=D:\\two"}));
}

TEST_F(World, EditHandleKeepsBlanksAndCancelDoesNothing) {
    window.answers = {L"", L"  Spaced Out"};
    handlers.OnCommand(Command::EditHandle);
    EXPECT_EQ(window.Caption(HiddenLabel::handle), L"m\u00EDf");
    handlers.OnCommand(Command::EditHandle);
    EXPECT_EQ(window.Caption(HiddenLabel::handle), L"  Spaced Out");
    // The empty answer counts as a cancel and leaves just the prompt in the log. A real change is
    // posted before it is written, and its leading blanks reach the store.
    EXPECT_EQ(log, (Log{L"ask Edit Handle|Enter handle:|m\u00EDf", L"ask Edit Handle|Enter handle:|m\u00EDf",
                        Post(app::HandleChangedLine), L"write Handle=  Spaced Out"}));
}

TEST_F(World, IdlerLinesAndAdvertisement) {
    Use(L"D:\\songs", -1);
    handlers.OnCommand(Command::DisableIdler);  // already off: still posts back
    handlers.OnCommand(Command::EnableIdler);
    handlers.OnIdlerTick();
    handlers.OnIdlerTick();
    handlers.OnCommand(Command::Advertise);
    // The window's idler is switched before the matching line is posted, and each tick posts one
    // line.
    EXPECT_EQ(log, (Log{L"idler off", Post(app::BackLine), L"idler on", Post(app::GoingIdleLine), Post(app::IdleLine),
                        Post(app::IdleLine), Post(app::AdvertisementLine)}));
    EXPECT_TRUE(window.IsChecked(CheckItem::idleron));
    EXPECT_FALSE(window.IsChecked(CheckItem::idleroff));
}

TEST(PickRandom, FollowsFloorOfScaledDraw) {
    struct Row { int n; float r; int want; };
    // The rows fit floor(n * r + 1): 5 with 0.99 gives floor(5.95) = 5, and -1 with 0.5 gives
    // floor(0.5) = 0. For a draw from 0 up to but not including 1, a positive n gives 1 to n; zero
    // and negative bounds are computed the same way, not refused.
    const Row rows[] = {{1, 0.0f, 1}, {1, 0.999f, 1}, {5, 0.0f, 1}, {5, 0.99f, 5}, {0, 0.5f, 1}, {-1, 0.5f, 0}, {-1, 0.0f, 1}};
    for (const auto& r : rows) EXPECT_EQ(app::PickFromDraw(r.n, r.r), r.want) << r.n << " " << r.r;
    // These draws are not fixed, so only their range can be checked.
    for (int i = 0; i < 200; ++i) {
        const int k = app::PickRandom(4);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 4);
    }
}

}  // namespace
