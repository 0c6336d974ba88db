#pragma once
// Recorders for the application's ports: every effect is appended to one
// log, so a test compares the order of posts, writes and player commands.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/ports.h"

namespace app_test {

using Log = std::vector<std::wstring>;

struct FakeView : app::View {
    explicit FakeView(Log& sink) : log(sink) {}
    Log& log;
    std::map<app::Label, std::wstring> captions{{app::Label::ascii, L"\u2022"},
                                                {app::Label::handle, L"m\u00EDf"},
                                                {app::Label::repeatmode, L"off"},
                                                {app::Label::randommode, L"off"}};
    std::map<app::MenuCheck, bool> checks{{app::MenuCheck::idleroff, true}};
    std::map<std::wstring, std::vector<std::wstring>> dirs;  // readable directories
    std::wstring dir;
    int index = -1;
    bool idler = false;
    std::deque<std::wstring> answers;  // what the input box returns, in turn

    void SetRoundRegion() override { log.push_back(L"region"); }
    void MakeTopmost() override { log.push_back(L"topmost"); }
    void Minimize() override { log.push_back(L"minimize"); }
    std::wstring Caption(app::Label l) const override { return captions.at(l); }
    void SetCaption(app::Label l, const std::wstring& t) override { captions[l] = t; }
    bool IsChecked(app::MenuCheck m) const override {
        auto it = checks.find(m);
        return it != checks.end() && it->second;
    }
    void SetChecked(app::MenuCheck m, bool c) override { checks[m] = c; }
    void EnableIdler(bool e) override {
        idler = e;
        log.push_back(e ? L"idler on" : L"idler off");
    }
    std::wstring ListDirectory() const override { return dir; }
    bool SetListDirectory(const std::wstring& d) override {
        if (!dirs.count(d)) return false;
        dir = d;
        index = -1;
        return true;
    }
    std::size_t ListCount() const override { return dirs.count(dir) ? dirs.at(dir).size() : 0; }
    int ListIndex() const override { return index; }
    std::wstring ListFileName() const override {
        return index >= 0 ? dirs.at(dir).at(static_cast<std::size_t>(index)) : L"";
    }
    void SelectListIndex(int i) override { index = i; }
    std::wstring AskText(const std::wstring& prompt, const std::wstring& title,
                         const std::wstring& def) override {
        log.push_back(L"ask " + title + L"|" + prompt + L"|" + def);
        std::wstring a = answers.empty() ? L"" : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    void Tell(const std::wstring&) override { log.push_back(L"tell"); }
};

struct FakeChat : app::Chat {
    explicit FakeChat(Log& sink) : log(sink) {}
    Log& log;
    void Post(const std::wstring& line) override { log.push_back(L"post " + line); }
};

struct FakePlayer : app::Player {
    explicit FakePlayer(Log& sink) : log(sink) {}
    Log& log;
    int state = 0;
    void Open(const std::wstring& p) override {
        log.push_back(L"open " + p);
        state = 2;
    }
    void Stop() override {
        log.push_back(L"stop");
        state = 0;
    }
    int PlayState() override { return state; }
};

struct FakeSettings : app::SettingsStore {
    explicit FakeSettings(Log& sink) : log(sink) {}
    Log& log;
    std::map<std::wstring, std::wstring> values;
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
    int PickRandom(int n) override {
        asked.push_back(n);
        return n;
    }
};

}  // namespace app_test
