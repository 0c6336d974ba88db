#pragma once
// The host's mail windows: a mail being composed, a received mail being
// read, and closing both kinds.
#include "platform/host/window.h"

namespace host {

using HostWindow = platform::HostWindow;

// The first document window with an "_AOL_Static" child whose text is
// "Send Now": a mail being composed.
HostWindow FindSendNowWindow();
// The first document window with exactly one "RICHCNTL" child and neither
// an "_AOL_Combobox" nor an "_AOL_FontCombo": a received mail being read.
HostWindow FindReadMailWindow();

// Closes every compose and read-mail window: posts WM_CLOSE to both kinds,
// letting events run, until a pass finds neither. Gives up after the
// library's wait limit when a window will not close, and as soon as one does
// not answer within the send limit.
void CloseMailWindows();

}  // namespace host
