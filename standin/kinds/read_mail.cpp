// A received mail being read: who sent it, the text (read only), and the
// reply and forward icons.
#include "document.h"
#include "kinds/layout_styles.h"

namespace standin {

extern const WindowKind kReadMailWindow;
const WindowKind kReadMailWindow = {
    "mail",
    {440, 320},
    {
        {"_AOL_Static", "From: BlueHeron", kLabel, {8, 8, 420, 26}},
        {"RICHCNTL", "Hello!\r\n\r\nSee you in the lobby tonight.\r\n\r\n- BlueHeron", kChatView, {8, 30, 420, 236}},
        {"_AOL_Icon", "Reply", kIcon, {8, 244, 100, 274}},
        {"_AOL_Icon", "Forward", kIcon, {108, 244, 200, 274}},
    },
};

}  // namespace standin
