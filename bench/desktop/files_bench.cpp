// The file routines beside the bare work they rest on, alternating in one
// run, medians of the rounds:
// - saving a list of N items: SaveListToFile against converting the same
//   items and writing the bytes with one WriteFile;
// - loading it: LoadListFromFile against one ReadFile of the same bytes,
//   split at the line ends and converted line by line;
//   both into an in-memory list, so the list itself costs nothing;
// - the directory search (FileExists) over a folder of N hidden files,
//   which it must walk to the end, against a bare FindFirstFileA loop.
//   files_bench [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/files.h"

namespace {

// An index outside the list, negative ones included, yields an empty string and never touches the
// vector. The vector is public so that Lists can fill it directly and compare whole lists after a
// load.
class MemoryList final : public util::ListControl {
public:
    std::vector<std::wstring> items;
    int Count() const override { return static_cast<int>(items.size()); }
    std::wstring ItemText(int i) const override {
        return i >= 0 && i < Count() ? items[static_cast<size_t>(i)] : std::wstring();
    }
    void Add(const std::wstring& text) override { items.push_back(text); }
};

double Now() {
    // The counter's frequency is fixed while the system runs, so it is asked for once, on the
    // first call.
    static LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

template <typename F>
double Time(F f) {
    const double t0 = Now();
    f();
    return Now() - t0;
}

// Takes its own copy, so sorting leaves the caller's samples in order. The vector must not be
// empty. Of 7 samples it returns the fourth smallest; of an even number, the upper of the two
// middle ones.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The first call only measures, the second fills a string of exactly that size. The length is
// passed in, so no terminator is counted, and empty text measures 0 and comes back empty.
std::string Ansi(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The reverse of Ansi, measured and filled the same way. The length is in bytes, which in a
// double-byte code page can exceed the number of characters.
std::wstring Wide(const char* bytes, size_t length) {
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(length), out.data(), n);
    return out;
}

// Every item, the last one too, is followed by a line end, which BareLoad needs to see it.
// CREATE_ALWAYS replaces the file of the round before.
void BareSave(const std::wstring& path, const MemoryList& list) {
    std::string bytes;
    for (int i = 0; i < list.Count(); ++i) {
        bytes += Ansi(list.ItemText(i));
        bytes += "\r\n";
    }
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

void BareLoad(const std::wstring& path, MemoryList& list) {
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD got = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(h);
    size_t start = 0;
    // Only text closed by a line end becomes an item. For "ab\r\ncd\r\n" the ends are found at 2
    // and 6, giving "ab" and "cd"; the search from 8 then finds nothing and the loop stops.
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        list.Add(Wide(bytes.data() + start, end - start));
    }
}

int BareSearch(const std::string& pattern) {
    WIN32_FIND_DATAA entry;
    const HANDLE h = FindFirstFileA(pattern.c_str(), &entry);
    if (h == INVALID_HANDLE_VALUE) return 0;
    int n = 0;
    // FindFirstFileA has already delivered an entry, so it is counted before the next one is asked
    // for.
    do ++n;
    while (FindNextFileA(h, &entry));
    FindClose(h);
    return n;
}

// The process id in the name keeps two runs at once apart. GetTempPathW ends its path with a
// backslash, so the name follows directly; the caller removes the folder with RemoveDir.
std::wstring TempDir(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring dir = std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

void RemoveDir(const std::wstring& dir) {
    WIN32_FIND_DATAW entry;
    const HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &entry);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring full = dir + L"\\" + entry.cFileName;
            // DeleteFileW refuses read-only files, so the attributes are reset first.
            SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(full.c_str());
        } while (FindNextFileW(h, &entry));
        // The search handle has to be closed before the folder is removed, as an open one keeps it
        // in use.
        FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
}

// Both times come in as seconds. For 100000 items in 0.05 s it prints 50.00 ms and 0.500 us per
// item.
void Report(const char* what, int n, double ours, double floor) {
    std::printf("  %-34s %7d   ours %8.2f ms (%6.3f us/item)   floor %8.2f ms   ratio %.2f\n", what, n, ours * 1e3,
                ours * 1e6 / n, floor * 1e3, ours / floor);
}

void Lists(int n, int rounds) {
    const std::wstring dir = TempDir(L"zandor-bench-list-");
    MemoryList list;
    // The accented letter puts a character outside ASCII through the conversion both ways, so the
    // comparison after loading covers it.
    for (int i = 0; i < n; ++i) list.items.push_back(L"item number " + std::to_wstring(i) + L" with a few words \u00E9");
    const std::wstring ours_path = dir + L"\\ours.txt", bare_path = dir + L"\\bare.txt";
    std::vector<double> save, bare_save, load, bare_load;
    for (int r = 0; r < rounds; ++r) {
        // The saves must come before the loads, which read the files just written.
        save.push_back(Time([&] { desktop::SaveListToFile(ours_path, list); }));
        bare_save.push_back(Time([&] { BareSave(bare_path, list); }));
        // Add appends, so each round needs fresh lists for the comparison to hold.
        MemoryList a, b;
        load.push_back(Time([&] { desktop::LoadListFromFile(ours_path, a); }));
        bare_load.push_back(Time([&] { BareLoad(bare_path, b); }));
        if (a.items != list.items || b.items != list.items) std::printf("  (lists differ!)\n");
    }
    Report("save list", n, Median(save), Median(bare_save));
    Report("load list", n, Median(load), Median(bare_load));
    RemoveDir(dir);
}

void Search(int n, int rounds) {
    const std::wstring dir = TempDir(L"zandor-bench-dir-");
    for (int i = 0; i < n; ++i) {
        const std::wstring path = dir + L"\\file" + std::to_wstring(i) + L".dat";
        CloseHandle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    }
    const std::wstring pattern = dir + L"\\*";
    // Converted once here, so that the timed search does not pay for it.
    const std::string ansi_pattern = Ansi(pattern);
    std::vector<double> ours, bare;
    bool found = false;
    int seen = 0;
    for (int r = 0; r < rounds; ++r) {
        ours.push_back(Time([&] { found = desktop::FileExists(pattern); }));
        bare.push_back(Time([&] { seen = BareSearch(ansi_pattern); }));
    }
    // The bare loop also counts "." and "..", so 1000 files make 1002 entries. A search that
    // reports a find may have stopped early, and its time would not stand for a full walk.
    if (found || seen != n + 2) std::printf("  (search saw %d entries, found %d)\n", seen, found);
    Report("directory search, all hidden", n, Median(ours), Median(bare));
    RemoveDir(dir);
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and is raised to 1, so Median always has a sample.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::printf("medians of %d alternating rounds\n", rounds);
    // Two sizes ten times apart show whether the time per item stays level as the list grows.
    for (int n : {10000, 100000}) Lists(n, rounds);
    for (int n : {1000, 10000}) Search(n, rounds);
    return 0;
}
