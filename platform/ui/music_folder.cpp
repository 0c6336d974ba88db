#include "platform/ui/music_folder.h"

#include <windows.h>
#include <shlobj.h>

namespace platform {

std::wstring MusicFolder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_MYMUSIC, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

}  // namespace platform
