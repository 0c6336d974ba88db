// The mailbox: a tab control with three pages, each holding a mail list
// ("_AOL_Tree"), and seven icons, the seventh of which deletes the entry
// selected on the page shown (always page 1 here). Enter in a list opens its
// selected entry. The entries come from the settings of kinds/mail_lists.h;
// mail.pages=N (1 to 3) leaves the pages after the N-th out.
#include <cstdlib>
#include <string>

#include "kinds/layout_styles.h"
#include "kinds/mail_lists.h"
#include "windows/controls.h"
#include "windows/document.h"

namespace standin {
namespace {

constexpr int kDeleteIconId = 307;  // the seventh icon

// A page past mail.pages goes at once, and its list with it.
void SetUpPage(HWND page, int number) {
    const int pages = std::atoi(Setting("mail.pages").value_or("3").c_str());
    if (number > pages) DestroyWindow(page);
}
void SetUpPage2(HWND page, const Document&) { SetUpPage(page, 2); }
void SetUpPage3(HWND page, const Document&) { SetUpPage(page, 3); }

void SetUpPage1List(HWND tree, const Document&) {
    if (!FillGeneratedMail(tree)) FillMailList(tree, "mail.page1");
}
void SetUpPage2List(HWND tree, const Document&) { FillMailList(tree, "mail.page2"); }
void SetUpPage3List(HWND tree, const Document&) { FillMailList(tree, "mail.page3"); }

HWND Page1List(HWND mailbox) {
    HWND tabs = FindWindowExA(mailbox, nullptr, "_AOL_TabControl", nullptr);
    HWND page = tabs ? FindWindowExA(tabs, nullptr, "_AOL_TabPage", nullptr) : nullptr;
    return page ? FindWindowExA(page, nullptr, "_AOL_Tree", nullptr) : nullptr;
}

bool MailboxHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (msg == kMsgTreeOpen) {
        OpenSelectedMail(reinterpret_cast<HWND>(lp));
    } else if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED && LOWORD(wp) == kDeleteIconId) {
        DeleteSelectedMail(Page1List(hwnd));
    } else {
        return false;
    }
    result = 0;
    return true;
}

constexpr DWORD kTree = WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT;
constexpr RECT kPageBox = {4, 24, 492, 244};
constexpr RECT kTreeBox = {0, 0, 488, 220};

ControlSpec Icon(const char* text, int n) {
    const int x = 8 + (n - 1) * 70;
    return {"_AOL_Icon", text, kIcon, {x, 262, x + 64, 290}, 300 + n};
}

}  // namespace

extern const WindowKind kMailboxWindow;
const WindowKind kMailboxWindow = {
    "mailbox",
    {520, 340},
    {
        {"_AOL_TabControl", "", 0, {8, 8, 504, 252}},
        {"_AOL_TabPage", "New Mail", 0, kPageBox, kPlainControlId, nullptr, 0},
        {"_AOL_Tree", "", kTree, kTreeBox, kPlainControlId, SetUpPage1List, 1},
        {"_AOL_TabPage", "Old Mail", 0, kPageBox, kPlainControlId, SetUpPage2, 0},
        {"_AOL_Tree", "", kTree, kTreeBox, kPlainControlId, SetUpPage2List, 3},
        {"_AOL_TabPage", "Sent Mail", 0, kPageBox, kPlainControlId, SetUpPage3, 0},
        {"_AOL_Tree", "", kTree, kTreeBox, kPlainControlId, SetUpPage3List, 5},
        Icon("Read", 1),
        Icon("Status", 2),
        Icon("Keep As New", 3),
        Icon("Reply", 4),
        Icon("Forward", 5),
        Icon("Save", 6),
        Icon("Delete", 7),
    },
    {},
    MailboxHook,
};

namespace kinds {
extern const KindDeclaration mailbox;
const KindDeclaration mailbox = {
    {&kMailboxWindow},
    {},
    {},
    {},
    {
        {"delete mail PAGE INDEX: TEXT", "with --chaos: a delete icon removed entry INDEX (from 0) of a mail list, "
                                         "TEXT as it was then; PAGE is 1, 2 or 3 (the mailbox's pages) or saved"},
        {"chaos insert mail PAGE INDEX: TEXT", "the chaos put TEXT in a mail list at INDEX"},
        {"chaos remove mail PAGE INDEX: TEXT", "the chaos took entry INDEX, TEXT, out of a mail list"},
    },
};
}  // namespace kinds

}  // namespace standin
