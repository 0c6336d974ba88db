#include "platform/ui/sound.h"

#include <windows.h>
#include <mmsystem.h>

#include "platform/system/files.h"

namespace platform {

void PlayWaveFile(const std::wstring& path) {
    const auto ansi = ExactAnsiPath(path);
    if (!ansi || ansi->empty()) return;
    sndPlaySoundA(ansi->c_str(), SND_ASYNC | SND_NODEFAULT);
}

void SendMciString(const std::wstring& command) {
    // The command carries a path, so it gets the same exact conversion.
    const auto ansi = ExactAnsiPath(command);
    if (!ansi || ansi->empty()) return;
    mciSendStringA(ansi->c_str(), nullptr, 0, nullptr);
}

}  // namespace platform
