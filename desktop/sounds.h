#pragma once
// Sounds from a file. Each routine acts only when the directory search finds
// a plain file for the path (see files.h), and returns at once: the sound
// plays on in the background. Nothing is reported.
#include <string>

namespace desktop {

// A wave file in the background, replacing one still playing; a file that is
// no playable wave stays silent (no default sound).
void PlayWave(const std::wstring& path);

// "play" and "stop" sent to the multimedia command interface for the file,
// which opens it as a device by its type. The path stands in the command
// quoted, so it is one word however it is spelled and cannot add words of
// its own; a path that quoting cannot hold makes no sound.
void PlayMedia(const std::wstring& path);
void StopMedia(const std::wstring& path);

}  // namespace desktop
