/*
 * Turns window and player events into chat posts, setting writes and player commands. Each post
 * takes a fresh snapshot of the window's controls, so a handler must select an entry or change a
 * caption before it posts about it. Posts and dialogs can let other events in, which is why
 * unloaded_ is tested again after them and not just on entry. OnUnload sets that flag, and from
 * then on Post and OpenCurrent do nothing.
 */
#include "app/window_handlers.h"

#include <utility>

namespace app {

using platform::CheckItem;
using platform::Command;
using platform::HiddenLabel;

// Apart from the folder function, the collaborators are held by reference and not owned, so they
// must outlive this object.
WindowHandlers::WindowHandlers(platform::WindowControls& window, Chat& chat, platform::MediaPlayer& player,
                               SettingsStore& settings, RandomSource& random,
                               std::function<std::wstring()> first_start_directory)
    : window_(window),
      chat_(chat),
      player_(player),
      settings_(settings),
      random_(random),
      first_start_directory_(std::move(first_start_directory)) {}

// Wraps the fixed folder in a function that returns a copy of it, so OnLoad has a single form to
// deal with.
WindowHandlers::WindowHandlers(platform::WindowControls& window, Chat& chat, platform::MediaPlayer& player,
                               SettingsStore& settings, RandomSource& random, std::wstring first_start_directory)
    : WindowHandlers(window, chat, player, settings, random,
                     [dir = std::move(first_start_directory)] { return dir; }) {}

AnnouncementValues WindowHandlers::Values() const {
    AnnouncementValues v;
    v.bullet = window_.Caption(HiddenLabel::bullet);
    v.handle = window_.Caption(HiddenLabel::handle);
    v.file_count = window_.ListCount();
    v.file_name = window_.ListFileName();
    return v;
}

// A handler can be re-entered while a post waits on the host, and the window
// may be unloaded in between; after that nothing more goes out.
void WindowHandlers::Post(std::wstring (*line)(const AnnouncementValues&)) {
    // The values are read here and not by the caller, so the line shows the controls as they are
    // at this moment.
    if (!unloaded_) chat_.Post(line(Values()));
}

void WindowHandlers::OpenCurrent() {
    // Callers usually post first, and the window may have been unloaded during that post; testing
    // the flag here keeps a file from being opened afterwards.
    if (!unloaded_) player_.Open(CurrentPath());
}

bool WindowHandlers::Playing() const { return player_.State() == platform::PlayState::playing; }

std::wstring WindowHandlers::CurrentPath() const { return window_.ListDirectory() + L"\\" + window_.ListFileName(); }

void WindowHandlers::OnLoad() {
    window_.SetRoundRegion();
    window_.MakeTopmost();

    std::wstring handle = settings_.Read(kHandleSetting);
    window_.SetCaption(HiddenLabel::handle, handle.empty() ? kDefaultHandle : handle);

    // An empty or vanished directory shows the first-start folder instead;
    // nothing is stored until the user picks a directory.
    const std::wstring dir = settings_.Read(kDirectorySetting);
    // An empty setting skips the listing attempt, and a failed attempt falls through to the same
    // fallback. The function is tested before the call because calling an empty std::function
    // throws.
    if (dir.empty() || !window_.SetListDirectory(dir)) {
        const std::wstring first = first_start_directory_ ? first_start_directory_() : std::wstring();
        if (!first.empty()) window_.SetListDirectory(first);
    }

    const std::wstring repeat = settings_.Read(kRepeatSetting);
    // The stored text goes into the label unchanged, so a missing setting leaves it empty, not
    // "off". Only the exact text "on" sets the check mark.
    window_.SetCaption(HiddenLabel::repeatmode, repeat);
    if (repeat == L"on") window_.SetChecked(CheckItem::repeatmp3s, true);

    const std::wstring random = settings_.Read(kRandomSetting);
    window_.SetCaption(HiddenLabel::randommode, random);
    if (random == L"on") window_.SetChecked(CheckItem::randommp3s, true);

    Post(EngagedLine);
}

// The disengaged line, then the player goes with the window: playback ends
// and an end of file still queued finds nothing to do.
void WindowHandlers::OnUnload() {
    if (unloaded_) return;
    // The order matters: Post is silent once the flag is set, so the line goes first, and the flag
    // is set before Close so that an end of file arriving during it is ignored.
    Post(DisengagedLine);
    unloaded_ = true;
    player_.Close();
}

void WindowHandlers::Minimize() {
    window_.Minimize();
    Post(MinimizedLine);
}

void WindowHandlers::OnPlay() {
    // A negative index means no entry is selected, so there is no file to announce or open.
    if (unloaded_ || window_.ListIndex() < 0) return;
    Post(PlayingLine);
    OpenCurrent();
}

void WindowHandlers::OnStop() {
    if (unloaded_ || window_.ListIndex() < 0) return;
    Post(StoppedLine);
    player_.Stop();
}

bool WindowHandlers::SelectRandomEntry() {
    const auto count = static_cast<int>(window_.ListCount());
    if (count <= 0) return false;
    // The pick over count - 1 entries never yields index 0; with one entry it
    // would point past the end, so the only entry is taken instead.
    int k = count == 1 ? 0 : random_.PickRandom(count - 1);
    // With two entries the call is PickRandom(1), which yields 1, the last index. The clamp keeps
    // other results inside the list, such as a draw just below 1 that single-precision rounding
    // lifts to count.
    if (k < 0 || k >= count) k = count - 1;
    window_.SelectListIndex(k);
    return true;
}

void WindowHandlers::OnRandom() {
    if (unloaded_ || !SelectRandomEntry()) return;
    // The selection has already moved, so both branches announce and open the new entry. They
    // differ in order: a playing file is stopped and replaced before the post, otherwise the post
    // comes first.
    if (Playing()) {
        player_.Stop();
        OpenCurrent();
        Post(RandomLine);
    } else {
        Post(RandomLine);
        OpenCurrent();
    }
}

void WindowHandlers::OnEndOfFile() {
    if (unloaded_) return;
    // Repeat is tested first, so it wins if both settings were stored as "on" and OnLoad checked
    // both items.
    if (window_.IsChecked(CheckItem::repeatmp3s)) {
        // With no current entry there is no file to play again.
        if (window_.ListIndex() < 0) return;
        Post(RepeatLine);
        OpenCurrent();
        return;
    }
    if (!window_.IsChecked(CheckItem::randommp3s)) return;
    if (!SelectRandomEntry()) return;
    Post(RandomLine);
    player_.Stop();
    OpenCurrent();
}

void WindowHandlers::EditDirectory() {
    const std::wstring answer = window_.AskText(L"MP3 Directory:", L"Input Directory", window_.ListDirectory());
    // OnCommand tested the flag before the question was shown; the window may have been unloaded
    // while it was open.
    if (answer.empty() || unloaded_) return;
    if (!window_.SetListDirectory(answer)) {
        window_.Tell(L"The directory \"" + answer + L"\" cannot be read. The list and the stored directory stay as they were.");
        return;
    }
    // Stores the directory the window reports after the change, not the typed answer.
    settings_.Write(kDirectorySetting, window_.ListDirectory());
}

// Switching one mode on switches the other off, and stores the other's "off"
// first; switching it off stores only its own.
void WindowHandlers::ToggleMode(const Mode& mode, const Mode& other) {
    // Turning repeat on while random is on clears random's mark, writes "off" to Random Mode, then
    // writes "on" to Repeat Mode. Turning repeat off again leaves Random Mode untouched.
    if (!window_.IsChecked(mode.check)) {
        window_.SetChecked(mode.check, true);
        window_.SetChecked(other.check, false);
        window_.SetCaption(other.label, L"off");
        settings_.Write(other.setting, window_.Caption(other.label));
    } else {
        window_.SetChecked(mode.check, false);
    }
    window_.SetCaption(mode.label, window_.IsChecked(mode.check) ? L"on" : L"off");
    settings_.Write(mode.setting, window_.Caption(mode.label));
}

const WindowHandlers::Mode WindowHandlers::kRepeatMode{CheckItem::repeatmp3s, HiddenLabel::repeatmode, kRepeatSetting};
const WindowHandlers::Mode WindowHandlers::kRandomMode{CheckItem::randommp3s, HiddenLabel::randommode, kRandomSetting};

void WindowHandlers::SetIdler(bool on) {
    // The two marks are set to opposite values, so exactly one of the pair shows. The current
    // state is not tested, so choosing the same item again posts its line again.
    window_.SetChecked(CheckItem::idleron, on);
    window_.SetChecked(CheckItem::idleroff, !on);
    window_.EnableIdler(on);
    Post(on ? GoingIdleLine : BackLine);
}

void WindowHandlers::OnIdlerTick() { Post(IdleLine); }

void WindowHandlers::EditHandle() {
    const std::wstring answer = window_.AskText(L"Enter handle:", L"Edit Handle", window_.Caption(HiddenLabel::handle));
    if (answer.empty() || unloaded_) return;
    // The caption changes before the post because Values reads the handle from this label; the
    // other way round, the old handle would be announced.
    window_.SetCaption(HiddenLabel::handle, answer);
    Post(HandleChangedLine);
    settings_.Write(kHandleSetting, window_.Caption(HiddenLabel::handle));
}

void WindowHandlers::OnCommand(Command command) {
    if (unloaded_) return;
    switch (command) {
        case Command::Advertise: Post(AdvertisementLine); break;
        case Command::EditDirectory: EditDirectory(); break;
        // The first argument is the mode being toggled, the second the one forced off when the
        // first goes on.
        case Command::ToggleRepeat: ToggleMode(kRepeatMode, kRandomMode); break;
        case Command::ToggleRandom: ToggleMode(kRandomMode, kRepeatMode); break;
        case Command::EditHandle: EditHandle(); break;
        case Command::EnableIdler: SetIdler(true); break;
        case Command::DisableIdler: SetIdler(false); break;
        case Command::Minimize: Minimize(); break;
        // Posts nothing itself; the disengaged line belongs to OnUnload.
        case Command::Exit: window_.Close(); break;
    }
}

}  // namespace app
