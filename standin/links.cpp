#include "links.h"

#include <vector>

#include "core/keyword_link.h"
#include "windows/host_log.h"

namespace standin {

// Defined beside what they open, each taking the text after its prefix.
void OpenLinkedRoom(const std::string& name);          // kinds/room.cpp
void OpenLinkedNotice(const std::string& text);        // notices.cpp
void OpenLinkedQuestion(const std::string& question);  // notices.cpp
void EnterLinkedRoom(const std::string& name);         // kinds/room.cpp
void OpenLinkedSendIm(const std::string& address);     // kinds/send_im.cpp
void OpenLinkedParentalControls(const std::string&);   // kinds/parental.cpp

namespace {

// The prefix a keyword begins with, and what opens. Letters compare without
// regard to case and the longest prefix wins, so the order does not matter.
const std::vector<KeywordLink> kKeywordLinks = {
    // For tests and demos: a plain room, a message box with OK, and one
    // with "&Yes" and "&No".
    {"test://room/", OpenLinkedRoom},
    {"test://notice/", OpenLinkedNotice},
    {"test://question/", OpenLinkedQuestion},

    // Rooms and instant messages: public rooms, rooms members made, private
    // rooms, and the Send Instant Message window.
    {"host:rooms/public/", EnterLinkedRoom},
    {"host:rooms/member/", EnterLinkedRoom},
    {"host:rooms/private/", EnterLinkedRoom},
    {"host:im/send/", OpenLinkedSendIm},

    // Mail.

    // Menus, popups and account windows.
    {"Parental Controls", OpenLinkedParentalControls},
};

}  // namespace

void OpenKeyword(const std::string& boxText) {
    const std::string keyword = KeywordOf(boxText);
    LogHostEvent("keyword " + keyword);
    std::string rest;
    if (const KeywordLink* link = MatchKeywordLink(kKeywordLinks, keyword, rest)) link->open(rest);
}

}  // namespace standin
