/*
 * Installs a message hook through which a test can set the idle interval and query check marks and
 * player state. The hook returns true with a result for the messages it answers, and false for the
 * others.
 */
#include "app/win/test_hooks.h"

#include "platform/ui/layout.h"
#include "platform/ui/main_window.h"
#include "platform/ui/media_player.h"

namespace app {

void InstallTestHooks(platform::MainWindow& window, const platform::MediaPlayer& player) {
    // Both captures are references, so window and player must outlive the hook's use.
    window.SetMessageHook([&window, &player](unsigned message, std::uintptr_t wparam, std::intptr_t,
                                             std::intptr_t& result) {
        if (message == kMsgTestIdlerInterval) {
            window.SetIdlerInterval(static_cast<unsigned>(wparam));
            result = 0;
            return true;
        }
        if (message == kMsgTestQueryCheck) {
            // An id that matches no entry keeps this 0, the same answer as an unchecked item.
            result = 0;
            for (const auto& c : platform::layout::kCheckedItems)
                if (static_cast<std::uintptr_t>(c.id) == wparam) result = window.IsChecked(c.item) ? 1 : 0;
            return true;
        }
        if (message == kMsgTestQueryPlayer) {
            result = static_cast<std::intptr_t>(player.State());
            return true;
        }
        return false;
    });
}

}  // namespace app
