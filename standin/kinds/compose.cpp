// A mail being written: recipients, subject, the body, the text size and
// font lists, and the send icon with its "Send Now" label.
#include "kinds/layout_styles.h"
#include "windows/controls.h"
#include "windows/document.h"

namespace standin {
namespace {

const char* const kTextSizes[] = {"Small", "Medium", "Large"};
const char* const kFontNames[] = {"Arial", "Courier New", "Tahoma", "Times New Roman"};

template <size_t N>
void FillDropDown(HWND container, const char* const (&items)[N], int selected) {
    RECT box;
    GetClientRect(container, &box);
    // The list drops below the container, which clips only its children.
    HWND combo = CreateControl(container, "COMBOBOX", "", WS_VSCROLL | CBS_DROPDOWNLIST,
                               {0, 0, box.right, box.bottom + 120}, 0);
    for (const char* item : items) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void SetUpSizeList(HWND container, const Document&) { FillDropDown(container, kTextSizes, 1); }
void SetUpFontList(HWND container, const Document&) { FillDropDown(container, kFontNames, 0); }

}  // namespace

extern const WindowKind kComposeWindow;
const WindowKind kComposeWindow = {
    "compose",
    {480, 350},
    {
        {"_AOL_Edit", "", kBox, {64, 8, 460, 30}},
        {"_AOL_Edit", "", kBox, {64, 36, 460, 58}},
        {"RICHCNTL", "", WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, {8, 66, 460, 240}},
        {"_AOL_Combobox", "", 0, {8, 250, 120, 274}, kSizeListId, SetUpSizeList},
        {"_AOL_FontCombo", "", 0, {128, 250, 300, 274}, kFontListId, SetUpFontList},
        {"_AOL_Icon", "Send", kIcon, {388, 250, 460, 280}},
        {"_AOL_Static", "Send Now", kLabel | SS_CENTER, {388, 284, 460, 302}},
    },
    {{8, 12, "To:"}, {8, 40, "Subject:"}},
};

namespace kinds {
extern const KindDeclaration compose;
const KindDeclaration compose = {{&kComposeWindow}};
}  // namespace kinds

}  // namespace standin
