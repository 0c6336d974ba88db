#include "host/instant_messages.h"

#include "host/child_windows.h"
#include "host/classes.h"
#include "host/document_windows.h"
#include "host/im_text.h"
#include "host/keyword.h"
#include "host/links.h"
#include "host/message_box.h"
#include "host/open_before.h"
#include "host/window_kinds.h"
#include "platform/host/message.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"

namespace host {
namespace {

// Where the Send Instant Message window keeps its controls.
constexpr int kSendIcon = 9;
constexpr int kAskIcon = 10;
constexpr int kFirstIcons = 3;
constexpr char kSendImCaption[] = "Send Instant Message";

HostWindow FirstRichText(HostWindow window) { return platform::FindChildWindow(window, 0, cls::kRichText); }

void OpenSendImWindow(const std::wstring& name) { OpenKeyword(links::kSendInstantMessage + name); }

// The first Send Instant Message window in z-order that was not open
// before `before`: the one the routine's keyword opened, not the user's.
HostWindow FindNewSendImWindow(const OpenBefore& before) {
    const HostWindow mdi = FindMdiClient();
    HostWindow window = 0;
    do {
        window = platform::FindChildWindowWithText(mdi, window, cls::kDocument, kSendImCaption);
    } while (before.Had(window));
    return window;
}

}  // namespace

HostWindow FindImWindow() { return FindDocumentWindow(kinds::InstantMessage()); }

HostWindow FindSendImWindow() {
    return platform::FindChildWindowWithText(FindMdiClient(), 0, cls::kDocument, kSendImCaption);
}

void SendIm(const std::wstring& name, const std::wstring& message) {
    const OpenBefore before = OpenBefore::Now();
    OpenSendImWindow(name);
    HostWindow window = 0, text = 0, send = 0;
    const bool ready = util::WaitUntil(util::kRunEventsFirst, [&] {
        window = FindNewSendImWindow(before);
        text = FirstRichText(window);
        send = FindNthChild(window, cls::kIcon, kSendIcon);
        return window != 0 && text != 0 && send != 0;
    });
    // A text the window did not take would leave whatever it held before
    // to be sent.
    if (!ready || !platform::SendSetText(text, message)) return;
    // Only a box that comes after the send answers it.
    const OpenBefore before_send = OpenBefore::Now();
    util::ClickControl(send);

    HostWindow box = 0;
    util::WaitUntil(util::kRunEventsFirst, [&] {
        box = FindNewMessageBox(before_send);
        return box != 0 || !platform::WindowExists(window);
    });
    if (box == 0) return;
    const HostWindow button = platform::FindChildWindow(box, 0, cls::kButton);
    platform::PostHostMessage(button, platform::msg::kKeyDown, platform::msg::kVkSpace);
    platform::PostHostMessage(button, platform::msg::kKeyUp, platform::msg::kVkSpace);
    util::RequestClose(window);
}

bool IsMemberOnline(const std::wstring& name) {
    const OpenBefore before = OpenBefore::Now();
    OpenSendImWindow(name);
    // The window is ready once it holds its tenth icon, which is none of
    // its first three (a window whose controls are still coming is not).
    // `window` keeps the last one seen, to be closed if it never gets ready.
    HostWindow window = 0, ask = 0;
    const bool ready = util::WaitUntil(util::kRunEventsFirst, [&] {
        const HostWindow found = FindNewSendImWindow(before);
        if (found == 0) return false;
        window = found;
        const HostWindow text = FirstRichText(window);
        ask = FindNthChild(window, cls::kIcon, kAskIcon);
        for (int n = 1; n <= kFirstIcons; ++n) {
            if (ask == FindNthChild(window, cls::kIcon, n)) return false;
        }
        return text != 0 && ask != 0;
    });
    if (!ready) {
        util::RequestClose(window);
        return false;
    }
    util::RunPendingEvents();
    // Only a box that comes after the question answers it.
    const OpenBefore before_ask = OpenBefore::Now();
    util::ClickControl(ask);

    HostWindow box = 0, ok = 0;
    if (!util::WaitUntil(util::kRunEventsFirst, [&] {
            box = FindNewMessageBox(before_ask);
            ok = FindMessageBoxOk(box);
            return box != 0 && ok != 0;
        })) {
        util::RequestClose(window);
        return false;
    }
    // The box may show a few words before its answer.
    std::wstring answer;
    util::WaitUntil(util::kRunEventsFirst, [&] {
        const HostWindow label = FindNthChild(box, cls::kDialogStatic, 2);
        answer = util::GetControlText(label);
        return label != 0 && answer.size() >= kShortestMemberAnswer;
    });
    const bool online = answer.size() >= kShortestMemberAnswer && SaysMemberIsOnline(answer);
    util::PressSpaceKey(ok);
    util::RequestClose(window);
    return online;
}

void ImsOn() { SendIm(kImsOnAddress, kImSwitchText); }
void ImsOff() { SendIm(kImsOffAddress, kImSwitchText); }
void ImsOnFor(const std::wstring& name) { SendIm(ImSwitchAddressFor(true, name), kImSwitchText); }
void ImsOffFor(const std::wstring& name) { SendIm(ImSwitchAddressFor(false, name), kImSwitchText); }

std::wstring GetImText() { return util::GetControlText(FirstRichText(FindImWindow())); }

std::wstring GetImSender() { return SenderFromImCaption(util::GetWindowCaption(FindImWindow())); }

std::wstring GetLastImMessage() { return LastMessageOf(GetImText()); }

void SendImReply(const std::wstring& text) {
    const HostWindow window = FindImWindow();
    if (window == 0) return;
    const HostWindow reply = FindNthChild(window, cls::kRichText, 2);
    if (!platform::SendSetText(reply, text)) return;
    util::RunPendingEvents();
    util::ClickControl(FindNthChild(window, cls::kIcon, kSendIcon));
}

}  // namespace host
