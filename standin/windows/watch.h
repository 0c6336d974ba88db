#pragma once
// Every window of ours hands its messages to Watch first. Messages from
// another program (sent from another thread, or posted and taken from our
// queue) are traced and may be answered late, or set off a hang or a
// vanishing, as the scenario asks; our own messages pass untouched.
#include <windows.h>

#include <optional>

#include "core/window_path.h"

namespace standin {

enum class Origin {
    Inside,  // our own: sent by this thread, or during another message
    Sent,    // sent by another program
    Posted,  // posted, and taken from the queue by the message loop
};

struct WatchedMessage {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    bool wide;  // the window procedure is a Unicode one: texts are UTF-16
    Origin origin = Origin::Inside;
    std::optional<WindowPath> path = std::nullopt;  // worked out for messages from outside
};

// What is done around a message from another program. `before` works out
// the message's path when the message counts (and may trace it or hold it
// up); `after` runs, with the answer, for a message that got a path.
struct Watcher {
    void (*before)(WatchedMessage& m);
    void (*after)(const WatchedMessage& m, LRESULT result);
};

// True once a trace or a misbehaviour is set up; until then Watch costs one
// test per message.
bool Watching();
void StartWatching(const Watcher& watcher);

// The message from another program being handled now, outermost first
// (what the host does inside it is its answer to it); nothing when none is.
struct OutsideCall {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
};
std::optional<OutsideCall> OutsideMessageBeingHandled();

// The halves of Watch.
void BeginWatch(WatchedMessage& m);
void EndWatch(const WatchedMessage& m, LRESULT result);

// Handles the message with handle(origin) between the two halves.
template <typename Handle>
LRESULT Watch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool wide, Handle&& handle) {
    if (!Watching()) return handle(Origin::Inside);
    WatchedMessage m{hwnd, msg, wp, lp, wide};
    BeginWatch(m);
    const LRESULT result = handle(m.origin);
    EndWatch(m, result);
    return result;
}

// Marks the message the loop is about to dispatch, so the window that gets
// it knows it was posted. One per DispatchMessage, cleared at the end.
class DispatchMark {
public:
    explicit DispatchMark(const MSG& msg);
    ~DispatchMark();
    DispatchMark(const DispatchMark&) = delete;
    DispatchMark& operator=(const DispatchMark&) = delete;
};

// Sees a control's messages before its class does; true when it handled the
// message, with its answer in `result`.
using ControlHook = bool (*)(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// Puts a control of a system class ("Edit", "ComboBox", "Button") under
// Watch too, with a hook of its own when one is given.
void WatchSystemControl(HWND control, ControlHook hook = nullptr);

}  // namespace standin
