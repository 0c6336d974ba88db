// "Incoming/Saved Mail": one mail list (setting mail.saved) and four icons,
// the fourth of which deletes the selected entry. Enter opens it.
#include "kinds/layout_styles.h"
#include "kinds/mail_lists.h"
#include "windows/controls.h"
#include "windows/document.h"

namespace standin {
namespace {

// Fills its mail list when that control is set up, then turns the list's open message and the
// Delete click into calls on the mail-list helpers, keeping no state of its own.
constexpr int kDeleteIconId = 404;

void SetUpList(HWND tree, const Document&) { FillMailList(tree, "mail.saved"); }

bool SavedMailHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == kMsgTreeOpen) {
        OpenSelectedMail(reinterpret_cast<HWND>(lp));
    } else if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED && LOWORD(wp) == kDeleteIconId) {
        // Here lp belongs to the clicked icon, so the list is found by class; the window has just
        // one "_AOL_Tree".
        DeleteSelectedMail(FindWindowExA(hwnd, nullptr, "_AOL_Tree", nullptr));
    } else {
        // Clicks on icons 401 to 403 end here, with result untouched.
        return false;
    }
    result = 0;
    return true;
}

}  // namespace

// A namespace-scope const is internal by default; this earlier extern gives the definition
// external linkage.
extern const WindowKind kSavedMailWindow;
const WindowKind kSavedMailWindow = {
    "saved",
    {440, 320},
    {
        {"_AOL_Tree", "", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {8, 8, 420, 236}, kPlainControlId, SetUpList},
        {"_AOL_Icon", "Read", kIcon, {8, 244, 100, 274}, 401},
        {"_AOL_Icon", "Reply", kIcon, {108, 244, 200, 274}, 402},
        {"_AOL_Icon", "Forward", kIcon, {208, 244, 300, 274}, 403},
        {"_AOL_Icon", "Delete", kIcon, {308, 244, 400, 274}, kDeleteIconId},
    },
    {},
    SavedMailHook,
};

namespace kinds {
extern const KindDeclaration saved_mail;
const KindDeclaration saved_mail = {{&kSavedMailWindow}};
}  // namespace kinds

}  // namespace standin
