#include "soak/win/run.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "child_process.h"
#include "cli/dll_call.h"
#include "desktop.h"
#include "platform/ui/zandor_ids.h"
#include "soak/core/checker.h"
#include "soak/core/plan.h"
#include "soak/core/saved_file.h"
#include "standin_driver.h"
#include "wait_for.h"
#include "zandor_driver.h"

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;

std::string OwnFolder() {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string own(path, n);
    const auto slash = own.find_last_of("\\/");
    // A path without a slash, or an empty one after a failed query, gives the current folder.
    return slash == std::string::npos ? std::string(".") : own.substr(0, slash);
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The program given, else the one beside this program, else the build's.
std::string Program(const std::string& given, const char* name, const std::string& built) {
    if (!given.empty()) return given;
    const std::string beside = OwnFolder() + "\\" + name;
    // The built path is returned without a look at the disk, so a missing program shows only when
    // it is loaded or started.
    return Exists(beside) ? beside : testsupport::ToWindowsPath(built);
}

// Binary mode keeps CR LF as it is on disk, which the comparisons of saved files need. A file that
// cannot be opened reads as empty, so callers ask Exists first where missing and empty must
// differ.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads what a growing file gained since the last look.
class Tail {
public:
    explicit Tail(std::string path) : path_(std::move(path)) {}
    std::vector<std::string> Lines() {
        // The host still has the file open for writing, so every kind of sharing is allowed. The
        // handle is closed again after each look, and a file that is not there yet gives no lines
        // and leaves the offset alone.
        HANDLE file = CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return {};
        LARGE_INTEGER size{};
        GetFileSizeEx(file, &size);
        std::string bytes;
        if (size.QuadPart > offset_) {
            LARGE_INTEGER at{};
            at.QuadPart = offset_;
            SetFilePointerEx(file, at, nullptr, FILE_BEGIN);
            // One look takes at most 64 MiB. The offset moves on only by what was really read, so
            // the rest waits for the next look.
            bytes.resize(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart - offset_, 64 << 20)));
            DWORD got = 0;
            ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
            bytes.resize(got);
            offset_ += got;
        }
        CloseHandle(file);
        return splitter_.Feed(bytes);
    }

private:
    std::string path_;
    LONGLONG offset_ = 0;
    LineSplitter splitter_;
};

// The soak's own window, which the window, list and slide routines work on:
// an edit, a button, two lists and a combo box. It never closes on request.
class Scratch {
public:
    Scratch() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ZandorSoakScratch";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        RegisterClassA(&wc);
        window_ = CreateWindowExA(0, "ZandorSoakScratch", "soak scratch", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 40, 320,
                                  260, nullptr, nullptr, wc.hInstance, nullptr);
        auto child = [&](const char* cls, DWORD style, int x, int y, int w, int h) {
            return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, x, y, w, h, window_, nullptr,
                                   wc.hInstance, nullptr);
        };
        edit_ = child("Edit", ES_AUTOHSCROLL, 8, 8, 200, 22);
        button_ = child("Button", BS_PUSHBUTTON, 216, 8, 80, 22);
        list_ = child("ListBox", LBS_NOTIFY, 8, 40, 140, 100);
        list2_ = child("ListBox", LBS_NOTIFY, 156, 40, 140, 100);
        combo_ = child("ComboBox", CBS_DROPDOWN, 8, 150, 200, 120);
        // The third name has a byte above ASCII, so the list routines meet such text too. The
        // second list gets as many rows as the first.
        for (const char* item : {"Friend1", "Friend2", "Zo\xEB"}) {
            SendMessageA(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendMessageA(list2_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
        }
    }
    // Windows lets only the thread that made a window destroy it, so a Scratch must end on the
    // thread that built it. The child controls go with their parent.
    ~Scratch() { DestroyWindow(window_); }

    void Fill(World& w) const {
        // Window handles carry no more than 32 significant bits, even in a 64-bit process, so
        // World can hold them as 32-bit numbers.
        auto id = [](HWND h) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(h)); };
        w.scratch = id(window_);
        w.edit = id(edit_);
        w.button = id(button_);
        w.list = id(list_);
        w.list2 = id(list2_);
        w.combo = id(combo_);
    }
    // Back on the screen and shown after a slide or a hide, the combo kept short.
    void Restore() const {
        // The same corner as at creation. None of these calls activates the window, so restoring
        // it does not take the focus from another program.
        SetWindowPos(window_, nullptr, 600, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        for (HWND h : {edit_, button_, list_, list2_, combo_}) ShowWindow(h, SW_SHOWNA);
        if (SendMessageA(combo_, CB_GETCOUNT, 0, 0) > 200) SendMessageA(combo_, CB_RESETCONTENT, 0, 0);
        // A list that has grown past 200 rows is emptied and not filled again, so the starting
        // names last only until the first reset.
        if (SendMessageA(list_, LB_GETCOUNT, 0, 0) > 200) SendMessageA(list_, LB_RESETCONTENT, 0, 0);
        if (SendMessageA(list2_, LB_GETCOUNT, 0, 0) > 200) SendMessageA(list2_, LB_RESETCONTENT, 0, 0);
    }

private:
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        // DefWindowProc would destroy the window here, and the handles in World would then point
        // at nothing.
        if (m == WM_CLOSE) return 0;
        return DefWindowProcA(w, m, wp, lp);
    }
    HWND window_ = nullptr, edit_ = nullptr, button_ = nullptr, list_ = nullptr, list2_ = nullptr, combo_ = nullptr;
};

// These rows are both what the host is told to show and what the checker is told to expect, so a
// change here reaches both. Their senders are repeated by hand in MakeWorld and have to be kept in
// step.
const std::vector<std::string> kPage1 = {
    "12/01\tFriend1\tpicnic", "12/01\tSpammer9\tcheap watches", "12/02\tFriend2\tre: picnic",
    "12/02\tSpammer9\tcheap watches", "12/03\tZo\xEB\tcaf\xE9 tonight", "12/03\tFriend1\tpicnic",
    "12/04\tnews\tweekly", "12/05\tSpammer9\tcheap watches",
};
const std::vector<std::string> kSaved = {"11/01\tFriend2\tphotos", "11/02\tFriend2\tphotos", "11/03\tMom\tcall me"};

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
}

// Several texts here are repeated elsewhere and must match exactly: the draft's caption in
// UserWindows and FindDraft, the two mail captions in Run's ListsOnOpen calls, and the members,
// the unknown names and the full room in MakeWorld.
testsupport::StandinScenario Scenario() {
    testsupport::StandinScenario s;
    s.screenName = "SoakUser";
    s.members = std::vector<std::string>{"SoakUser", "Friend1", "Friend2", "Pest123", "Zo\xEB"};
    // The user's own: a mail being written, listed first so it is on top.
    s.windows = {
        {"Draft - picnic", {}, "write"},
        {"Town Square", {}, "room"},
        {"Friend2: Instant Message", {}, "im"},
        {"SoakUser's Mailbox", {}, "mailbox"},
        {"Incoming/Saved Mail", {}, "saved"},
    };
    s.trace = true;
    s.settings = {
        {"mail.page1", Joined(kPage1)}, {"mail.saved", Joined(kSaved)}, {"mail.unknown", "Nobody,Ghost77"},
        {"im.online", "Friend1,Friend2"}, {"room.full", "Packed"}, {"room.delay", "200"},
        {"profile.answer", "view"},
    };
    return s;
}

std::vector<std::string> UserWindows() { return {"Draft - picnic"}; }

World MakeWorld(const std::string& dir) {
    World w;
    w.members = {"SoakUser", "Friend1", "Friend2", "Pest123", "Zo\xEB"};
    w.strangers = {"Nobody", "Ghost77"};
    w.rooms = {"Town Square", "Lobby", "Packed", "hideout"};
    w.senders = {"Friend1", "Friend2", "Spammer9", "Zo\xEB", "news", "Mom"};
    w.dir = dir;
    return w;
}

// EnumChildWindows' callback: the user's draft, by its caption.
BOOL CALLBACK FindDraft(HWND w, LPARAM found) {
    char caption[64] = {};
    // A caption too long for the buffer is cut, which does no harm: the one looked for has 14
    // characters. Returning FALSE ends the search at the first match.
    GetWindowTextA(w, caption, sizeof caption);
    if (std::string(caption) != "Draft - picnic") return TRUE;
    *reinterpret_cast<HWND*>(found) = w;
    return FALSE;
}

HWND FindFrameOf(DWORD pid) { return testsupport::FindTopWindow({L"AOL Frame25", L"", pid, true}); }

// WM_NULL asks nothing of the window, so a reply shows only that its thread still takes messages.
// SMTO_ABORTIFHUNG may give up before the time is out when Windows already counts the window as
// hung, so a failure can come back quickly.
bool Answers(HWND window, DWORD ms) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, ms, &ignored) != 0;
}

std::wstring Wide(const std::string& ansi) {
    std::wstring w;
    // Going through unsigned char keeps high bytes positive: 0xEB becomes 0x00EB, where a signed
    // char would give 0xFFEB.
    for (unsigned char c : ansi) w += static_cast<wchar_t>(c);
    return w;
}

// Empties a folder of ours and removes it; the file routines may have left
// a file read-only or hidden.
void RemoveFolder(const std::string& dir) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // This also passes over the "." and ".." entries. A real subfolder would be left in
            // place, and RemoveDirectoryA below removes only an empty folder.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
            const std::string path = dir + "\\" + found.cFileName;
            // DeleteFileA refuses a read-only file, so the attributes are cleared first.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(dir.c_str());
}

// Our texts are Windows-1252 characters below 256, the same bytes in the file.
std::string Narrow(const std::wstring& text) {
    std::string s;
    for (wchar_t c : text) s += static_cast<char>(c);
    return s;
}

// Ends this process when a call outlives any bound by far: a hang of the
// driver is reported, not waited out.
class Watchdog {
public:
    explicit Watchdog(std::string summary_path) : summary_path_(std::move(summary_path)) {
        // The thread starts in the body, not in the initializer list, because thread_ is declared
        // before the flag, deadline and mutex that Watch uses. By now all of them are constructed.
        thread_ = std::thread([this] { Watch(); });
    }
    ~Watchdog() {
        // The thread sees the flag after its current sleep, so the join can take about 200 ms.
        stop_ = true;
        thread_.join();
    }
    void Arm(const std::string& what, std::int64_t ms) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            what_ = what;
        }
        // The deadline is set after the name, so when Watch sees this deadline passed it reports
        // the matching call. Zero means that nothing is being timed.
        deadline_ = GetTickCount64() + static_cast<ULONGLONG>(ms);
    }
    void Disarm() { deadline_ = 0; }

private:
    void Watch() {
        while (!stop_) {
            Sleep(200);
            // One copy serves both tests below. Reading the atomic twice could find it armed first
            // and, after a Disarm in between, zero the second time, which any tick count exceeds.
            const ULONGLONG d = deadline_;
            if (d && GetTickCount64() > d) {
                std::string what;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    what = what_;
                }
                const std::string line = "soak: the driver hung in " + what + "\nsoak: broken\n";
                std::fputs(line.c_str(), stdout);
                std::fflush(stdout);
                if (!summary_path_.empty()) std::ofstream(summary_path_, std::ios::app) << line;
                // The main thread is stuck, so an orderly end is out of reach. TerminateProcess
                // runs no destructors and flushes no streams, which is why the line was flushed to
                // stdout and appended to the summary before this.
                TerminateProcess(GetCurrentProcess(), 3);
            }
        }
    }
    std::string summary_path_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<ULONGLONG> deadline_{0};
    std::mutex mutex_;
    std::string what_;
};

// One life of the saving child. kill_at is in GetTickCount64 milliseconds and means something only
// while process holds a child.
struct SaverChild {
    testsupport::ChildProcess process;
    ULONGLONG kill_at = 0;
};

}  // namespace

// A setup that fails, such as a library that does not load or a host that shows no frame, throws,
// and main turns that into exit status 2. Once the loop runs, a broken rule is recorded in the
// report instead, and the run usually goes on.
Report Run(const Options& o) {
    Report report;
    report.seed = std::to_string(o.seed);
    report.rate = o.rate;
    report.planned_s = o.seconds;
    report.wait_ms = o.wait_ms;
    report.send_ms = o.send_ms;
    report.grace_ms = o.grace_ms;

    const std::string standin_exe = Program(o.standin, "standin.exe", ZANDOR_SOAK_STANDIN);
    const std::string zandor_exe = Program(o.zandor, "zandor.exe", ZANDOR_SOAK_ZANDOR);
    const std::string dll_path = Program(o.dll, "zandorhost.dll", ZANDOR_SOAK_DLL);
    const std::string saver_exe = Program("", "zandor_soak_saver.exe", ZANDOR_SOAK_SAVER);

    const auto began = Clock::now();
    auto since = [](Clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
    };
    std::wstring error;
    auto library = cli::Library::Load(error, Wide(dll_path));
    if (!library) throw std::runtime_error("cannot load the library " + dll_path);
    // The library gets the same two limits that BoundMs is given later. If they differed, calls
    // would be measured against the wrong bound.
    library->SetWaitLimit(static_cast<std::int32_t>(o.wait_ms));
    library->SetSendLimit(static_cast<std::int32_t>(o.send_ms));

    testsupport::TempDir work;
    const std::string records = work.path() + "\\host";
    const std::string files = work.path() + "\\files";
    CreateDirectoryA(records.c_str(), nullptr);
    CreateDirectoryA(files.c_str(), nullptr);
    if (!o.out.empty()) CreateDirectoryA(o.out.c_str(), nullptr);
    const std::string summary_path = o.out.empty() ? "" : o.out + "\\summary.txt";
    Watchdog watchdog(summary_path);

    // The host, with chaos when it takes it.
    auto host_args = testsupport::StandinArguments(Scenario(), records);
    host_args.insert(host_args.end(), o.host_args.begin(), o.host_args.end());
    // Seed 7 with rate "2" gives "7,2"; without a rate it is just "7".
    const std::string chaos = std::to_string(o.seed) + (o.rate.empty() ? "" : "," + o.rate);
    std::vector<std::string> chaos_args = host_args;
    chaos_args.insert(chaos_args.end(), {"--chaos", chaos});
    testsupport::ChildProcess host = testsupport::ChildProcess::Start(standin_exe, chaos_args);
    HWND frame = nullptr;
    // Waiting stops when the frame appears or the process ends, and only the frame counts as
    // success. host is captured by reference, so the second use below looks at the restarted
    // process.
    auto shown = [&] {
        testsupport::WaitFor([&] { return (frame = FindFrameOf(host.id())) != nullptr || !host.IsRunning(); },
                             testsupport::kStandinStartTimeoutMs);
        return frame != nullptr;
    };
    if (!shown()) {
        // A host without the chaos mode ends at once on its command line.
        report.chaos = false;
        host = testsupport::ChildProcess::Start(standin_exe, host_args);
        if (!shown()) throw std::runtime_error("the stand-in host showed no frame");
    }
    WaitForInputIdle(host.handle(), 10000);
    // Times in the report count from here. The start of the programs is measured separately, from
    // began.
    const auto t0 = Clock::now();
    auto now_ms = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    };

    // zandor beside it, with songs when there are some.
    if (!o.songs.empty()) {
        e2e::WriteSettingsFile({{"Directory", o.songs}, {"Repeat Mode", "on"}});
    } else {
        e2e::RemoveSettings();
    }
    e2e::ZandorApp zandor(zandor_exe);

    Scratch scratch;
    World world = MakeWorld(files);
    // The window handles must be in world before the checker is built from it and before any step
    // draws its arguments.
    scratch.Fill(world);
    Checker checker(world, UserWindows(), report);
    checker.ListsOnOpen("SoakUser's Mailbox", MailList::Page1, kPage1);
    checker.ListsOnOpen("SoakUser's Mailbox", MailList::Page2, {});
    checker.ListsOnOpen("SoakUser's Mailbox", MailList::Page3, {});
    checker.ListsOnOpen("Incoming/Saved Mail", MailList::Saved, kSaved);

    // The user fills the draft before anything runs (not traced as ours:
    // the trace is read from here on).
    HWND draft = nullptr;
    EnumChildWindows(FindWindowExA(frame, nullptr, "MDIClient", nullptr), FindDraft, reinterpret_cast<LPARAM>(&draft));
    HWND draft_field = draft ? FindWindowExA(draft, nullptr, "_AOL_Edit", nullptr) : nullptr;
    if (draft_field) {
        DWORD_PTR ignored = 0;
        // Sent with a time limit, since the host's chaos may already have begun and a plain send
        // to a hung window would not return.
        SendMessageTimeoutA(draft_field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Mom"), SMTO_BLOCK, 5000, &ignored);
    }

    // The user's question box, open before anything runs.
    if (const sdk::Routine* open = sdk::FindRoutineByVerb("open-keyword")) {
        cli::Value keyword;
        keyword.kind = sdk::Kind::Text;
        keyword.text = L"test://question/Keep the draft?";
        library->Call(*open, {keyword});
    }
    // If no box appears, that is one break at time 0 and the run carries on. check_user_box then
    // has nothing to watch.
    HWND user_box = testsupport::WaitForDialog(L"America Online", 15000, host.id());
    if (!user_box) report.Break(0, "the user's message box did not open at the start");

    Tail chaos_log(records + "\\chaos.txt"), host_log(records + "\\host.txt"), trace(records + "\\trace.txt");
    // What the setup itself sent is no routine's; the host's ground truth
    // meanwhile counts (the chaos starts with the frame: mail came already).
    trace.Lines();
    report.startup_ms = since(began);

    bool saw_header = false;
    auto read_logs = [&] {
        // Every line of one reading gets the same time, so the logs have to be read right before
        // and right after a call for their lines to fall on the proper side of it.
        const std::int64_t now = now_ms();
        for (const std::string& line : chaos_log.Lines()) {
            // Only the very first line can be a header. If it does not parse as one, it is still
            // tried as a fault.
            if (!saw_header) {
                saw_header = true;
                if (ParseChaosHeader(line)) continue;
            }
            if (auto fault = ParseFaultLine(line)) {
                report.faults.Add(*fault);
                checker.Fault(*fault);
            }
        }
        for (const std::string& line : host_log.Lines()) checker.HostLine(Unescape(line), now);
        for (const std::string& line : trace.Lines())
            if (auto t = ParseTraceLine(line)) checker.TraceLine(*t, now);
    };

    // The user's box stays until chaos closes it.
    int chaos_box_closes = 0;
    auto check_user_box = [&] {
        if (!user_box || IsWindow(user_box)) return;
        // The count of closes by chaos is compared with the one saved before the call. If it was 2
        // and is now 3, chaos explains the missing box; if it is still 2, something else closed
        // it. The logs must have been read first, or a close by chaos would be blamed on the
        // routine.
        const int by_chaos = checker.Closes("chaos", "America Online");
        if (by_chaos == chaos_box_closes) {
            report.Break(now_ms(), "the user's message box was closed while " + checker.Running(now_ms()) + " ran");
        }
        user_box = nullptr;
    };

    // zandor answers within its send limit, its window still there. Just
    // after a click its handler may still be at work: one send to the host
    // within the limit, and the player's open of a file, which takes Wine up
    // to seconds of its own (as zandor's tests of a hung host allow).
    const DWORD zandor_limit = 3000 + static_cast<DWORD>(o.grace_ms);
    const DWORD zandor_after_input_limit = 3000 + 4000;
    auto check_zandor = [&](const std::string& after, DWORD limit) {
        ++report.zandor_checks;
        // The checks run from the gravest down, and the first to fail ends them, so one dead
        // zandor does not give three breaks at once. The main loop stops on false after a step;
        // work_zandor ignores the result.
        if (zandor.WaitForExit(0)) {
            report.Break(now_ms(), "zandor ended (after " + after + ")");
            return false;
        }
        if (!IsWindowVisible(zandor.window())) {
            report.Break(now_ms(), "zandor's window was hidden or gone (after " + after + ")");
            return false;
        }
        const auto asked = Clock::now();
        const bool answered = Answers(zandor.window(), limit);
        const std::int64_t took = since(asked);
        if (took > report.zandor_longest_ms) {
            report.zandor_longest_ms = took;
            report.zandor_longest_after = after;
        }
        if (!answered) {
            report.Break(now_ms(), "zandor did not answer within " + std::to_string(limit) + " ms (after " + after + ")");
            return false;
        }
        return true;
    };

    // zandor worked as a person works it.
    Rng input_rng(o.seed ^ 0x5A4E44ull);
    auto work_zandor = [&] {
        // Out of ten: play three, stop two, random two, a song from the list one, the menu two.
        const std::uint32_t pick = input_rng.Below(10);
        std::string what;
        auto click = [&](int id) {
            RECT r{};
            GetWindowRect(zandor.control(id), &r);
            if (o.real_input) {
                e2e::ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
            } else {
                zandor.ClickLabel(id);
            }
        };
        try {
            if (pick < 3) {
                click(platform::kIdPlayButton);
                // The assignment inside the index names the input for check_zandor below while
                // counting it. It runs only after the click has succeeded.
                ++report.inputs[what = "play"];
            } else if (pick < 5) {
                click(platform::kIdStopButton);
                ++report.inputs[what = "stop"];
            } else if (pick < 7) {
                click(platform::kIdRandom);
                ++report.inputs[what = "random"];
            } else if (pick < 8) {
                const LRESULT n = SendMessageW(zandor.control(platform::kIdMp3List), LB_GETCOUNT, 0, 0);
                if (n > 0) zandor.ActivateEntry(static_cast<int>(input_rng.Below(static_cast<std::uint32_t>(n))));
                ++report.inputs[what = "song"];
            } else {
                // Advertise, repeat or random play from the popup, by keys.
                static const std::vector<std::vector<std::string>> picks = {
                    {"Down", "Down", "Return"},
                    {"Down", "Down", "Down", "Right", "Down", "Return"},
                    {"Down", "Down", "Down", "Right", "Down", "Down", "Return"},
                    {"Escape"},
                };
                const auto& keys = input_rng.Pick(picks);
                if (o.real_input) {
                    click(platform::kIdMenuButton);
                    // "#32768" is the window class of Windows menus. The keys wait for the menu to
                    // exist, or they would go to whatever has the focus.
                    if (testsupport::WaitFor([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, 3000)) {
                        e2e::PressKeys(keys);
                    }
                    testsupport::WaitFor([] { return FindWindowW(L"#32768", nullptr) == nullptr; }, 3000);
                    // A menu that is still open after the keys gets an Escape, so it does not
                    // swallow the next click.
                    if (HWND popup = FindWindowW(L"#32768", nullptr)) PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
                } else {
                    const int ids[] = {platform::kIdAdv, platform::kIdRepeatMp3s, platform::kIdRandomMp3s, 0};
                    // Pick returns a reference into picks, so the distance from the first element
                    // is the index of the choice. The second list of keys gives 1, the repeat
                    // entry; the Escape list gives 3, whose id 0 means choose nothing.
                    const int id = ids[&keys - &picks[0]];
                    if (id) zandor.Choose(id);
                }
                ++report.inputs[what = "menu"];
            }
        } catch (const std::exception&) {
            // Input that could not be given is counted, not held against zandor; its health is
            // still checked below.
            ++report.inputs["input failed"];
        }
        e2e::PumpFor(50);
        check_zandor("a click: " + what, zandor_after_input_limit);
    };

    // The saving child, killed at random moments.
    const std::string saved_file = files + "\\saver.txt";
    SaverChild saver;
    // How often this is drawn from depends on the clock, so it too is kept apart from the
    // generator that picks the steps.
    Rng saver_rng(o.seed ^ 0x5AFEull);
    auto saver_tick = [&] {
        // Called once for each pass of the main loop, so a child may outlive its time by as long
        // as a step takes. The first call finds no child and only starts one.
        if (saver.process && GetTickCount64() < saver.kill_at) return;
        if (saver.process) {
            saver.process.Kill();
            saver.process.WaitForExit(5000);
            saver.process = testsupport::ChildProcess();
            ++report.saver_kills;
            // Wine lets a killed writer's last write land a moment later.
            Sleep(50);
            // A child killed before its first save may have left no file, and that is no fault.
            if (Exists(saved_file)) {
                ++report.saves_checked;
                const std::string bytes = ReadAll(saved_file);
                if (!IsWholeVersion(bytes)) {
                    report.Break(now_ms(), "the saved file holds no whole version after the saver was killed (" +
                                               std::to_string(bytes.size()) + " bytes, starting \"" +
                                               bytes.substr(0, 40) + "\")");
                }
            }
        }
        saver.process = testsupport::ChildProcess::Start(saver_exe, {saved_file, dll_path});
        // Below(3000) gives 0 to 2999, so a child is due to be killed 200 to 3199 ms after its
        // start.
        saver.kill_at = GetTickCount64() + 200 + saver_rng.Below(3000);
    };

    // The save routines of the soak's own calls: the old text whole or the new.
    std::map<std::string, std::string> file_before;

    Rng rng(o.seed);
    const std::int64_t end_ms = o.seconds * 1000;
    while (now_ms() < end_ms) {
        saver_tick();
        // About one pass in eight works zandor instead of calling a routine. The draw comes from
        // the main generator and so is part of what a seed replays.
        if (rng.OneIn(8)) {
            watchdog.Arm("real input to zandor", 120000);
            work_zandor();
            watchdog.Disarm();
            read_logs();
            continue;
        }
        const Step& step = DrawStep(rng);
        // The arguments come from the same generator as the step, so adding, dropping or
        // reordering draws changes every later step of a given seed.
        std::vector<cli::Value> args = step.make(rng, world);
        const sdk::Routine& row = *step.row;

        // What a save should leave: the text and CR LF, or each item and CR LF.
        std::string save_path, wanted;
        // The two routines take their arguments in opposite order: save-text has the text first
        // and the path second, save-list the path first.
        if (step.verb == "save-text" && args.size() == 2) {
            save_path = Narrow(args[1].text);
            wanted = Narrow(args[0].text) + "\r\n";
        } else if (step.verb == "save-list" && args.size() == 2) {
            save_path = Narrow(args[0].text);
            for (const std::wstring& item : cli::Lines(args[1].text)) wanted += Narrow(item) + "\r\n";
        }
        if (!save_path.empty())
            file_before[save_path] = Exists(save_path) ? ReadAll(save_path) : std::string("\x01missing");

        read_logs();
        check_user_box();
        // Taken after the logs are read and before the call, so only closes during the call can
        // raise the count above it.
        chaos_box_closes = checker.Closes("chaos", "America Online");
        const int traced_before = report.traced;
        const std::int64_t start = now_ms();
        checker.BeginCall(step, args, start);
        // How many messages the call will send is not known yet, so the watchdog assumes 100 and
        // adds a minute. The bound the call is judged by is worked out afterwards.
        const std::int64_t loose_bound = BoundMs(step, args, o.wait_ms, o.send_ms, 100);
        watchdog.Arm(step.verb, loose_bound + 60000);
        const auto t_start = Clock::now();
        library->Call(row, args);
        const std::int64_t took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t_start).count();
        watchdog.Disarm();
        // This has to come before EndCall, so the checker sees the call's own lines before it
        // closes the call, and before sends is worked out from the trace count.
        read_logs();
        // Both kinds of hang are looked up at the start and at the end of the call, since a fault
        // may begin or pass while it runs.
        const bool hang = report.faults.Active("hang-short", start + took, 60000) ||
                          report.faults.Active("hang-long", start + took, 60000) ||
                          report.faults.Active("hang-short", start, 60000) ||
                          report.faults.Active("hang-long", start, 60000);
        checker.EndCall(now_ms(), hang);
        check_user_box();
        // Each message is bounded by the send limit: those the host handled
        // during the call (its trace), and two more that may have met a hang
        // (one that waits the limit out, and one after the host came back
        // and hung again; between them sends give up at once).
        const std::int64_t sends = 2 + (report.traced - traced_before);
        // With 40 messages traced before the call and 45 after it, sends is 7, and the bound
        // allows for seven send limits.
        report.Call(step.verb, took, BoundMs(step, args, o.wait_ms, o.send_ms, sends), start);

        if (!save_path.empty()) {
            ++report.saves_checked;
            const std::string now_bytes = Exists(save_path) ? ReadAll(save_path) : std::string("\x01missing");
            // The old content is fine as well, since a save may fail while the host misbehaves.
            // The "missing" marker makes no file a state like any other: still missing passes, but
            // a file that was there and is now gone does not.
            if (now_bytes != wanted && now_bytes != file_before[save_path]) {
                report.Break(now_ms(), step.verb + " left " + save_path + " neither old nor new (" +
                                           std::to_string(now_bytes.size()) + " bytes)");
            }
        }
        scratch.Restore();
        // Leaving the loop skips no cleanup: the programs are still ended and the summary written
        // below.
        if (!check_zandor(step.verb, zandor_limit)) break;
        if (!host.IsRunning()) {
            report.Break(now_ms(), "the stand-in host ended (after " + step.verb + ")");
            break;
        }
    }

    // The child writes into the files folder, so it has to be gone before that folder is emptied.
    if (saver.process) {
        saver.process.Kill();
        saver.process.WaitForExit(5000);
    }
    e2e::PumpFor(500);
    // Picks up what the host logged after the last call, before the run time is fixed.
    read_logs();
    report.ran_ms = now_ms();
    const auto ending = Clock::now();

    // zandor ends when asked, as a person closes it.
    if (!zandor.WaitForExit(0)) {
        // Posted rather than sent, so a zandor that hangs cannot hold up the soak; the wait below
        // sets the limit.
        PostMessageW(zandor.window(), WM_CLOSE, 0, 0);
        if (!zandor.WaitForExit(15000)) report.Break(now_ms(), "zandor did not end within 15 s of WM_CLOSE");
    }
    // The host's logs are written through as they go; its own close would
    // stop at the draft's question.
    if (host.IsRunning()) {
        // The end of the process closes its log files, which are copied and then deleted below.
        host.Kill();
        host.WaitForExit(5000);
    }
    report.shutdown_ms = since(ending);
    if (!o.out.empty()) {
        for (const char* name : {"chaos.txt", "host.txt", "trace.txt"})
            CopyFileA((records + "\\" + name).c_str(), (o.out + "\\" + name).c_str(), FALSE);
        // Opened without append, so it replaces a summary left in the same folder by an earlier
        // run.
        std::ofstream(summary_path, std::ios::binary) << report.Summary();
    }
    if (!o.songs.empty()) e2e::RemoveSettings();
    RemoveFolder(records);
    RemoveFolder(files);
    return report;
}

}  // namespace soak
