/*
 * Fills list boxes with mail entries from the settings and adds the misbehaviour a scenario asks
 * for. Filling comes first; SetUpMailList then puts MailListProc in front of the list's own window
 * procedure, which is kept in a window property. From then on, messages sent by another program
 * advance two counters shared by the lists, and these decide when a selection fails or entries
 * change. The functions that delete or remove an entry read its text while it is still there, and
 * log it once the list box has accepted the change.
 */
#include "kinds/mail_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "windows/document.h"
#include "windows/host_log.h"

namespace standin {
namespace {

// The property holds the list's earlier window procedure, and its presence marks a list that is
// already set up.
constexpr const char* kPreviousProcProp = "standin.mail.previous";

// Messages from another program counted over every mail list, for
// mail.select.fails and mail.change.
int g_selects = 0;
int g_reads = 0;

// Applies the lines of mail.change that fall on the `n`-th `event`.
void ApplyChanges(HWND tree, const char* event, int n) {
    const std::string changes = Setting("mail.change").value_or("");
    for (size_t start = 0; start < changes.size();) {
        size_t end = changes.find('\n', start);
        if (end == std::string::npos) end = changes.size();
        const std::string line = changes.substr(start, end - start);
        start = end + 1;
        char on[16] = {}, what[16] = {};
        int when = 0, index = 0, consumed = 0;
        // The widths of 15 leave room for the terminator in the 16-byte buffers. %n does not count
        // as a conversion, so a complete line gives 4; a shorter one is skipped.
        if (std::sscanf(line.c_str(), "%15s %d %15s %d%n", on, &when, what, &index, &consumed) < 4) continue;
        if (std::string(on) != event || when != n) continue;
        if (std::string(what) == "insert") {
            // Skips the one separator after the index and keeps the rest as it is, TABs included.
            // In "select 2 insert 0 ENTRY" consumed is 17, so the entry starts at 18; min keeps
            // substr in range when nothing follows the index.
            const std::string entry = line.substr(std::min(line.size(), static_cast<size_t>(consumed) + 1));
            // This message comes back through MailListProc, which has no case for it, so the
            // counters stay as they are.
            SendMessageA(tree, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.c_str()));
        } else if (std::string(what) == "remove") {
            SendMessageA(tree, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
        }
    }
}

bool SelectFails(int n) {
    for (const std::string& item : SettingList("mail.select.fails")) {
        if (std::atoi(item.c_str()) == n) return true;
    }
    return false;
}

// What a mail list does beyond a list box when a scenario asks: a lying
// count, selections that fail, entries that come and go mid-walk.
LRESULT CALLBACK MailListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // Read before anything else, because WM_NCDESTROY removes the property and the last line still
    // has to pass that message on.
    const auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, kPreviousProcProp));
    if (msg == WM_NCDESTROY) {
        RemovePropA(hwnd, kPreviousProcProp);
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    } else if (InSendMessage()) {
        if (msg == LB_SETCURSEL) {
            const int n = ++g_selects;
            // The changes are made even when this same selection then fails. Returning LB_ERR
            // without calling the previous procedure is what leaves the selection untouched.
            ApplyChanges(hwnd, "select", n);
            if (SelectFails(n)) return LB_ERR;
        } else if (msg == LB_GETTEXT) {
            ApplyChanges(hwnd, "read", ++g_reads);
        } else if (msg == LB_GETCOUNT) {
            if (const auto count = Setting("mail.count")) return static_cast<LRESULT>(std::atoll(count->c_str()));
        }
    }
    return CallWindowProcA(previous, hwnd, msg, wp, lp);
}

// Every mail list passes through MailListProc first, and starts with the
// user's selection when the scenario gives one.
void SetUpMailList(HWND tree) {
    // A second pass would store MailListProc as its own predecessor, and it would then call itself
    // without end.
    if (GetPropA(tree, kPreviousProcProp)) return;
    // The property has to be in place before the procedure is swapped, since MailListProc looks it
    // up for each message.
    SetPropA(tree, kPreviousProcProp, reinterpret_cast<HANDLE>(GetWindowLongPtrA(tree, GWLP_WNDPROC)));
    SetWindowLongPtrA(tree, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MailListProc));
    if (const auto selected = Setting("mail.selected")) {
        SendMessageA(tree, LB_SETCURSEL, static_cast<WPARAM>(std::atoi(selected->c_str())), 0);
    }
}

void Add(HWND tree, const std::string& entry) {
    SendMessageA(tree, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

std::string EntryAt(HWND tree, LRESULT index) {
    const LRESULT length = SendMessageA(tree, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return {};
    // One byte more than the length, for the terminator LB_GETTEXT writes; the resize below drops
    // it again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got = SendMessageA(tree, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

std::string SelectedEntry(HWND tree) {
    const LRESULT selected = SendMessageA(tree, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? std::string() : EntryAt(tree, selected);
}

// "PAGE INDEX: TEXT", as the ground-truth lines about an entry end.
std::string EntryLine(HWND tree, LRESULT index, const std::string& text) {
    return MailListPage(tree) + " " + std::to_string(index) + ": " + text;
}

}  // namespace

void FillMailList(HWND tree, const std::string& key) {
    const std::string entries = Setting(key).value_or("");
    size_t start = 0;
    // An empty line between two others becomes an empty entry, but a final '\n' adds none:
    // "a\n\nb\n" gives three entries.
    while (start < entries.size()) {
        size_t end = entries.find('\n', start);
        if (end == std::string::npos) end = entries.size();
        Add(tree, entries.substr(start, end - start));
        start = end + 1;
    }
    // Comes after the filling, as mail.selected can only select an entry that exists.
    SetUpMailList(tree);
}

bool FillGeneratedMail(HWND tree) {
    const auto setting = Setting("mail.generate");
    if (!setting) return false;
    int count = 0, repeats = 0;
    // A setting that is given but has no positive count still returns true, so the caller does not
    // fall back to another setting.
    if (std::sscanf(setting->c_str(), "%d:%d", &count, &repeats) < 1 || count <= 0) return true;
    const int every = repeats > 0 ? count / repeats : 0;  // the last of each `every` entries repeats
    SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
    int subject = 0;
    for (int i = 0; i < count; ++i) {
        // With "10:2" every is 5, so entries 5 and 10 repeat entries 4 and 9, and the subjects run
        // from 1 to 8. The first entry has nothing before it to repeat.
        const bool repeat = every > 0 && i > 0 && (i + 1) % every == 0;
        if (!repeat) ++subject;
        char entry[96];
        // The sender is worked out from the subject number, so a repeat matches in both, while the
        // day moves on with each entry, from 01 to 28 and round again.
        std::snprintf(entry, sizeof entry, "12/%02d/26\tSender%d\tThe subject of mail number %d", i % 28 + 1,
                      subject % 17, subject);
        Add(tree, entry);
    }
    SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
    SetUpMailList(tree);
    return true;
}

void DeleteSelectedMail(HWND tree) {
    if (Setting("mail.keep").value_or("") == "1") return;
    const LRESULT selected = SendMessageA(tree, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return;
    // Read before the delete, after which the same index would name the next entry or none.
    const std::string text = KeepsGroundTruth() ? EntryAt(tree, selected) : std::string();
    if (SendMessageA(tree, LB_DELETESTRING, static_cast<WPARAM>(selected), 0) == LB_ERR) return;
    LogGroundTruth("delete mail " + EntryLine(tree, selected, text));
}

std::string MailListPage(HWND tree) {
    HWND page = GetParent(tree);
    char cls[32] = {};
    GetClassNameA(page, cls, sizeof cls);
    if (lstrcmpiA(cls, "_AOL_TabPage") != 0) return "saved";
    // The number is the page's place among its siblings of the same class: for the third page the
    // loop passes two others and n ends at 3.
    int n = 1;
    for (HWND before = FindWindowExA(GetParent(page), nullptr, cls, nullptr); before && before != page;
         before = FindWindowExA(GetParent(page), before, cls, nullptr)) {
        ++n;
    }
    return std::to_string(n);
}

void InsertMail(HWND tree, int index, const std::string& text) {
    const LRESULT at = SendMessageA(tree, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    // Logs the index the list box returned, since the one asked for may be -1. LB_ERR and
    // LB_ERRSPACE are both negative and log nothing.
    if (at >= 0) LogGroundTruth("chaos insert mail " + EntryLine(tree, at, text));
}

std::string RemoveMail(HWND tree, int index) {
    const std::string text = EntryAt(tree, index);
    if (SendMessageA(tree, LB_DELETESTRING, static_cast<WPARAM>(index), 0) == LB_ERR) return {};
    LogGroundTruth("chaos remove mail " + EntryLine(tree, index, text));
    return text;
}

void OpenSelectedMail(HWND tree) {
    if (SendMessageA(tree, LB_GETCURSEL, 0, 0) == LB_ERR) return;
    OpenDocument("mail", MailEntrySubject(SelectedEntry(tree)));
}

std::string MailEntrySubject(const std::string& entry) {
    const size_t first = entry.find('\t');
    // With no first TAB, second is npos too and the whole entry is returned. TABs after the second
    // stay in the subject.
    const size_t second = first == std::string::npos ? first : entry.find('\t', first + 1);
    return second == std::string::npos ? entry : entry.substr(second + 1);
}

}  // namespace standin
