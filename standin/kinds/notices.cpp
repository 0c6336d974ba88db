// The host's notices that the test links and the toolbar's Help icon bring
// up; each is a message box (message_box.h).
//
// Settings read:
//   notice.then   the text a test://notice/ box turns to a moment after it
//                 opens: an answer in two steps
#include <string>

#include "windows/document.h"
#include "windows/later.h"
#include "windows/message_box.h"

namespace standin {
namespace {

constexpr int kSecondStepMs = 300;

}  // namespace

void OpenLinkedNotice(const std::string& text) {
    HWND box = OpenMessageBox(text);
    if (const auto then = Setting("notice.then")) {
        RunLater(kSecondStepMs, [box, then = *then] { SetMessageBoxText(box, then); }, box);
    }
}

void OpenLinkedQuestion(const std::string& question) { OpenMessageBox(question, {"&Yes", "&No"}); }

void ShowHelpNotice() { OpenMessageBox("This host is a stand-in for tests and demos: it has no help of its own."); }

}  // namespace standin
