/*
 * Keeps two reasons in globals, one for openings and one for closings, and turns them into
 * ground-truth lines. A guard object puts its reason in and its destructor restores the previous
 * one, so guards must end in the reverse order of their creation. Without a closing reason, the
 * outside message being handled decides who closed the window.
 */
#include "windows/reasons.h"

#include <string>

#include "windows/controls.h"
#include "windows/host_log.h"
#include "windows/watch.h"

namespace standin {
namespace {

const char* g_openReason = nullptr;
const char* g_closeReason = nullptr;

bool IsCloseMessageTo(const OutsideCall& call, HWND window) {
    if (call.hwnd == window) {
        // The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so 0xF063 is masked
        // to 0xF060, which is SC_CLOSE.
        return call.msg == WM_CLOSE || call.msg == WM_DESTROY ||
               (call.msg == WM_SYSCOMMAND && (call.wp & 0xFFF0) == SC_CLOSE);
    }
    // WM_MDIDESTROY goes to the MDI client and names the child in wParam.
    return call.msg == WM_MDIDESTROY && reinterpret_cast<HWND>(call.wp) == window;
}

}  // namespace

OpenedBecause::OpenedBecause(const char* why) : previous_(g_openReason) {
    if (why) g_openReason = why;
}
OpenedBecause::~OpenedBecause() { g_openReason = previous_; }

const char* CurrentOpenReason() { return g_openReason ? g_openReason : kOpenedByControl; }
const char* OpenReasonGiven() { return g_openReason; }

ClosedBecause::ClosedBecause(const char* by) : previous_(g_closeReason) {
    if (by) g_closeReason = by;
}
ClosedBecause::~ClosedBecause() { g_closeReason = previous_; }

const char* CloseReason(HWND window) {
    if (g_closeReason) return g_closeReason;
    const auto outside = OutsideMessageBeingHandled();
    return outside && IsCloseMessageTo(*outside, window) ? kClosedByOtherProgram : kClosedByHost;
}

void LogOpened(HWND window) {
    if (KeepsGroundTruth()) LogGroundTruth(std::string("opened ") + CurrentOpenReason() + ": " + WindowText(window));
}

void LogClosed(HWND window) {
    if (KeepsGroundTruth()) LogGroundTruth(std::string("closed ") + CloseReason(window) + ": " + WindowText(window));
}

}  // namespace standin
