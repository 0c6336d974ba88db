/*
 * Gives a test a real directory on disk and takes it away again. Construction makes the directory,
 * the helpers build paths under it and write or list files there, and destruction walks the tree
 * and deletes it. The one path held by the object ties these together: names given to the helpers
 * are relative to it, while Read takes a full path. Failed Win32 calls are not reported here, so a
 * test notices them through the "<missing>" text, an empty listing or a later check.
 */
#pragma once
// A directory of the test's own under the temporary folder, removed with
// everything in it (attributes cleared first) when the test ends.
#include <windows.h>

#include <string>

namespace testing_util {

class ScratchDir {
public:
    ScratchDir() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static unsigned counter = 0;
        // The process id keeps test programs running side by side apart, and the counter does so
        // for objects within one process: the third object of process 812 ends in 812-3.
        // GetTempPathW gives a path with a trailing backslash, so no separator is added.
        path_ = std::wstring(temp) + L"zandor-files-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(++counter);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    // A copy would hold the same path, and whichever object ended first would delete the other's
    // files.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() { Remove(path_); }

    const std::wstring& Path() const { return path_; }
    std::wstring operator/(const std::wstring& name) const { return path_ + L"\\" + name; }

    // Writes `bytes` to `name` and gives its full path.
    std::wstring Write(const std::wstring& name, const std::string& bytes, DWORD attributes = 0) const {
        const std::wstring full = *this / name;
        const HANDLE h = CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            // Empty content skips the write, yet the file exists with length zero, since
            // CREATE_ALWAYS has already made it.
            if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            CloseHandle(h);
        }
        if (attributes) SetFileAttributesW(full.c_str(), attributes);
        return full;
    }

    std::wstring MakeDir(const std::wstring& name) const {
        const std::wstring full = *this / name;
        CreateDirectoryW(full.c_str(), nullptr);
        return full;
    }

    // The whole content of a file; "<missing>" when it cannot be read.
    static std::string Read(const std::wstring& path) {
        const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return "<missing>";
        std::string out;
        char buffer[65536];
        DWORD got = 0;
        while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
        CloseHandle(h);
        return out;
    }

    // The names in the directory, "." and ".." left out.
    std::wstring Listing() const {
        std::wstring names;
        WIN32_FIND_DATAW entry;
        const HANDLE h = FindFirstFileW((path_ + L"\\*").c_str(), &entry);
        if (h == INVALID_HANDLE_VALUE) return names;
        do {
            const std::wstring name = entry.cFileName;
            // Each name is followed by a semicolon, in the order the file system gives them: two
            // files give "a.txt;b.txt;", an empty directory gives "".
            if (name != L"." && name != L"..") names += name + L";";
        } while (FindNextFileW(h, &entry));
        FindClose(h);
        return names;
    }

private:
    static void Remove(const std::wstring& dir) {
        WIN32_FIND_DATAW entry;
        const HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &entry);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                // Following ".." would climb out of the directory and delete its parent's content.
                if (name == L"." || name == L"..") continue;
                const std::wstring full = dir + L"\\" + name;
                // DeleteFileW refuses a read-only file. The attributes in entry were taken before
                // this call, so the directory test below still holds.
                SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Remove(full);
                else DeleteFileW(full.c_str());
            } while (FindNextFileW(h, &entry));
            FindClose(h);
        }
        // Works only on an empty directory, hence the children go first and the search handle is
        // closed before this.
        RemoveDirectoryW(dir.c_str());
    }

    std::wstring path_;
};

}  // namespace testing_util
