#pragma once
// Listing a directory's "*.mp3" files.
#include <string>
#include <vector>

namespace platform {

struct SongFolder {
    std::wstring directory;           // full path; a trailing backslash only for a root
    std::vector<std::wstring> files;  // names only, in order of their letters regardless of case
};

// The files (not directories) directly in `dir` whose names end in ".mp3" in
// any letter case. False when `dir` is not an existing, readable directory.
bool ListSongFolder(const std::wstring& dir, SongFolder& out);

}  // namespace platform
