// Removing duplicate mail from page 1 of the stand-in host's mailbox:
// RemoveDuplicateMail beside the floor, a transcription of the same walk
// that sends the same list messages raw (SendMessageW, in one loop, with the
// list and the delete icon looked up once). Each round runs on a fresh host
// whose page 1 holds N entries, D of them duplicates; rounds alternate.
//   mail_bench [entries N] [duplicates D] [rounds]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "host/mail_delete.h"
#include "host/mailbox.h"
#include "standin_driver.h"
#include "util/progress_window.h"

namespace {

using benchhost::Median;
using benchhost::Now;

HWND Page1List() {
    HWND mdi = FindWindowExA(FindWindowA("AOL Frame25", nullptr), nullptr, "MDIClient", nullptr);
    HWND mailbox = FindWindowExA(mdi, nullptr, "AOL Child", "Mailbox");
    HWND tabs = FindWindowExA(mailbox, nullptr, "_AOL_TabControl", nullptr);
    HWND page = FindWindowExA(tabs, nullptr, "_AOL_TabPage", nullptr);
    return FindWindowExA(page, nullptr, "_AOL_Tree", nullptr);
}

HWND DeleteIcon() {
    HWND mailbox = GetParent(GetParent(GetParent(Page1List())));
    HWND icon = nullptr;
    for (int i = 0; i < 7; ++i) icon = FindWindowExA(mailbox, icon, "_AOL_Icon", nullptr);
    return icon;
}

// One read as the routine's readers make it: count, length, text.
std::wstring Read(HWND list, int index) {
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    if (index < 0 || index >= count) return {};
    const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::wstring Sender(const std::wstring& e) {
    const size_t a = e.find(L'\t'), b = a == std::wstring::npos ? a : e.find(L'\t', a + 1);
    return b == std::wstring::npos ? std::wstring() : e.substr(a + 1, b - a - 1);
}
std::wstring Subject(const std::wstring& e) {
    const size_t a = e.find(L'\t'), b = a == std::wstring::npos ? a : e.find(L'\t', a + 1);
    return b == std::wstring::npos ? e : e.substr(b + 1);
}

void FloorRemoveDuplicates() {
    HWND list = Page1List(), icon = DeleteIcon();
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i + 1 < count; ++i) {
        const std::wstring sender = Sender(Read(list, i)), subject = Subject(Read(list, i));
        if (sender.empty()) return;
        for (int j = i + 1; j < count; ++j) {
            if (Sender(Read(list, j)) != sender || Subject(Read(list, j)) != subject) continue;
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(j), 0);
            SendMessageW(icon, WM_LBUTTONDOWN, 0, 0);
            SendMessageW(icon, WM_LBUTTONUP, 0, 0);
            --j;
        }
    }
}

struct KeptCaption : util::ProgressWindow {
    std::wstring caption;
    std::wstring Caption() const override { return caption; }
    void SetCaption(const std::wstring& text) override { caption = text; }
};

// Seconds for one walk on a fresh host; -1 when the walk left the wrong
// number of entries.
template <typename Walk>
double TimedRound(int entries, int duplicates, Walk walk) {
    testsupport::StandinScenario scenario;
    testsupport::StandinWindow mailbox;
    mailbox.kind = "mailbox";
    mailbox.caption = "Mailbox";
    scenario.windows = {mailbox};
    scenario.settings = {{"mail.generate", std::to_string(entries) + ":" + std::to_string(duplicates)}};
    testsupport::StandinHost host(scenario);
    const int before = host::CountMailPage1();
    const double t0 = Now();
    walk();
    const double seconds = Now() - t0;
    const int left = host::CountMailPage1();
    if (left != before - duplicates) {
        std::fprintf(stderr, "%d entries left of %d, expected %d\n", left, before, before - duplicates);
        return -1;
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::atoi(argv[1]) : 300;
    const int duplicates = argc > 2 ? std::atoi(argv[2]) : entries / 10;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    std::vector<double> floor_s, routine_s;
    for (int r = 0; r < rounds; ++r) {
        floor_s.push_back(TimedRound(entries, duplicates, FloorRemoveDuplicates));
        routine_s.push_back(TimedRound(entries, duplicates, [] {
            KeptCaption progress;
            host::RemoveDuplicateMail(progress, true);
        }));
        if (floor_s.back() < 0 || routine_s.back() < 0) return 1;
    }
    const double f = Median(floor_s), s = Median(routine_s);
    std::printf("%d entries, %d duplicates, %d rounds, median\n", entries, duplicates, rounds);
    std::printf("  floor (the walk's list messages, raw)  %9.3f s  %8.2f ms per entry\n", f, f * 1e3 / entries);
    std::printf("  RemoveDuplicateMail                     %9.3f s  %8.2f ms per entry   %.2fx floor\n", s,
                s * 1e3 / entries, s / f);
    return 0;
}
