/*
 * Maps each user action or player event to a method that updates the view, posts a line, writes
 * settings or drives the player. Check marks, captions and the list selection are the working
 * state and are read back from the view when needed; the object itself keeps just the fallback
 * folder. Post builds its line from the view at the moment of the call, so methods change the view
 * first and announce second. Load restores the stored settings into the view before it posts.
 */
#include "app/zandor.h"

#include <utility>

namespace app {

// The five collaborators stay owned by the caller and must outlive this object; the folder is
// moved in and kept.
Zandor::Zandor(View& view, Chat& chat, Player& player, SettingsStore& settings, RandomSource& random,
               std::wstring first_start_directory)
    : view_(view),
      chat_(chat),
      player_(player),
      settings_(settings),
      random_(random),
      first_start_directory_(std::move(first_start_directory)) {}

AnnouncementValues Zandor::Values() const {
    AnnouncementValues v;
    v.bullet = view_.Caption(Label::ascii);
    v.handle = view_.Caption(Label::handle);
    v.file_count = view_.ListCount();
    v.file_name = view_.ListFileName();
    return v;
}

// The snapshot is taken before the builder runs, so one line never mixes values from before and
// after a change.
void Zandor::Post(std::wstring (*line)(const AnnouncementValues&)) { chat_.Post(line(Values())); }

std::wstring Zandor::CurrentPath() const { return view_.ListDirectory() + L"\\" + view_.ListFileName(); }

void Zandor::Load() {
    view_.SetRoundRegion();
    view_.MakeTopmost();

    std::wstring handle = settings_.Read(kHandleSetting);
    view_.SetCaption(Label::handle, handle.empty() ? kDefaultHandle : handle);

    // An empty or vanished directory shows the first-start folder instead;
    // nothing is stored until the user picks a directory.
    const std::wstring dir = settings_.Read(kDirectorySetting);
    // The stored directory is tried only when it is not empty. If it fails and the fallback is
    // empty too, no further directory is set.
    if ((dir.empty() || !view_.SetListDirectory(dir)) && !first_start_directory_.empty())
        view_.SetListDirectory(first_start_directory_);

    const std::wstring repeat = settings_.Read(kRepeatSetting);
    // The label receives whatever was stored, even an empty text; anything but the exact "on"
    // leaves the check mark alone.
    view_.SetCaption(Label::repeatmode, repeat);
    if (repeat == L"on") view_.SetChecked(MenuCheck::repeatmp3s, true);

    const std::wstring random = settings_.Read(kRandomSetting);
    view_.SetCaption(Label::randommode, random);
    if (random == L"on") view_.SetChecked(MenuCheck::randommp3s, true);

    Post(EngagedLine);
}

void Zandor::Unload() { Post(DisengagedLine); }

void Zandor::Minimize() {
    view_.Minimize();
    Post(MinimizedLine);
}

void Zandor::Play() {
    // Without a selected entry nothing is posted and the player is not touched.
    if (view_.ListIndex() < 0) return;
    Post(PlayingLine);
    player_.Open(CurrentPath());
}

void Zandor::Stop() {
    if (view_.ListIndex() < 0) return;
    Post(StoppedLine);
    player_.Stop();
}

bool Zandor::SelectRandomEntry() {
    const auto count = static_cast<int>(view_.ListCount());
    if (count <= 0) return false;
    // The pick over count - 1 entries never yields index 0; with one entry it
    // would point past the end, so the only entry is taken instead.
    int k = count == 1 ? 0 : random_.PickRandom(count - 1);
    // Keeps the index inside the list whatever the random source returns: with five entries the
    // request is PickRandom(4), and a result of 5 or more, or below 0, becomes 4.
    if (k < 0 || k >= count) k = count - 1;
    view_.SelectListIndex(k);
    return true;
}

void Zandor::Random() {
    if (!SelectRandomEntry()) return;
    // In state 2 the player is stopped and given the new file before the line goes out; in other
    // states the line goes first. The entry is selected by then, so both orders name the same
    // file.
    if (player_.PlayState() == 2) {
        player_.Stop();
        player_.Open(CurrentPath());
        Post(RandomLine);
    } else {
        Post(RandomLine);
        player_.Open(CurrentPath());
    }
}

void Zandor::EndOfFile() {
    // Repeat takes precedence: when both marks are set, the current entry plays again and no
    // random pick is made.
    if (view_.IsChecked(MenuCheck::repeatmp3s)) {
        // With no current entry there is no file to play again.
        if (view_.ListIndex() < 0) return;
        Post(RepeatLine);
        player_.Open(CurrentPath());
        return;
    }
    if (!view_.IsChecked(MenuCheck::randommp3s)) return;
    if (!SelectRandomEntry()) return;
    Post(RandomLine);
    player_.Stop();
    player_.Open(CurrentPath());
}

void Zandor::EditDirectory() {
    const std::wstring answer = view_.AskText(L"MP3 Directory:", L"Input Directory", view_.ListDirectory());
    if (answer.empty()) return;
    // A refused directory ends here, before the write, so the setting keeps its earlier value.
    if (!view_.SetListDirectory(answer)) {
        view_.Tell(L"The directory \"" + answer + L"\" cannot be read. The list and the stored directory stay as they were.");
        return;
    }
    settings_.Write(kDirectorySetting, view_.ListDirectory());
}

// Switching one mode on switches the other off, and stores the other's "off"
// first; switching it off stores only its own.
void Zandor::ToggleMode(const Mode& mode, const Mode& other) {
    // With random on and repeat off, toggling repeat writes "off" to Random Mode and then "on" to
    // Repeat Mode. A second toggle writes just "off" to Repeat Mode, so both modes end up off.
    if (!view_.IsChecked(mode.check)) {
        view_.SetChecked(mode.check, true);
        view_.SetChecked(other.check, false);
        view_.SetCaption(other.label, L"off");
        settings_.Write(other.setting, view_.Caption(other.label));
    } else {
        view_.SetChecked(mode.check, false);
    }
    // The text is derived from the mark just set, which keeps the mark, the label and the stored
    // value in step.
    view_.SetCaption(mode.label, view_.IsChecked(mode.check) ? L"on" : L"off");
    settings_.Write(mode.setting, view_.Caption(mode.label));
}

const Zandor::Mode Zandor::kRepeatMode{MenuCheck::repeatmp3s, Label::repeatmode, kRepeatSetting};
const Zandor::Mode Zandor::kRandomMode{MenuCheck::randommp3s, Label::randommode, kRandomSetting};

void Zandor::ToggleRandom() { ToggleMode(kRandomMode, kRepeatMode); }
void Zandor::ToggleRepeat() { ToggleMode(kRepeatMode, kRandomMode); }

void Zandor::IdlerOn() {
    view_.SetChecked(MenuCheck::idleron, true);
    view_.SetChecked(MenuCheck::idleroff, false);
    // The marks and the notifier are switched before the post, so the view already shows the new
    // state when the line goes out.
    view_.EnableIdler(true);
    Post(GoingIdleLine);
}

void Zandor::IdlerOff() {
    view_.SetChecked(MenuCheck::idleron, false);
    view_.SetChecked(MenuCheck::idleroff, true);
    view_.EnableIdler(false);
    Post(BackLine);
}

void Zandor::IdlerTick() { Post(IdleLine); }

void Zandor::EditHandle() {
    const std::wstring answer = view_.AskText(L"Enter handle:", L"Edit Handle", view_.Caption(Label::handle));
    if (answer.empty()) return;
    // Post reads the handle from this label, so it must hold the new text first. The setting is
    // written last, from the same label.
    view_.SetCaption(Label::handle, answer);
    Post(HandleChangedLine);
    settings_.Write(kHandleSetting, view_.Caption(Label::handle));
}

void Zandor::Advertise() { Post(AdvertisementLine); }

}  // namespace app
