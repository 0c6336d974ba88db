// Every announcement against its full text, written out here by hand from the
// catalogue so a slip in a shared fragment shows up in each line it touches.
#include <gtest/gtest.h>

#include "app/announcements.h"

namespace {

// Every expected text below starts with this: the font face, the colour #000099 and the bullet.
const std::wstring kLead = L"< font . face=\"tahoma\">< font . color=#000099>\u2022";
// Shared by the minimized, idle and back lines. It ends by switching to colour #000099, so the
// bullet that follows it is in that colour. The advertisement cannot use it, because there "[by"
// comes straight after the name with no colour tag between.
const std::wstring kName =
    L"< font . color=#000001> <b>z< font . color=#000099>\u00E5< font . color=#000001>Ndor</b> < font . color=#000099>";

// One announcement: a label for failures, the function that builds the line and the exact text it
// must return. The function pointer lets a single loop call each builder with the same values.
struct Case {
    const char* name;
    std::wstring (*build)(const app::AnnouncementValues&);
    std::wstring expected;
};

TEST(Announcements, EveryLineMatchesTheCatalogue) {
    // The second value carries its own italic tags and the expected texts hold them unchanged, so
    // a builder that escaped or stripped markup would fail here.
    app::AnnouncementValues v{L"\u2022", L"<i>mif</i>", 12, L"song one.mp3"};
    const Case cases[] = {
        {"engaged", app::EngagedLine,
         kLead + L"< font . color=#000001> <b>z< font . color=#000099>\u00E5< font . color=#000001>Ndor</b> "
                 L"< font . color=#000099>\u2022 < font . color=#000001>engaged [< font . color=#000099><b><i>mif</i>"
                 L"</b>< font . color=#000001>] <b>mp3s</b> [< font . color=#000099><b>12</b>< font . color=#000001>]"},
        {"disengaged", app::DisengagedLine,
         kLead + L"< font . color=#000001> <b>z< font . color=#000099>\u00E5< font . color=#000001>Ndor</b> "
                 L"< font . color=#000099>\u2022 < font . color=#000001>disengaged [< font . color=#000099><b><i>mif</i>"
                 L"</b>< font . color=#000001>] <b>mp3s</b> [< font . color=#000099><b>12</b>< font . color=#000001>]"},
        {"minimized", app::MinimizedLine, kLead + kName + L"\u2022< font . color=#000001> minimized"},
        {"playing", app::PlayingLine,
         kLead + L"< font . color=#000001> <b>< font . color=#000099>play'n:</b>< font . color=#000001> song one.mp3"},
        {"stopped", app::StoppedLine,
         kLead + L"< font . color=#000001> <b>< font . color=#000099>stop'd:</b>< font . color=#000001> song one.mp3"},
        {"random", app::RandomLine,
         kLead + L"< font . color=#000001> <b>< font . color=#000099>rand\u00F8m:</b>< font . color=#000001> song one.mp3"},
        {"repeat", app::RepeatLine,
         kLead + L"< font . color=#000001> <b>< font . color=#000099>repeat'n</b>< font . color=#000001> song one.mp3"},
        {"going idle", app::GoingIdleLine,
         kLead + kName + L"\u2022 < font . color=#000001>[<b>< font . color=#000099><i>mif</i>"
                         L"< font . color=#000001></b>] is going <b>idle...</b>"},
        {"idle", app::IdleLine,
         kLead + kName + L"\u2022 < font . color=#000001>[<b>< font . color=#000099><i>mif</i>"
                         L"< font . color=#000001></b>] is <b>idle...</b>"},
        {"back", app::BackLine,
         kLead + kName + L"\u2022 < font . color=#000001>[<b>< font . color=#000099><i>mif</i>"
                         L"< font . color=#000001></b>] is <b>back...</b>"},
        {"handle changed", app::HandleChangedLine,
         kLead + L"< font . color=#000001> <b>handle changed to:</b>< font . color=#000099> <i>mif</i>"},
        {"advertisement", app::AdvertisementLine,
         kLead + L"< font . color=#000001> <b>z< font . color=#000099>\u00E5< font . color=#000001>Ndor</b> "
                 L"[by <b>< font . color=#000099>m\u00EDf< font . color=#000001></b>] <b>user</b> "
                 L"[<b>< font . color=#000099><i>mif</i>< font . color=#000001></b>] <b>mp3s</b>"
                 L"[<b>< font . color=#000099>12< font . color=#000001></b>] <b>adv</b>"},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each differing line by its label.
    for (const auto& c : cases) EXPECT_EQ(c.build(v), c.expected) << c.name;
}

TEST(Announcements, EmptyListCountsZeroWithoutPadding) {
    app::AnnouncementValues v{L"\u2022", L"x", 0, L""};
    // With a tag on both sides of the digit, "00", " 0" or an empty count would not match.
    EXPECT_NE(app::EngagedLine(v).find(L"<b>0</b>"), std::wstring::npos);
    // Here the colour tag sits inside the bold one, so the digit stands between two font tags and
    // the pattern used for the engaged line would not fit the count.
    EXPECT_NE(app::AdvertisementLine(v).find(L"#000099>0< font"), std::wstring::npos);
}

}  // namespace
