#pragma once
// The media player as the application sees it, without the platform's
// headers: open plays at once, stop, close, the play state, and a callback
// when a file has played to its end.
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class PlayState { stopped, paused, playing };

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Opens the file and starts it playing, replacing what played. False
    // when the file cannot be played; then nothing plays.
    virtual bool Open(const std::wstring& path) = 0;
    virtual void Stop() = 0;
    // Ends playback and lets go of the file; no end-of-file comes for it.
    virtual void Close() = 0;
    virtual PlayState State() const = 0;
};

// The MCI-backed player; on_end_of_file runs on the calling thread's loop.
std::unique_ptr<MediaPlayer> CreateMediaPlayer(std::function<void()> on_end_of_file);

}  // namespace platform
