// An instant message window: a conversation view, a reply box and a send
// icon, chatting as a room does but keeping no record.
#include "chat.h"
#include "document.h"
#include "kinds/layout_styles.h"

namespace standin {

extern const WindowKind kInstantMessageWindow;
const WindowKind kInstantMessageWindow = {
    "im",
    {420, 280},
    {
        {"RICHCNTL", "", kChatView, {8, 8, 400, 160}, kViewId},
        {"RICHCNTL", "", kChatInput, {8, 168, 336, 236}, kInputId, SetUpChatInput},
        {"_AOL_Icon", "Send", kIcon, {344, 168, 400, 196}, kSendId},
    },
    {},
    HandleChatMessage,
};

}  // namespace standin
