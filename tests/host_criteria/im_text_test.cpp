// The text work behind the instant-message and room routines, as tables:
// switch addresses, the sender in a caption, the last message of a
// conversation, the host's answer about a member and room names.
#include <gtest/gtest.h>

#include <string>

#include "host/im_text.h"
#include "host/room_name.h"

namespace {

TEST(ImText, SwitchAddressesForOneNameAreExact) {
    EXPECT_EQ(host::ImSwitchAddressFor(true, L"Ann Lee"), L"$IM_ON, Ann Lee");
    EXPECT_EQ(host::ImSwitchAddressFor(false, L"Ann Lee"), L"$IM_OFF, Ann Lee");
    EXPECT_EQ(host::ImSwitchAddressFor(true, L""), L"$IM_ON, ") << "the name as given, even none";
    EXPECT_EQ(std::wstring(host::kImSwitchText), L"=)");
}

TEST(ImText, SenderIsWhatFollowsTheFirstColonAndOneCharacter) {
    struct Case {
        std::wstring caption, sender;
    };
    const Case cases[] = {
        {L"Instant Message From: Ann", L"Ann"},
        {L"Instant Message From: A:b c", L"A:b c"},  // the first colon counts
        {L"Instant Message From:Ann", L"nn"},       // one character after it is dropped, whatever it is
        {L"Instant Message From Ann", L""},         // no colon
        {L"Instant Message From:", L""},            // the colon ends the caption
        {L"Instant Message From: ", L""},           // only the space after it
        {L":", L""},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(host::SenderFromImCaption(c.caption), c.sender) << c.caption.size();
}

TEST(ImText, LastMessageFollowsTheLastTabAndLosesTheLineEnd) {
    struct Case {
        const char* what;
        std::wstring conversation, message;
    };
    const Case cases[] = {
        {"one line", L"Ann:\t hello there\r", L"hello there"},
        {"the last of several", L"Ann:\t hi\rTester:\t hey\rAnn:\t how are you?\r", L"how are you?"},
        // The last TAB counts, even one inside the message, and one character
        // after it always goes.
        {"a TAB inside the last message", L"Ann:\t a\tb c\r", L" c"},
        {"an empty message", L"Ann:\t \r", L""},
        {"one character after the TAB", L"Ann:\tx", L""},
        {"nothing after the TAB", L"Ann:\t", L""},
        {"the TAB alone", L"\t", L""},
        {"no TAB: the first and last characters go", L"abcd", L"bc"},
        {"no TAB, three characters", L"abc", L"b"},
        {"no TAB, two characters", L"ab", L""},
        {"no TAB, one character", L"a", L""},
        {"no window: no text", L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(host::LastMessageOf(c.conversation), c.message) << c.what;
}

TEST(ImText, OnlyTheExactPhraseSaysAMemberIsOnline) {
    struct Case {
        std::wstring answer;
        bool online;
    };
    const Case cases[] = {
        {L"Ann is online and able to receive Instant Messages.", true},
        {L"is online and able to receive", true},
        {L"Ann is Online and able to receive Instant Messages.", false},  // letter case counts
        {L"Ann is not currently signed on.", false},
        {L"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(host::SaysMemberIsOnline(c.answer), c.online);
}

TEST(RoomName, SpacesGoAndLettersAreLowered) {
    struct Case {
        std::wstring name, normalised;
    };
    const Case cases[] = {
        {L"Town Hall", L"townhall"},
        {L"  town  HALL ", L"townhall"},
        {L"Caf\u00C9 Lobby", L"caf\u00E9lobby"},
        {L"Tab\tStays", L"tab\tstays"},  // only spaces are removed
        {L"   ", L""},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(host::NormaliseRoomName(c.name), c.normalised);
}

}  // namespace
