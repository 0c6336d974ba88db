#pragma once
// The media player as the application sees it, without the platform's
// headers: open plays at once, stop, the play state (2 while playing), and a
// callback when a file has played to its end.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual bool Open(const std::wstring& path) = 0;
    virtual void Stop() = 0;
    virtual int PlayState() const = 0;
};

// The MCI-backed player; on_end_of_file runs on the calling thread's loop.
std::unique_ptr<MediaPlayer> CreateMediaPlayer(std::function<void()> on_end_of_file);

}  // namespace platform
