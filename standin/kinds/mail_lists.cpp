#include "kinds/mail_lists.h"

#include <cstdio>

#include "document.h"

namespace standin {
namespace {

void Add(HWND tree, const std::string& entry) {
    SendMessageA(tree, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

std::string SelectedEntry(HWND tree) {
    const LRESULT selected = SendMessageA(tree, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return {};
    const LRESULT length = SendMessageA(tree, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length == LB_ERR) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT got =
        SendMessageA(tree, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
    return text;
}

}  // namespace

void FillMailList(HWND tree, const std::string& key) {
    const std::string entries = Setting(key).value_or("");
    size_t start = 0;
    while (start < entries.size()) {
        size_t end = entries.find('\n', start);
        if (end == std::string::npos) end = entries.size();
        Add(tree, entries.substr(start, end - start));
        start = end + 1;
    }
}

bool FillGeneratedMail(HWND tree) {
    const auto setting = Setting("mail.generate");
    if (!setting) return false;
    int count = 0, repeats = 0;
    if (std::sscanf(setting->c_str(), "%d:%d", &count, &repeats) < 1 || count <= 0) return true;
    const int every = repeats > 0 ? count / repeats : 0;  // the last of each `every` entries repeats
    SendMessageA(tree, WM_SETREDRAW, FALSE, 0);
    int subject = 0;
    for (int i = 0; i < count; ++i) {
        const bool repeat = every > 0 && i > 0 && (i + 1) % every == 0;
        if (!repeat) ++subject;
        char entry[96];
        std::snprintf(entry, sizeof entry, "12/%02d/26\tSender%d\tThe subject of mail number %d", i % 28 + 1,
                      subject % 17, subject);
        Add(tree, entry);
    }
    SendMessageA(tree, WM_SETREDRAW, TRUE, 0);
    return true;
}

void DeleteSelectedMail(HWND tree) {
    if (Setting("mail.keep").value_or("") == "1") return;
    const LRESULT selected = SendMessageA(tree, LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR) SendMessageA(tree, LB_DELETESTRING, static_cast<WPARAM>(selected), 0);
}

void OpenSelectedMail(HWND tree) {
    if (SendMessageA(tree, LB_GETCURSEL, 0, 0) == LB_ERR) return;
    OpenDocument("mail", MailEntrySubject(SelectedEntry(tree)));
}

std::string MailEntrySubject(const std::string& entry) {
    const size_t first = entry.find('\t');
    const size_t second = first == std::string::npos ? first : entry.find('\t', first + 1);
    return second == std::string::npos ? entry : entry.substr(second + 1);
}

}  // namespace standin
