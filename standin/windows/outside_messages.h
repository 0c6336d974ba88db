#pragma once
// What a message from another program goes through while the scenario asks
// for a trace, a misbehaviour or a lie: only the messages of core/messages.h
// that reach a window with a path count; each is traced, held up when its
// window is slow, and counted by the triggers once it is answered.
#include "windows/watch.h"

namespace standin {

Watcher OutsideMessageWatcher();

}  // namespace standin
