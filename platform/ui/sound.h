#pragma once
// Sounds through winmm: background wave sounds and MCI command strings.
#include <string>

namespace platform {

// sndPlaySoundA(path, SND_ASYNC | SND_NODEFAULT): returns at once and the
// sound plays on, replacing one still playing; a file that is no playable
// wave stays silent. Nothing happens for a path the ANSI code page cannot
// hold exactly.
void PlayWaveFile(const std::wstring& path);

// mciSendStringA(command, no return buffer, 0, no callback window); the
// result is not looked at. Nothing is sent for a command the ANSI code page
// cannot hold exactly.
void SendMciString(const std::wstring& command);

}  // namespace platform
