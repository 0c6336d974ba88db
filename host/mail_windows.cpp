#include "host/mail_windows.h"

#include "host/document_windows.h"
#include "host/window_kinds.h"
#include "platform/host/message.h"
#include "util/wait.h"

namespace host {

HostWindow FindSendNowWindow() { return FindDocumentWindow(kinds::SendNow()); }

HostWindow FindReadMailWindow() { return FindDocumentWindow(kinds::ReadMail()); }

void CloseMailWindows() {
    util::WaitUntil([] {
        util::RunPendingEvents();
        const HostWindow compose = FindSendNowWindow();
        const HostWindow mail = FindReadMailWindow();
        platform::PostHostMessage(compose, platform::msg::kClose);
        util::RunPendingEvents();
        platform::PostHostMessage(mail, platform::msg::kClose);
        util::RunPendingEvents();
        return compose == 0 && mail == 0;
    });
}

}  // namespace host
