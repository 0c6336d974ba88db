/*
 * Stands in for the window, chat, player, settings store and random source that the handlers work
 * against. Four of the fakes hold a reference to one log owned by the test and append to it, so
 * the order of effects across them can be compared as a single vector; the log must outlive them.
 * The random source keeps its own record instead. Changes to captions, checks, the directory and
 * the selection leave no log entry, so a test reads those from the public fields or the getters.
 */
#pragma once
// Recorders for the application's ports: every effect is appended to one
// log, so a test compares the order of posts, writes and player commands.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/ports.h"
#include "platform/ui/media_player.h"
#include "platform/ui/window_controls.h"

namespace app_test {

using Log = std::vector<std::wstring>;

using platform::CheckItem;
using platform::HiddenLabel;

struct FakeWindow : platform::WindowControls {
    explicit FakeWindow(Log& sink) : log(sink) {}
    Log& log;
    std::map<HiddenLabel, std::wstring> captions{{HiddenLabel::bullet, L"\u2022"},
                                                 {HiddenLabel::handle, L"m\u00EDf"},
                                                 {HiddenLabel::repeatmode, L"off"},
                                                 {HiddenLabel::randommode, L"off"}};
    std::map<CheckItem, bool> checks{{CheckItem::idleroff, true}};
    std::map<std::wstring, std::vector<std::wstring>> dirs;  // readable directories
    std::wstring dir;
    int index = -1;
    bool idler = false;
    std::deque<std::wstring> answers;  // what the input box returns, in turn

    void SetRoundRegion() override { log.push_back(L"region"); }
    void MakeTopmost() override { log.push_back(L"topmost"); }
    void Minimize() override { log.push_back(L"minimize"); }
    void Close() override { log.push_back(L"close window"); }
    // A label without a caption makes at() throw std::out_of_range, so the test fails there
    // instead of going on with an empty text.
    std::wstring Caption(HiddenLabel l) const override { return captions.at(l); }
    void SetCaption(HiddenLabel l, const std::wstring& t) override { captions[l] = t; }
    // Looks up without inserting: an item that was never set reads as unchecked.
    bool IsChecked(CheckItem m) const override {
        auto it = checks.find(m);
        return it != checks.end() && it->second;
    }
    void SetChecked(CheckItem m, bool c) override { checks[m] = c; }
    void EnableIdler(bool e) override {
        idler = e;
        log.push_back(e ? L"idler on" : L"idler off");
    }
    std::wstring ListDirectory() const override { return dir; }
    // A path that is not a key of dirs is refused with the directory and selection untouched. An
    // accepted one drops the selection, even when it is the directory already shown.
    bool SetListDirectory(const std::wstring& d) override {
        if (!dirs.count(d)) return false;
        dir = d;
        index = -1;
        return true;
    }
    std::size_t ListCount() const override { return dirs.count(dir) ? dirs.at(dir).size() : 0; }
    int ListIndex() const override { return index; }
    // Index -1 means no current file. An index past the end makes at() throw, since
    // SelectListIndex does no range check.
    std::wstring ListFileName() const override {
        return index >= 0 ? dirs.at(dir).at(static_cast<std::size_t>(index)) : L"";
    }
    void SelectListIndex(int i) override { index = i; }
    // Takes the next queued answer. An exhausted queue gives an empty text, just like a queued
    // empty answer.
    std::wstring AskText(const std::wstring& prompt, const std::wstring& title,
                         const std::wstring& def) override {
        log.push_back(L"ask " + title + L"|" + prompt + L"|" + def);
        std::wstring a = answers.empty() ? L"" : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    // Records only that a message was shown, so tests do not depend on its wording.
    void Tell(const std::wstring&) override { log.push_back(L"tell"); }
};

struct FakeChat : app::Chat {
    explicit FakeChat(Log& sink) : log(sink) {}
    Log& log;
    void Post(const std::wstring& line) override { log.push_back(L"post " + line); }
};

struct FakePlayer : platform::MediaPlayer {
    explicit FakePlayer(Log& sink) : log(sink) {}
    Log& log;
    platform::PlayState state = platform::PlayState::stopped;
    bool Open(const std::wstring& p) override {
        log.push_back(L"open " + p);
        state = platform::PlayState::playing;
        return true;
    }
    void Stop() override {
        log.push_back(L"stop");
        state = platform::PlayState::stopped;
    }
    void Close() override {
        log.push_back(L"close player");
        state = platform::PlayState::stopped;
    }
    platform::PlayState State() const override { return state; }
};

struct FakeSettings : app::SettingsStore {
    explicit FakeSettings(Log& sink) : log(sink) {}
    Log& log;
    std::map<std::wstring, std::wstring> values;
    // A key with no value reads as empty, and reads are not logged.
    std::wstring Read(const std::wstring& s) override {
        auto it = values.find(s);
        return it == values.end() ? L"" : it->second;
    }
    void Write(const std::wstring& s, const std::wstring& v) override {
        values[s] = v;
        log.push_back(L"write " + s + L"=" + v);
    }
};

// Always picks the last index it may: PickRandom(n) == n.
struct HighRandom : app::RandomSource {
    std::vector<int> asked;
    // The bound is recorded so that a test can check what the handler asked for as well as what it
    // chose.
    int PickRandom(int n) override {
        asked.push_back(n);
        return n;
    }
};

}  // namespace app_test
