// The host's "Error" window after a send to unknown screen names: the report
// ("_AOL_View", set by the send that failed) and an OK icon that closes it.
#include "kinds/layout_styles.h"
#include "windows/document.h"

namespace standin {
namespace {

constexpr int kOkIconId = 601;

bool ErrorHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED || LOWORD(wp) != kOkIconId) return false;
    CloseDocument(hwnd);
    result = 0;
    return true;
}

}  // namespace

extern const WindowKind kErrorWindow;
const WindowKind kErrorWindow = {
    "error",
    {420, 260},
    {
        {"_AOL_View", "", WS_BORDER | WS_VSCROLL | ES_MULTILINE, {8, 8, 400, 180}},
        {"_AOL_Icon", "OK", kIcon, {160, 190, 240, 218}, kOkIconId},
    },
    {},
    ErrorHook,
};

namespace kinds {
extern const KindDeclaration error_report;
const KindDeclaration error_report = {{&kErrorWindow}};
}  // namespace kinds

}  // namespace standin
