#include "host/mail_windows.h"

#include "host/document_windows.h"
#include "host/mail_send_kinds.h"
#include "platform/host/message.h"
#include "util/wait.h"

namespace host {

HostWindow FindSendNowWindow() { return FindDocumentWindow(kinds::SendNow()); }

HostWindow FindReadMailWindow() { return FindDocumentWindow(kinds::ReadMail()); }

namespace {

// A window still there that does not answer within the send limit: its host
// closes nothing until it answers again.
bool Unanswering(HostWindow window) {
    return window != 0 && !Answers(window) && platform::WindowExists(window);
}

}  // namespace

void CloseMailWindows() {
    util::WaitUntil(util::kRunEventsFirst, [] {
        const HostWindow compose = FindSendNowWindow();
        const HostWindow mail = FindReadMailWindow();
        platform::PostHostMessage(compose, platform::msg::kClose);
        util::RunPendingEvents();
        platform::PostHostMessage(mail, platform::msg::kClose);
        util::RunPendingEvents();
        if (Unanswering(compose) || Unanswering(mail)) return true;
        return compose == 0 && mail == 0;
    });
}

}  // namespace host
