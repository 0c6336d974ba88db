// The examples do their jobs against the stand-in host: the room greeter and
// the away responder as built against the installed tree (outside_project.sh),
// the mail tidier as a batch script over zhost.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "host/instant_messages.h"
#include "host/mailbox.h"
#include "run_program.h"
#include "standin_driver.h"

namespace {

using testsupport::StandinHost;
using testsupport::StandinScenario;
using testsupport::Wide;

// The one word names both the folder and the program: "room_greeter" becomes
// <tree>/room_greeter/room_greeter.exe, turned into a Windows path before it is widened.
std::wstring Built(const char* example) {
    return Wide(testsupport::ToWindowsPath(std::string(ZANDOR_OUTSIDE_TREE) + "/" + example + "/" + example + ".exe"));
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

StandinScenario RoomWith(std::vector<std::string> members) {
    StandinScenario s;
    s.screenName = "Tester";
    s.members = std::move(members);
    return s;
}

TEST(RoomGreeter, WelcomesOnlyThoseWhoJoinedSinceItLastLooked) {
    const auto greeter = Built("room_greeter");
    ASSERT_TRUE(Exists(greeter)) << "not built: the outside_project_tests build it";
    testsupport::TempDir dir;
    // All three runs are given this same file, which carries what the greeter saw from one run to
    // the next. The folder is declared before the hosts, so it outlives them.
    const std::wstring seen = Wide(dir.path()) + L"\\seen.txt";
    {
        // The inner scope ends this host before the next one starts with a changed room.
        StandinHost host(RoomWith({"Tester", "Ann", "Bob"}));
        const auto r = testsupport::RunProgram(greeter, {L"--seen", seen});
        EXPECT_EQ(r.exit, 0u) << r.err;
        EXPECT_TRUE(host.ReceivedLines(1).empty());  // those there first are not greeted
    }
    // Tester, Ann and Bob were there in the first run, so only Zo\xEB and Cy count as new. They
    // stand apart in the list, and the greetings are expected in room order.
    StandinHost host(RoomWith({"Tester", "Ann", "Zo\xEB", "Bob", "Cy"}));
    const auto r = testsupport::RunProgram(greeter, {L"--seen", seen});
    EXPECT_EQ(r.exit, 0u) << r.err;
    ASSERT_TRUE(host.WaitForLines(1, 2));
    EXPECT_EQ(host.ReceivedLines(1),
              (std::vector<std::string>{"Welcome to the room, Zo\xEB!", "Welcome to the room, Cy!"}));
    // Once greeted, never again.
    EXPECT_EQ(testsupport::RunProgram(greeter, {L"--seen", seen}).exit, 0u);
    // The host is still the one from the second run, so its two earlier lines are counted too; a
    // repeated greeting would make this 3 or more.
    EXPECT_EQ(host.ReceivedLines(1).size(), 2u);
}

TEST(RoomGreeter, WithoutARoomSaysSo) {
    const auto greeter = Built("room_greeter");
    ASSERT_TRUE(Exists(greeter));
    StandinScenario s;
    s.noRoom = true;
    StandinHost host(s);
    const auto r = testsupport::RunProgram(greeter, {});
    EXPECT_EQ(r.exit, 1u);
    EXPECT_NE(r.err.find("no chat room is open"), std::string::npos) << r.err;
}

TEST(AwayResponder, AnswersANewMessageOnceAndNotItsOwnAnswer) {
    const auto responder = Built("away_responder");
    ASSERT_TRUE(Exists(responder)) << "not built: the outside_project_tests build it";
    StandinScenario s;
    s.screenName = "Tester";
    s.windows = {{"Instant Message From: Ann", {}, "im"}};
    s.settings = {{"im.conversation", "Ann:\\t are you there?\\r"}};
    StandinHost host(s);
    const auto r = testsupport::RunProgram(responder, {L"1", L"Back at five."});
    EXPECT_EQ(r.exit, 0u) << r.err;
    EXPECT_NE(r.out.find("away_responder: 1 replies"), std::string::npos) << r.out;
    // Comparing the whole conversation, not just its last line, catches a second reply: an answer
    // to its own answer would add another Tester line.
    EXPECT_EQ(host::GetImText(), L"Ann:\t are you there?\rTester:\t Back at five.\r");
}

TEST(MailTidier, RemovesDuplicatesAndTheListedSenders) {
    StandinScenario s;
    s.windows = {{"Mailbox", {}, "mailbox"}};
    // Five rows go in. Row 3 repeats row 1, and rows 2 and 5 come from listed senders, so 5 - 1 -
    // 2 leaves Ann and Bob. The mail says "spam2" where the list says "Spam2", so a match must
    // ignore case.
    s.settings = {{"mail.page1", "12/16/26\tAnn\thello\n12/16/26\tSpam1\tbuy\n12/16/26\tAnn\thello\n"
                                 "12/16/26\tBob\tnews\n12/16/26\tspam2\twin"}};
    StandinHost host(s);
    testsupport::TempDir dir;
    const std::string senders = dir.path() + "\\senders.txt";
    // The unnamed stream closes at the end of this statement, so the list is complete on disk
    // before the script reads it.
    std::ofstream(senders) << "Spam1\r\nSpam2\r\n";
    const std::wstring script = Wide(testsupport::ToWindowsPath(ZANDOR_EXAMPLES_DIR "/mail_tidier/mail_tidier.cmd"));
    const std::wstring zhost = Wide(testsupport::ToWindowsPath(ZANDOR_ZHOST_EXE));
    const auto r = testsupport::RunProgram(L"C:\\windows\\system32\\cmd.exe", {L"/c", script, Wide(senders)},
                                           {L"ZHOST=" + zhost});
    EXPECT_EQ(r.exit, 0u) << r.out << r.err;
    EXPECT_NE(r.out.find("mail_tidier: 5 mail before, 2 after"), std::string::npos) << r.out << r.err;
    ASSERT_EQ(host::CountMailPage1(), 2);
    EXPECT_EQ(host::GetMailSender(0), L"Ann");
    EXPECT_EQ(host::GetMailSender(1), L"Bob");

    // Without the sender list the script must fail with its own code, 2, which differs from
    // success.
    const auto usage = testsupport::RunProgram(L"C:\\windows\\system32\\cmd.exe", {L"/c", script},
                                               {L"ZHOST=" + zhost});
    EXPECT_EQ(usage.exit, 2u);
}

}  // namespace
