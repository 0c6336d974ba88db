// zandor.exe: the main window wired to the application's handlers, the host's
// chat room, the MCI player and the settings file.
#include <memory>

#include "app/pick_random.h"
#include "app/win/settings.h"
#include "app/zandor.h"
#include "host/chat_room.h"
#include "platform/ui/main_window.h"
#include "platform/ui/media_player.h"
#include "platform/system/message_loop.h"
#include "text/mirror.h"

namespace {

class WindowView : public app::View {
public:
    explicit WindowView(platform::MainWindow& w) : w_(w) {}
    void SetRoundRegion() override { w_.SetRoundRegion(); }
    void MakeTopmost() override { w_.MakeTopmost(); }
    void Minimize() override { w_.Minimize(); }
    std::wstring Caption(app::Label l) const override { return w_.Caption(ToHidden(l)); }
    void SetCaption(app::Label l, const std::wstring& t) override { w_.SetCaption(ToHidden(l), t); }
    bool IsChecked(app::MenuCheck m) const override { return w_.IsChecked(ToCheck(m)); }
    void SetChecked(app::MenuCheck m, bool c) override { w_.SetChecked(ToCheck(m), c); }
    void EnableIdler(bool e) override { w_.EnableIdler(e); }
    std::wstring ListDirectory() const override { return w_.ListDirectory(); }
    bool SetListDirectory(const std::wstring& d) override { return w_.SetListDirectory(d); }
    std::size_t ListCount() const override { return w_.ListCount(); }
    int ListIndex() const override { return w_.ListIndex(); }
    std::wstring ListFileName() const override { return w_.ListFileName(); }
    void SelectListIndex(int i) override { w_.SelectListIndex(i); }
    std::wstring AskText(const std::wstring& p, const std::wstring& t, const std::wstring& d) override {
        return w_.AskText(p, t, d);
    }
    void Tell(const std::wstring& m) override { w_.Tell(m); }

private:
    static platform::HiddenLabel ToHidden(app::Label l) {
        switch (l) {
            case app::Label::ascii: return platform::HiddenLabel::ascii;
            case app::Label::handle: return platform::HiddenLabel::handle;
            case app::Label::repeatmode: return platform::HiddenLabel::repeatmode;
            case app::Label::randommode: return platform::HiddenLabel::randommode;
        }
        return platform::HiddenLabel::handle;
    }
    static platform::CheckItem ToCheck(app::MenuCheck m) {
        switch (m) {
            case app::MenuCheck::repeatmp3s: return platform::CheckItem::repeatmp3s;
            case app::MenuCheck::randommp3s: return platform::CheckItem::randommp3s;
            case app::MenuCheck::idleron: return platform::CheckItem::idleron;
            case app::MenuCheck::idleroff: return platform::CheckItem::idleroff;
        }
        return platform::CheckItem::idleroff;
    }
    platform::MainWindow& w_;
};

class HostChat : public app::Chat {
public:
    void Post(const std::wstring& line) override { host::SendChatLine(line); }
};

class MediaPlayerPort : public app::Player {
public:
    explicit MediaPlayerPort(platform::MediaPlayer& p) : p_(p) {}
    void Open(const std::wstring& path) override { p_.Open(path); }
    void Stop() override { p_.Stop(); }
    int PlayState() override { return p_.PlayState(); }

private:
    platform::MediaPlayer& p_;
};

class Events : public platform::MainWindowEvents {
public:
    Events(app::Zandor& z, platform::MainWindow& w) : z_(z), w_(w) {}
    void OnLoad() override { z_.Load(); }
    void OnUnload() override { z_.Unload(); }
    void OnPlay() override { z_.Play(); }
    void OnStop() override { z_.Stop(); }
    void OnRandom() override { z_.Random(); }
    void OnIdlerTick() override { z_.IdlerTick(); }
    void OnMenu(platform::MenuCommand c) override {
        using C = platform::MenuCommand;
        switch (c) {
            case C::adv: z_.Advertise(); break;
            case C::editDIR: z_.EditDirectory(); break;
            case C::repeatmp3s: z_.ToggleRepeat(); break;
            case C::randommp3s: z_.ToggleRandom(); break;
            case C::edithandle: z_.EditHandle(); break;
            case C::idleron: z_.IdlerOn(); break;
            case C::idleroff: z_.IdlerOff(); break;
            case C::min: z_.Minimize(); break;
            case C::exit: w_.Close(); break;
        }
    }

private:
    app::Zandor& z_;
    platform::MainWindow& w_;
};

}  // namespace

// A GUI program; mingw-w64's start-up calls main for it as well.
int main() {
    text::SetPumpEvents(platform::PumpPendingEvents);

    platform::MainWindow window;
    WindowView view(window);
    HostChat chat;
    app::FileSettings settings;
    app::ClockRandom random;
    app::Zandor* zandor = nullptr;
    std::unique_ptr<platform::MediaPlayer> media = platform::CreateMediaPlayer([&zandor] {
        if (zandor) zandor->EndOfFile();
    });
    MediaPlayerPort player(*media);
    app::Zandor z(view, chat, player, settings, random, platform::MainWindow::MusicFolder());
    zandor = &z;
    Events events(z, window);

    if (!window.Create(events)) return 1;
    return window.Run();
}
