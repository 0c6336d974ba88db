#include "host/instant_messages.h"

#include "host/child_windows.h"
#include "host/classes.h"
#include "host/document_windows.h"
#include "host/frame_kinds.h"
#include "host/im_text.h"
#include "host/instant_messages_kinds.h"
#include "host/keyword.h"
#include "host/message_box.h"
#include "host/named_windows.h"
#include "host/open_before.h"
#include "platform/host/message.h"
#include "platform/system/ansi.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"

namespace host {
namespace {

namespace send_im = kinds::send_im;

void OpenSendImWindow(const std::wstring& name) { OpenKeyword(send_im::kLink + name); }

// The first Send Instant Message window in z-order that was not open
// before `before`: the one the routine's keyword opened, not the user's.
HostWindow FindNewSendImWindow(const OpenBefore& before) {
    const HostWindow mdi = FindMdiClient();
    HostWindow window = 0;
    do {
        window = platform::FindChildWindowWithText(mdi, window, cls::kDocument, send_im::kCaption);
    } while (before.Had(window));
    return window;
}

// Between a wait's looks at everything: whether a document window the
// events named may be a new Send Instant Message window.
bool SendImWindowNamed(NamedWindows& named, const util::WaitCheck& check, const OpenBefore& before) {
    if (named.Note(check)) return true;
    static const std::wstring caption = platform::FromAnsi(send_im::kCaption);
    for (const HostWindow window : named.Documents()) {
        if (!before.Had(window) && SameWindowName(platform::StoredWindowText(window), caption)) return true;
    }
    return false;
}

}  // namespace

HostWindow FindImWindow() { return FindDocumentWindow(kinds::InstantMessage()); }

HostWindow FindSendImWindow() {
    return platform::FindChildWindowWithText(FindMdiClient(), 0, cls::kDocument, send_im::kCaption);
}

void SendIm(const std::wstring& name, const std::wstring& message) {
    const OpenBefore before = OpenBefore::Now();
    OpenSendImWindow(name);
    HostWindow window = 0, text = 0, send = 0;
    NamedWindows named;
    const bool ready = util::WaitUntil(util::kRunEventsFirst, [&](const util::WaitCheck& check) {
        if (!SendImWindowNamed(named, check, before)) return false;
        window = FindNewSendImWindow(before);
        text = FindPart(window, send_im::kMessage);
        send = FindPart(window, send_im::kSend);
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
    const HostWindow button = FindPart(box, kinds::message_box::kFirstButton);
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
    NamedWindows named;
    const bool ready = util::WaitUntil(util::kRunEventsFirst, [&](const util::WaitCheck& check) {
        if (!SendImWindowNamed(named, check, before)) return false;
        const HostWindow found = FindNewSendImWindow(before);
        if (found == 0) return false;
        window = found;
        const HostWindow text = FindPart(window, send_im::kMessage);
        ask = FindPart(window, send_im::kAsk);
        for (int n = 1; n <= send_im::kFirstIcons; ++n) {
            if (ask == FindPart(window, Part{cls::kIcon, n})) return false;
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
        const HostWindow label = FindPart(box, kinds::message_box::kText);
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

std::wstring GetImText() { return util::GetControlText(FindPart(FindImWindow(), kinds::im::kConversation)); }

std::wstring GetImSender() { return SenderFromImCaption(util::GetWindowCaption(FindImWindow())); }

std::wstring GetLastImMessage() { return LastMessageOf(GetImText()); }

void SendImReply(const std::wstring& text) {
    const HostWindow window = FindImWindow();
    if (window == 0) return;
    const HostWindow reply = FindPart(window, kinds::im::kReply);
    if (!platform::SendSetText(reply, text)) return;
    util::RunPendingEvents();
    util::ClickControl(FindPart(window, kinds::im::kSend));
}

}  // namespace host
