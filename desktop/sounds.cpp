#include "desktop/sounds.h"

#include "desktop/files.h"
#include "platform/ui/sound.h"
#include "platform/system/files.h"
#include "platform/ui/mci_command.h"

namespace desktop {
namespace {

// The command word, one space and the quoted path. A path with a space goes
// in its short form where the volume has one: a device that a command opens
// by itself is opened again by the path unquoted on some systems, and a
// space would cut it there. Play and stop name the file the same way, so a
// stop finds the device its play opened.
void SendFileCommand(const wchar_t* verb, const std::wstring& path) {
    if (!FileExists(path)) return;
    const std::wstring element = path.find(L' ') == std::wstring::npos ? path : platform::ShortPathOf(path);
    const auto quoted = platform::QuoteMciPath(element);
    if (!quoted) return;
    platform::SendMciString(verb + (L" " + *quoted));
}

}  // namespace

void PlayWave(const std::wstring& path) {
    if (FileExists(path)) platform::PlayWaveFile(path);
}

void PlayMedia(const std::wstring& path) { SendFileCommand(L"play", path); }
void StopMedia(const std::wstring& path) { SendFileCommand(L"stop", path); }

}  // namespace desktop
