#pragma once
// Why a window of ours opened and who closed it, for the ground-truth lines
// of the host's log ("opened WHY: CAPTION", "closed BY: CAPTION").
#include <windows.h>

namespace standin {

// Open reasons: what set the opening off.
inline constexpr const char* kOpenedByCommandLine = "command line";
inline constexpr const char* kOpenedByLink = "link";
inline constexpr const char* kOpenedByToolbar = "toolbar";
inline constexpr const char* kOpenedByPopup = "popup";
inline constexpr const char* kOpenedByControl = "control";  // the default
inline constexpr const char* kOpenedByChaos = "chaos";

// Close reasons.
inline constexpr const char* kClosedByOtherProgram = "another program";
inline constexpr const char* kClosedByHost = "host";
inline constexpr const char* kClosedByChaos = "chaos";

// While one lives, what opens is put down to `why` (nothing: to the reason
// around it); nested, the innermost counts. RunLater keeps the reason for
// what it runs later.
class OpenedBecause {
public:
    explicit OpenedBecause(const char* why);
    ~OpenedBecause();
    OpenedBecause(const OpenedBecause&) = delete;
    OpenedBecause& operator=(const OpenedBecause&) = delete;

private:
    const char* previous_;
};
const char* CurrentOpenReason();
// The reason given by the innermost OpenedBecause; nothing outside them all.
const char* OpenReasonGiven();

// While one lives, what closes is put down to `by`; the innermost counts.
class ClosedBecause {
public:
    explicit ClosedBecause(const char* by);
    ~ClosedBecause();
    ClosedBecause(const ClosedBecause&) = delete;
    ClosedBecause& operator=(const ClosedBecause&) = delete;

private:
    const char* previous_;
};

// Who is closing `window` now: a reason set, else another program when the
// message being handled is its close message to this very window, else the
// host.
const char* CloseReason(HWND window);

// The ground-truth lines for a window that opened or is closing.
void LogOpened(HWND window);
void LogClosed(HWND window);

}  // namespace standin
