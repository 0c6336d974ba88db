#include "platform/ui/input_box.h"

#include <vector>

namespace platform {

namespace {

// Predefined control classes of a dialog template, by atom.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// A dialog template built in memory, so the box needs no resource script.
class DialogTemplate {
public:
    DialogTemplate(DWORD style, const std::wstring& title, short cx, short cy) {
        AddDword(style | DS_SETFONT);
        AddDword(0);  // extended style
        count_at_ = words_.size();
        words_.push_back(0);  // number of controls, counted as they come
        AddShorts({0, 0, cx, cy});
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard dialog class
        AddString(title);
        words_.push_back(8);
        AddString(L"MS Shell Dlg");
    }

    void AddControl(WORD class_atom, const std::wstring& text, DWORD style, short x, short y, short cx, short cy,
                    int id) {
        if (words_.size() % 2 != 0) words_.push_back(0);  // each control starts on a DWORD
        AddDword(style | WS_CHILD | WS_VISIBLE);
        AddDword(0);
        AddShorts({x, y, cx, cy});
        words_.push_back(static_cast<WORD>(id));
        words_.push_back(0xFFFF);
        words_.push_back(class_atom);
        AddString(text);
        words_.push_back(0);  // no creation data
        ++words_[count_at_];
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void AddDword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void AddShorts(std::initializer_list<short> values) {
        for (short v : values) words_.push_back(static_cast<WORD>(v));
    }
    void AddString(const std::wstring& text) {
        for (wchar_t c : text) words_.push_back(static_cast<WORD>(c));
        words_.push_back(0);
    }

    // WORDs from a vector start DWORD-aligned, as the template must.
    std::vector<WORD> words_;
    std::size_t count_at_ = 0;
};

struct BoxState {
    const std::wstring* default_text;
    std::wstring answer;
};

std::wstring ReadText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(control, text.data(), length + 1);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}

INT_PTR CALLBACK BoxProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG: {
            auto* state = reinterpret_cast<BoxState*>(lparam);
            SetWindowLongPtrW(dialog, DWLP_USER, lparam);
            HWND edit = GetDlgItem(dialog, kInputBoxEditId);
            SetWindowTextW(edit, state->default_text->c_str());
            // Focus and whole selection, so the first key typed replaces it.
            SetFocus(edit);
            SendMessageW(edit, EM_SETSEL, 0, -1);
            return FALSE;  // focus was set here
        }
        case WM_COMMAND:
            if (LOWORD(wparam) == IDOK) {
                auto* state = reinterpret_cast<BoxState*>(GetWindowLongPtrW(dialog, DWLP_USER));
                state->answer = ReadText(GetDlgItem(dialog, kInputBoxEditId));
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wparam) == IDCANCEL) {  // also Esc and the close box
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            break;
    }
    return FALSE;
}

}  // namespace

std::wstring InputBox(HWND owner, const std::wstring& prompt, const std::wstring& title,
                      const std::wstring& default_text) {
    // Dialog units: the prompt left with the buttons beside it, the field below.
    DialogTemplate box(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, title, 240, 80);
    box.AddControl(kStaticClass, prompt, SS_LEFT | SS_NOPREFIX, 7, 7, 170, 44, kInputBoxPromptId);
    box.AddControl(kEditClass, L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 59, 226, 13, kInputBoxEditId);
    box.AddControl(kButtonClass, L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 183, 7, 50, 14, IDOK);
    box.AddControl(kButtonClass, L"Cancel", WS_TABSTOP | BS_PUSHBUTTON, 183, 25, 50, 14, IDCANCEL);

    BoxState state{&default_text, {}};
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.get(), owner, BoxProc,
                                                   reinterpret_cast<LPARAM>(&state));
    return result == IDOK ? state.answer : std::wstring();
}

}  // namespace platform
