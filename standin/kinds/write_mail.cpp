// A mail being written, as the toolbar's second icon ("Write Mail") and a
// read mail's forward icon ("Fwd: SUBJECT") open it: recipients, copies and
// subject ("_AOL_Edit"), the body ("RICHCNTL"), the size list
// ("_AOL_Combobox"), fourteen icons and the "Send Now" label. Send is the
// 14th icon in "Write Mail" and the 12th in a forward. The fields start
// filled ("(to)", "(cc)", "(subject)", "(body)"; a forward's subject is the
// mail's own), so a field a routine leaves alone, or empties, shows.
//
// A send goes when every recipient (the To field, split at commas) is known:
// the host logs "mail to", "mail cc", "mail subject" and "mail body" with
// the fields byte for byte and closes the window. "*" and the names in the
// setting mail.unknown (comma-separated; compared without spaces and case)
// are unknown: the host opens its "Error" window listing them, and the mail
// stays open. Settings:
//   mail.unknown=A,B   screen names the host does not know
//   mail.error=never   a send with unknown names does nothing at all
//   mail.error.ms=MS   the "Error" window opens this long after the send (0)
//   mail.presses=N     the host acts on the N-th press of send only (1)
//   mail.open.ms=MS    the window opens this long after the click (0)
//   mail.parts.ms=MS   it opens with ten icons and no "_AOL_Combobox" and
//                      gets the rest this long later (0)
//   mail.icons=N       it has N icons (14; at most 14)
//   mail.combo=off     it has no "_AOL_Combobox"
//   mail.fwd.prefix=T  what a forward's subject starts with ("Fwd: ")
// WM_CLOSE on a mail not sent asks "Save this mail before closing?" with
// "&Yes" and "&No"; either answer closes it, closing the box keeps it.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kinds/layout_styles.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/host_log.h"
#include "windows/later.h"
#include "windows/message_box.h"

namespace standin {

extern const WindowKind kWriteMailWindow;

namespace {

constexpr int kFirstIconId = 500;  // icon n has kFirstIconId + n
constexpr int kIconCount = 14;
constexpr int kEarlyIcons = 10;  // what a window built late opens with

struct WriteState : KindState {
    int presses = 0;
    bool asking = false;
};

// Without spaces, lower case.
std::string Folded(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c != ' ') out += c;
    }
    if (!out.empty()) CharLowerBuffA(&out[0], static_cast<DWORD>(out.size()));
    return out;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t first = part.find_first_not_of(' ');
        const size_t last = part.find_last_not_of(' ');
        parts.push_back(first == std::string::npos ? "" : part.substr(first, last - first + 1));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

std::vector<std::string> UnknownRecipients(const std::string& to) {
    std::vector<std::string> unknown;
    const std::vector<std::string> listed = Split(Setting("mail.unknown").value_or(""));
    for (const std::string& name : Split(to)) {
        const bool known = name != "*" && std::none_of(listed.begin(), listed.end(), [&](const std::string& u) {
                               return !u.empty() && Folded(u) == Folded(name);
                           });
        if (!known) unknown.push_back(name);
    }
    return unknown;
}

HWND Child(HWND window, const char* cls, int n) {
    HWND child = nullptr;
    for (int i = 0; i < n; ++i) {
        child = FindWindowExA(window, child, cls, nullptr);
        if (!child) return nullptr;
    }
    return child;
}

void ReportUnknown(const std::vector<std::string>& unknown) {
    std::string report = "Your mail could not be sent.\r\nThe following screen names are not valid:";
    for (const std::string& name : unknown) report += "\r\n" + name + " - is not a known member";
    HWND error = OpenDocument("error", "Error");
    if (HWND view = FindWindowExA(error, nullptr, "_AOL_View", nullptr)) SetWindowTextA(view, report.c_str());
}

void Send(Document& doc, HWND hwnd) {
    auto& state = static_cast<WriteState&>(*doc.state);
    const int needed = std::max(1, std::atoi(Setting("mail.presses").value_or("1").c_str()));
    if (++state.presses < needed) return;
    const std::string to = WindowText(Child(hwnd, "_AOL_Edit", 1));
    const std::vector<std::string> unknown = UnknownRecipients(to);
    if (!unknown.empty()) {
        if (Setting("mail.error").value_or("") == "never") return;
        const int delay = SettingNumber("mail.error.ms", 0);
        if (delay > 0) {
            RunLater(delay, [unknown] { ReportUnknown(unknown); });
        } else {
            ReportUnknown(unknown);
        }
        return;
    }
    LogHostEvent("mail to " + to);
    LogHostEvent("mail cc " + WindowText(Child(hwnd, "_AOL_Edit", 2)));
    LogHostEvent("mail subject " + WindowText(Child(hwnd, "_AOL_Edit", 3)));
    LogHostEvent("mail body " + WindowText(Child(hwnd, "RICHCNTL", 1)));
    CloseDocument(hwnd);
}

void AskBeforeClosing(Document& doc, HWND hwnd) {
    auto& state = static_cast<WriteState&>(*doc.state);
    if (state.asking) return;
    state.asking = true;
    OpenMessageBox("Save this mail before closing?", {"&Yes", "&No"}, [hwnd](const std::string& button) {
        if (!IsWindow(hwnd)) return;
        if (button.empty()) {
            if (Document* d = reinterpret_cast<Document*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))) {
                static_cast<WriteState&>(*d->state).asking = false;
            }
            return;
        }
        CloseDocument(hwnd);
    });
}

bool WriteMailHook(Document& doc, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg == WM_CLOSE) {
        AskBeforeClosing(doc, hwnd);
    } else if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED) {
        const int send = doc.caption == "Write Mail" ? 14 : 12;
        if (LOWORD(wp) != kFirstIconId + send) return false;
        Send(doc, hwnd);
    } else {
        return false;
    }
    result = 0;
    return true;
}

std::unique_ptr<KindState> NewWriteState() { return std::make_unique<WriteState>(); }

const char* const kIconTexts[kIconCount] = {"Bold", "Italic", "Underline", "Color", "Left", "Center", "Right",
                                             "Link", "Picture", "Spell", "Address", "Attach", "Later", "Send"};

void AddIcons(HWND window, int from, int to) {
    for (int n = from; n <= to; ++n) {
        const int x = 8 + ((n - 1) % 7) * 66, y = 282 + ((n - 1) / 7) * 32;
        CreateControl(window, "_AOL_Icon", kIconTexts[n - 1], kIcon, {x, y, x + 62, y + 28}, kFirstIconId + n);
    }
}

void AddSizeList(HWND window) { CreateControl(window, "_AOL_Combobox", "", 0, {8, 250, 120, 274}, kPlainControlId); }

// Set up with the "Send Now" label: the size list and the icons follow it
// at once, later, or in part, as the settings say.
void SetUpParts(HWND label, const Document&) {
    HWND window = GetParent(label);
    const int icons = std::min(kIconCount, SettingNumber("mail.icons", kIconCount));
    const bool sizes = Setting("mail.combo").value_or("") != "off";
    const int late = SettingNumber("mail.parts.ms", 0);
    if (late > 0) {
        AddIcons(window, 1, std::min(icons, kEarlyIcons));
        RunLater(late, [=] {
            if (sizes) AddSizeList(window);
            AddIcons(window, kEarlyIcons + 1, icons);
        }, window);
        return;
    }
    if (sizes) AddSizeList(window);
    AddIcons(window, 1, icons);
}

std::vector<ControlSpec> Controls() {
    return {
        {"_AOL_Edit", "(to)", kBox, {64, 8, 460, 30}},
        {"_AOL_Edit", "(cc)", kBox, {64, 36, 460, 58}},
        {"_AOL_Edit", "(subject)", kBox, {64, 64, 460, 86}},
        {"RICHCNTL", "(body)", WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, {8, 94, 460, 240}},
        {"_AOL_Static", "Send Now", kLabel | SS_CENTER, {388, 250, 460, 270}, kPlainControlId, SetUpParts},
    };
}

// Opens the window now, or as long after the click as the setting says.
void OpenAfterClick(std::function<void()> open) {
    const int delay = SettingNumber("mail.open.ms", 0);
    if (delay > 0) {
        RunLater(delay, std::move(open));
    } else {
        open();
    }
}

}  // namespace

const WindowKind kWriteMailWindow = {
    "write", {480, 390}, Controls(), {{8, 12, "To:"}, {8, 40, "CC:"}, {8, 68, "Subject:"}},
    WriteMailHook, false, NewWriteState,
};

namespace {

void OpenWriteMail() {
    OpenAfterClick([] { OpenDocument(kWriteMailWindow.name, "Write Mail"); });
}

}  // namespace

void OpenForwardMail(const std::string& subject) {
    OpenAfterClick([subject] {
        HWND mail = OpenDocument(kWriteMailWindow.name, "Fwd: " + subject);
        const std::string prefix = Setting("mail.fwd.prefix").value_or("Fwd: ");
        if (HWND field = Child(mail, "_AOL_Edit", 3)) SetWindowTextA(field, (prefix + subject).c_str());
    });
}

namespace kinds {
extern const KindDeclaration write_mail;
const KindDeclaration write_mail = {
    {&kWriteMailWindow},
    {},
    {{2, OpenWriteMail}},
    {},
    {
        {"mail to TO", "a mail went: its To field, byte for byte"},
        {"mail cc CC", "... its CC field"},
        {"mail subject SUBJECT", "... its subject"},
        {"mail body BODY", "... its body"},
    },
};
}  // namespace kinds

}  // namespace standin
