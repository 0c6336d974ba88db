// zandor.exe: the main window wired to its handlers, the host's chat room,
// the MCI player and the settings file.
#include <memory>

#include "app/pick_random.h"
#include "app/win/settings.h"
#include "app/window_handlers.h"
#include "host/chat_room.h"
#include "platform/ui/main_window.h"
#include "platform/ui/media_player.h"
#include "platform/ui/music_folder.h"
#ifdef ZANDOR_TEST_HOOKS
#include "app/win/test_hooks.h"
#endif

namespace {

class HostChat : public app::Chat {
public:
    void Post(const std::wstring& line) override { host::SendChatLine(line); }
};

}  // namespace

// A GUI program; mingw-w64's start-up calls main for it as well.
int main() {
    platform::MainWindow window;
    HostChat chat;
    app::FileSettings settings;
    app::ClockRandom random;
    app::WindowHandlers* handlers_of_player = nullptr;
    std::unique_ptr<platform::MediaPlayer> player = platform::CreateMediaPlayer([&handlers_of_player] {
        if (handlers_of_player) handlers_of_player->OnEndOfFile();
    });
    app::WindowHandlers handlers(window, chat, *player, settings, random, platform::MusicFolder);
    handlers_of_player = &handlers;
#ifdef ZANDOR_TEST_HOOKS
    app::InstallTestHooks(window, *player);
#endif

    if (!window.Create(handlers)) return 1;
    return window.Run();
}
