// A plain top-level window of the host's "_AOL_Modal" class: a label and an
// OK icon that closes it. The label shows the setting modal.text.
#include "kinds/layout_styles.h"
#include "windows/document.h"

namespace standin {
namespace {

constexpr int kCloseIconId = 2;

void SetUpText(HWND label, const Document&) { SetWindowTextA(label, Setting("modal.text").value_or("").c_str()); }

bool ModalHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kCloseIconId) return false;
    CloseDocument(hwnd);
    result = 0;
    return true;
}

}  // namespace

extern const WindowKind kModalWindow;
const WindowKind kModalWindow = {
    "modal",
    {300, 150},
    {
        {"_AOL_Static", "", kLabel, {12, 12, 280, 60}, kPlainControlId, SetUpText},
        {"_AOL_Icon", "OK", kIcon, {110, 72, 190, 100}, kCloseIconId},
    },
    {},
    ModalHook,
    false,
    nullptr,
    "_AOL_Modal",
};

namespace kinds {
extern const KindDeclaration modal;
const KindDeclaration modal = {{&kModalWindow}};
}  // namespace kinds

}  // namespace standin
