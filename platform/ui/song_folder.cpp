#include "platform/ui/song_folder.h"

#include <windows.h>

#include <algorithm>

#include "platform/system/unique_handle.h"

namespace platform {
namespace {

bool EndsWithMp3(const std::wstring& name) {
    if (name.size() < 4) return false;
    return CompareStringOrdinal(name.c_str() + name.size() - 4, 4, L".mp3", 4, TRUE) == CSTR_EQUAL;
}

std::wstring FullPath(const std::wstring& dir) {
    const DWORD n = GetFullPathNameW(dir.c_str(), 0, nullptr, nullptr);
    if (n == 0) return {};
    std::wstring out(n, L'\0');
    const DWORD got = GetFullPathNameW(dir.c_str(), n, out.data(), nullptr);
    if (got == 0 || got >= n) return {};
    out.resize(got);
    // Keep the backslash of a root ("C:\") only, as the list reports it.
    while (out.size() > 3 && (out.back() == L'\\' || out.back() == L'/')) out.pop_back();
    return out;
}

}  // namespace

bool ListSongFolder(const std::wstring& dir, SongFolder& out) {
    if (dir.empty() || dir.find_first_of(L"*?\"<>|") != std::wstring::npos) return false;
    const std::wstring full = FullPath(dir);
    if (full.empty()) return false;
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;

    const std::wstring pattern = full + (full.back() == L'\\' ? L"*" : L"\\*");
    WIN32_FIND_DATAW data;
    UniqueFind find(FindFirstFileW(pattern.c_str(), &data));
    std::vector<std::wstring> files;
    if (!find) {
        // An empty root has no "." entry: nothing found is still a listing.
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
        out.directory = full;
        out.files.clear();
        return true;
    }
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && EndsWithMp3(data.cFileName))
            files.emplace_back(data.cFileName);
    } while (FindNextFileW(find.get(), &data));

    // Without regard to case, letter by letter: a locale-aware comparison
    // costs more than reading the whole directory once it holds thousands.
    std::sort(files.begin(), files.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                    TRUE) == CSTR_LESS_THAN;
    });
    out.directory = full;
    out.files = std::move(files);
    return true;
}

}  // namespace platform
