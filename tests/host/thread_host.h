#pragma once
// A host made of windows of the test's own: the frame, its MDI client and a
// chat room with its controls, of the host's classes, made and owned by a
// second thread of the test. That thread can be told to stop handling
// messages (hung) and to start again, and every control records what it
// was sent. A double-click on the member list opens a member window whose
// ignore box may take its time to show a click.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hosttest {

struct Delivered {
    HWND to;
    UINT msg;
    WPARAM wp;
    std::string text;  // WM_SETTEXT's text
};

class ThreadHost {
public:
    struct Options {
        int members = 2;            // entries in the member list
        DWORD checkbox_delay_ms = 0;  // a click shows on the ignore box after this long
    };
    explicit ThreadHost(Options options);
    ThreadHost() : ThreadHost(Options{}) {}
    ThreadHost(const ThreadHost&) = delete;
    ThreadHost& operator=(const ThreadHost&) = delete;
    ~ThreadHost();

    // Stops handling messages until Resume; returns once the thread has
    // stopped.
    void Hang();
    void Resume() { hung_ = false; }
    // Destroys `window` on the host's thread and waits until it is gone.
    void Destroy(HWND window);

    HWND frame() const { return frame_; }
    HWND view() const { return view_; }
    HWND input() const { return input_; }
    HWND list() const { return list_; }

    // What the controls were sent and the ignore box's clicks that showed,
    // in order.
    std::vector<Delivered> Received() const;
    int Toggles() const { return toggles_; }
    bool Ticked() const { return ticked_; }

    // Handles the host's messages; WM_APP sleeps wParam milliseconds, then
    // answers 42.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static void CALLBACK ShowClick(HWND, UINT, UINT_PTR timer, DWORD);

private:
    void Run();
    void OpenMemberWindow();

    Options options_;
    std::atomic<bool> hung_{false};
    std::atomic<bool> stopped_handling_{false};
    std::atomic<bool> stop_{false};
    std::atomic<HWND> destroy_{nullptr};
    std::atomic<int> toggles_{0};
    std::atomic<bool> ticked_{false};
    mutable std::mutex mutex_;
    std::vector<Delivered> received_;
    HANDLE ready_;
    HWND frame_ = nullptr, mdi_ = nullptr, room_ = nullptr, view_ = nullptr, input_ = nullptr, list_ = nullptr;
    std::thread thread_;
};

}  // namespace hosttest
