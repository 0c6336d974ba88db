#pragma once
// The host misbehaving on request: hanging, answering slowly and vanishing,
// at a time or on a message (core/scenario.h describes each).
#include <windows.h>

#include "core/scenario.h"
#include "windows/watch.h"

namespace standin {

// Keeps the scenario's hangs, slow windows and vanishings; false when it has
// none.
bool SetUpMisbehaviour(const Scenario& scenario);

// Sleeps before a message from outside to a slow window is handled.
void DelayIfSlow(HWND hwnd, const WindowPath& path);

// Makes every window in the document answer other programs `delayMs` late,
// until StopSlowing; one delay a document, the last given counting.
void SlowDocument(HWND document, int delayMs);
void StopSlowing(HWND document);

// Counts the message for the triggers that watch it, and carries out those
// it completes, the message answered first.
void RunMessageTriggers(const WatchedMessage& m, LRESULT result);

// Starts the clocks of the time triggers; `frame` is the one a vanishing
// closes when the window is in no document. Called once the frame shows.
void StartMisbehaving(HWND frame);

}  // namespace standin
