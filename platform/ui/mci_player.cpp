#include "platform/ui/mci_player.h"

#include <ole2.h>

#include <atomic>
#include <utility>

#include "platform/ui/late_library.h"
#include "platform/ui/mci_command.h"

namespace platform {

namespace {

constexpr wchar_t kNotifyClass[] = L"ZandorMciNotify";
constexpr wchar_t kWinmm[] = L"winmm.dll";

// winmm loads its sound drivers as it loads: only the first song needs it.
MCIERROR SendMciString(const wchar_t* command, HWND notify) {
    static const auto send = LateFunction<decltype(mciSendStringW)>(kWinmm, "mciSendStringW");
    return send ? send(command, nullptr, 0, notify) : MCIERR_INTERNAL;
}

MCIERROR SendMciCommand(MCIDEVICEID device, UINT message, DWORD_PTR flags, DWORD_PTR parameters) {
    static const auto send = LateFunction<decltype(mciSendCommandW)>(kWinmm, "mciSendCommandW");
    return send ? send(device, message, flags, parameters) : MCIERR_INTERNAL;
}

MCIDEVICEID MciDeviceId(const wchar_t* alias) {
    static const auto find = LateFunction<decltype(mciGetDeviceIDW)>(kWinmm, "mciGetDeviceIDW");
    return find ? find(alias) : 0;
}

// The MP3 driver plays through COM objects on this thread. Setting the
// thread up for them is slow, so it waits for the first song.
void PrepareThreadForCom() {
    static thread_local const bool ready = [] {
        const auto initialize = LateFunction<decltype(OleInitialize)>(L"ole32.dll", "OleInitialize");
        return initialize && SUCCEEDED(initialize(nullptr));
    }();
    (void)ready;
}

ATOM RegisterNotifyClass(WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kNotifyClass;
    return RegisterClassExW(&wc);
}

// Every open gets an alias never used before in this process, so a command
// can never reach a device that an earlier open left behind.
std::wstring NextAlias() {
    static std::atomic<unsigned> counter{0};
    return L"zandor_mp3_" + std::to_wstring(++counter);
}

}  // namespace

MciPlayer::MciPlayer(std::function<void()> on_end_of_file) : on_end_of_file_(std::move(on_end_of_file)) {}

// A message-only window of our own receives MCI's notices, so the player
// needs nothing from the application's windows. Made with the first song.
void MciPlayer::MakeNotifyWindow() {
    if (window_) return;
    static const ATOM registered = RegisterNotifyClass(&MciPlayer::WindowProc);
    (void)registered;
    window_.reset(CreateWindowExW(0, kNotifyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), this));
}

MciPlayer::~MciPlayer() { Close(); }

bool MciPlayer::Open(const std::wstring& path) {
    const auto quoted = QuoteMciPath(path);
    if (!quoted) return false;
    MakeNotifyWindow();
    PrepareThreadForCom();
    Close();
    std::wstring alias = NextAlias();
    if (!Send(L"open " + *quoted + L" type mpegvideo alias " + alias)) return false;
    alias_ = std::move(alias);
    stopped_ = false;
    device_ = MciDeviceId(alias_.c_str());
    Send(L"set " + alias_ + L" time format milliseconds");
    if (device_ == 0 || !Send(L"play " + alias_ + L" notify", true)) {
        Close();
        return false;
    }
    return true;
}

void MciPlayer::Stop() {
    if (alias_.empty()) return;
    Send(L"stop " + alias_);
    stopped_ = true;
    DropQueuedNotices();
}

// True when the open file has stopped playing by itself. Wine rewinds the
// position at the end, so the mode is all there is to ask.
bool MciPlayer::AtEnd() const { return device_ != 0 && State() != PlayState::playing; }

PlayState MciPlayer::State() const {
    if (device_ == 0) return PlayState::stopped;
    // The numeric mode, not the text of "status ... mode", which a driver
    // may word in the system's language.
    MCI_STATUS_PARMS status{};
    status.dwItem = MCI_STATUS_MODE;
    if (SendMciCommand(device_, MCI_STATUS, MCI_STATUS_ITEM, reinterpret_cast<DWORD_PTR>(&status)) != 0) {
        return PlayState::stopped;
    }
    switch (status.dwReturn) {
        case MCI_MODE_PLAY: return PlayState::playing;
        case MCI_MODE_PAUSE: return PlayState::paused;
        default: return PlayState::stopped;
    }
}

void MciPlayer::Close() {
    if (alias_.empty()) return;
    Send(L"close " + alias_);
    alias_.clear();
    device_ = 0;
    checks_left_ = 0;
    if (window_) KillTimer(window_.get(), kEndCheckTimer);
    DropQueuedNotices();
}

// A notice still queued when playback is stopped or replaced speaks of the
// ended playback, even a success that raced the stop; and a closed device's
// id may be handed to the next open.
void MciPlayer::DropQueuedNotices() {
    if (!window_) return;
    MSG message;
    while (PeekMessageW(&message, window_.get(), MM_MCINOTIFY, MM_MCINOTIFY, PM_REMOVE)) {
    }
}

bool MciPlayer::Send(const std::wstring& command, bool notify) const {
    return SendMciString(command.c_str(), notify ? window_.get() : nullptr) == 0;
}

void MciPlayer::OnNotify(WPARAM flags) {
    // Aborted (stop), superseded (another command) and failure never count.
    // The device id in lParam cannot tell whose notice it is: Wine sends 0
    // there. Stop and Close drop what is queued, but a success can still
    // arrive after a stop or for a file already replaced, so it counts only
    // while the current file was not stopped and no longer plays.
    if (flags != MCI_NOTIFY_SUCCESSFUL || alias_.empty() || stopped_) return;
    // The notice may come a moment before the device reports that it has
    // stopped; look again shortly rather than lose the end.
    checks_left_ = kEndChecks;
    checked_alias_ = alias_;
    CheckEnd();
}

void MciPlayer::CheckEnd() {
    if (checks_left_ == 0 || alias_ != checked_alias_ || stopped_) {
        checks_left_ = 0;
        return;
    }
    if (!AtEnd()) {
        if (--checks_left_ > 0) SetTimer(window_.get(), kEndCheckTimer, kEndCheckMs, nullptr);
        return;
    }
    checks_left_ = 0;
    if (on_end_of_file_) on_end_of_file_();
}

LRESULT CALLBACK MciPlayer::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    } else if (message == WM_TIMER && wparam == kEndCheckTimer) {
        KillTimer(window, kEndCheckTimer);
        if (auto* self = reinterpret_cast<MciPlayer*>(GetWindowLongPtrW(window, GWLP_USERDATA))) self->CheckEnd();
        return 0;
    } else if (message == MM_MCINOTIFY) {
        if (auto* self = reinterpret_cast<MciPlayer*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
            self->OnNotify(wparam);
        }
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

std::unique_ptr<MediaPlayer> CreateMediaPlayer(std::function<void()> on_end_of_file) {
    return std::make_unique<MciPlayer>(std::move(on_end_of_file));
}

}  // namespace platform
