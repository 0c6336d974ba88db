// The host's notices that the test links and the toolbar's Help icon bring
// up; each is a message box (windows/message_box.h). No window kind of its
// own: only links and a toolbar action.
//
// Settings read:
//   notice.then   the text a test://notice/ box turns to a moment after it
//                 opens: an answer in two steps
#include <string>

#include "windows/document.h"
#include "windows/later.h"
#include "windows/message_box.h"
#include "windows/window_kind.h"

namespace standin {
namespace {

constexpr int kSecondStepMs = 300;

void OpenLinkedNotice(const std::string& text) {
    HWND box = OpenMessageBox(text);
    if (const auto then = Setting("notice.then")) {
        RunLater(kSecondStepMs, [box, then = *then] { SetMessageBoxText(box, then); }, box);
    }
}

void OpenLinkedQuestion(const std::string& question) { OpenMessageBox(question, {"&Yes", "&No"}); }

void ShowHelpNotice() { OpenMessageBox("This host is a stand-in for tests and demos: it has no help of its own."); }

}  // namespace

namespace kinds {
extern const KindDeclaration notices;
// For tests and demos: a message box with OK, and one with "&Yes" and "&No".
const KindDeclaration notices = {
    {},
    {{"test://notice/", OpenLinkedNotice}, {"test://question/", OpenLinkedQuestion}},
    {{9, ShowHelpNotice}},
};
}  // namespace kinds

}  // namespace standin
