// The mail walks on page 1 of the stand-in host's mailbox, each beside its
// floor: the entries read once with the list messages sent raw
// (SendMessageW LB_GETTEXTLEN and LB_GETTEXT, list and delete icon looked up
// once), the decisions made in memory, and one select and click per delete.
// Each round runs every walk and every floor on a fresh host whose page 1
// holds N generated entries, D of them repeating the entry before (senders
// "Sender0" to "Sender16"); rounds alternate floor and walk.
//   mail_bench [entries N] [duplicates D] [rounds] [only the walks whose name holds TEXT]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench_timing.h"
#include "host/mail_delete.h"
#include "host/mailbox.h"
#include "standin_driver.h"
#include "util/progress_window.h"

namespace {

using benchhost::Median;
using benchhost::Now;

constexpr const wchar_t* kSender = L"Sender3";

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

// One item read: length, text.
std::wstring Read(HWND list, int index) {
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
std::wstring SenderAndSubject(const std::wstring& e) { return e.substr(std::min(e.size(), e.find(L'\t') + 1)); }

// n reads, then a select and a click for each entry `doomed` picks, in
// list order. `doomed` sees each entry once.
void Floor(const std::function<bool(const std::wstring&)>& doomed) {
    HWND list = Page1List(), icon = DeleteIcon();
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    std::vector<std::wstring> entries;
    for (int i = 0; i < count; ++i) entries.push_back(Read(list, i));
    int deleted = 0;
    for (int i = 0; i < count; ++i) {
        if (!doomed(entries[static_cast<size_t>(i)])) continue;
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(i - deleted), 0);
        SendMessageW(icon, WM_LBUTTONDOWN, 0, 0);
        SendMessageW(icon, WM_LBUTTONUP, 0, 0);
        ++deleted;
    }
}

void FloorDuplicates() {
    std::unordered_set<std::wstring> seen;
    Floor([&](const std::wstring& e) { return !seen.insert(SenderAndSubject(e)).second; });
}
void FloorFrom() {
    Floor([](const std::wstring& e) { return _wcsicmp(Sender(e).c_str(), kSender) == 0; });
}
void FloorNotFrom() {
    Floor([](const std::wstring& e) { return _wcsicmp(Sender(e).c_str(), kSender) != 0; });
}

struct KeptCaption : util::ProgressWindow {
    std::wstring caption;
    std::wstring Caption() const override { return caption; }
    void SetCaption(const std::wstring& text) override { caption = text; }
};

// Seconds for one walk on a fresh host, and the entries it left.
struct Round {
    double seconds;
    int left;
};

Round Timed(int entries, int duplicates, const std::function<void()>& walk) {
    testsupport::StandinScenario scenario;
    testsupport::StandinWindow mailbox;
    mailbox.kind = "mailbox";
    mailbox.caption = "Mailbox";
    scenario.windows = {mailbox};
    scenario.settings = {{"mail.generate", std::to_string(entries) + ":" + std::to_string(duplicates)}};
    testsupport::StandinHost host(scenario);
    const double t0 = Now();
    walk();
    const double seconds = Now() - t0;
    return {seconds, host::CountMailPage1()};
}

struct Pair {
    const char* name;
    std::function<void()> floor, walk;
    std::vector<double> floor_s = {}, walk_s = {};
};

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int duplicates = argc > 2 ? std::atoi(argv[2]) : entries / 10;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    const std::string only = argc > 4 ? argv[4] : "";
    std::vector<Pair> pairs = {
        {"RemoveDuplicateMail, progress shown", FloorDuplicates,
         [] {
             KeptCaption progress;
             host::RemoveDuplicateMail(progress, true);
         }},
        {"RemoveDuplicateMail, no progress", FloorDuplicates,
         [] {
             KeptCaption progress;
             host::RemoveDuplicateMail(progress, false);
         }},
        {"DeleteMailFrom Sender3", FloorFrom, [] { host::DeleteMailFrom(kSender); }},
        {"DeleteMailNotFrom Sender3", FloorNotFrom, [] { host::DeleteMailNotFrom(kSender); }},
    };
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(),
                               [&](const Pair& pair) { return std::string(pair.name).find(only) == std::string::npos; }),
                pairs.end());
    for (int r = 0; r < rounds; ++r) {
        for (Pair& pair : pairs) {
            const Round floor = Timed(entries, duplicates, pair.floor);
            const Round walk = Timed(entries, duplicates, pair.walk);
            if (floor.left != walk.left) {
                std::fprintf(stderr, "%s left %d entries, the floor %d\n", pair.name, walk.left, floor.left);
                return 1;
            }
            pair.floor_s.push_back(floor.seconds);
            pair.walk_s.push_back(walk.seconds);
            if (r == 0) std::printf("%-38s deletes %d of %d\n", pair.name, entries - walk.left, entries);
        }
    }
    std::printf("%d entries, %d duplicates, %d rounds, median\n", entries, duplicates, rounds);
    std::printf("%-38s %10s %10s %7s\n", "walk", "floor s", "walk s", "ratio");
    for (const Pair& pair : pairs) {
        const double f = Median(pair.floor_s), w = Median(pair.walk_s);
        std::printf("%-38s %10.3f %10.3f %7.2f\n", pair.name, f, w, w / f);
    }
    return 0;
}
