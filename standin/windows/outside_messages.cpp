#include "windows/outside_messages.h"

#include "core/messages.h"
#include "windows/misbehaviour.h"
#include "windows/trace.h"
#include "windows/window_paths.h"
#include "windows/worked_on.h"

namespace standin {
namespace {

void BeforeOutsideMessage(WatchedMessage& m) {
    // Only the messages other programs drive the host with count.
    if (!FindMessage(m.msg)) return;
    m.path = PathOf(m.hwnd);
    if (!m.path) return;
    TraceMessage(m);
    NoteWorkedOn(m.hwnd);
    DelayIfSlow(m.hwnd, *m.path);
}

}  // namespace

Watcher OutsideMessageWatcher() { return {BeforeOutsideMessage, RunMessageTriggers}; }

}  // namespace standin
