#include "platform/ui/music_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "platform/ui/late_library.h"

namespace platform {

std::wstring MusicFolder() {
    // The shell's library is large and only a first start asks it this.
    const auto folder_path = LateFunction<decltype(SHGetFolderPathW)>(L"shell32.dll", "SHGetFolderPathW");
    wchar_t path[MAX_PATH] = {};
    if (!folder_path || FAILED(folder_path(nullptr, CSIDL_MYMUSIC, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

}  // namespace platform
