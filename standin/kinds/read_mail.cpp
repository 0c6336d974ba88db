// A received mail being read: who sent it, the text (read only), and seven
// icons; the seventh, "Forward", opens a mail for passing it on, its subject
// "Fwd: " and this window's caption.
#include <string>

#include "kinds/layout_styles.h"
#include "windows/document.h"

namespace standin {

void OpenForwardMail(const std::string& subject);  // kinds/write_mail.cpp

namespace {

constexpr int kForwardIconId = 707;

bool ReadMailHook(Document& doc, HWND, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kForwardIconId) return false;
    OpenForwardMail(doc.caption);
    result = 0;
    return true;
}

}  // namespace

extern const WindowKind kReadMailWindow;
const WindowKind kReadMailWindow = {
    "mail",
    {440, 320},
    {
        {"_AOL_Static", "From: BlueHeron", kLabel, {8, 8, 420, 26}},
        {"RICHCNTL", "Hello!\r\n\r\nSee you in the lobby tonight.\r\n\r\n- BlueHeron", kChatView, {8, 30, 420, 236}},
        {"_AOL_Icon", "Reply", kIcon, {8, 244, 64, 274}, 701},
        {"_AOL_Icon", "Reply All", kIcon, {68, 244, 124, 274}, 702},
        {"_AOL_Icon", "Print", kIcon, {128, 244, 184, 274}, 703},
        {"_AOL_Icon", "Save", kIcon, {188, 244, 244, 274}, 704},
        {"_AOL_Icon", "Keep", kIcon, {248, 244, 304, 274}, 705},
        {"_AOL_Icon", "Delete", kIcon, {308, 244, 364, 274}, 706},
        {"_AOL_Icon", "Forward", kIcon, {368, 244, 424, 274}, kForwardIconId},
    },
    {},
    ReadMailHook,
};

namespace kinds {
extern const KindDeclaration read_mail;
const KindDeclaration read_mail = {{&kReadMailWindow}};
}  // namespace kinds

}  // namespace standin
