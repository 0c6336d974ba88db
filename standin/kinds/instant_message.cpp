// An instant message window: the conversation (its first "RICHCNTL", read
// only), the reply box (its second) and a row of ten icons, of which the
// ninth sends the reply. The conversation holds one line per message,
// "NAME:<TAB> TEXT", each ended by a CR as the host's rich text ends its
// paragraphs; a reply is added to it under the signed-on screen name, and
// Enter in the reply box sends it too.
//
// Settings read:
//   im.conversation   the conversation a window opens with, "\t", "\r",
//                     "\n" and "\\" standing for TAB, CR, LF and a backslash
#include <string>

#include "kinds/chat.h"
#include "kinds/layout_styles.h"
#include "windows/controls.h"
#include "windows/document.h"

namespace standin {
namespace {

constexpr int kReplyIconId = 100;  // the ninth icon
constexpr int kIconWidth = 36, kIconGap = 4, kIconsTop = 244;

std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return out;
}

void SetUpConversation(HWND view, const Document&) {
    SetWindowTextA(view, Unescaped(Setting("im.conversation").value_or("")).c_str());
}

void SendReply(HWND window) {
    HWND view = FindWindowExA(window, nullptr, "RICHCNTL", nullptr);
    HWND reply = view ? FindWindowExA(window, view, "RICHCNTL", nullptr) : nullptr;
    if (!reply) return;
    const std::string line = Setup().screenName + ":\t " + WindowText(reply) + "\r";
    SetWindowTextA(view, (WindowText(view) + line).c_str());
    SetWindowTextA(reply, "");
}

bool ImHook(Document& doc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    const bool sendIcon = msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED && LOWORD(wp) == kReplyIconId;
    if (msg != kMsgSendLine && !sendIcon) return HandleChatMessage(doc, hwnd, msg, wp, lp, result);
    SendReply(hwnd);
    result = msg == kMsgSendLine ? 1 : 0;
    return true;
}

ControlSpec Icon(int n, const char* text, int id = kPlainControlId) {
    const int left = 8 + (n - 1) * (kIconWidth + kIconGap);
    return {"_AOL_Icon", text, kIcon, {left, kIconsTop, left + kIconWidth, kIconsTop + 24}, id};
}

}  // namespace

extern const WindowKind kInstantMessageWindow;
const WindowKind kInstantMessageWindow = {
    "im",
    {424, 310},
    {
        {"RICHCNTL", "", kChatView, {8, 8, 404, 160}, kViewId, SetUpConversation},
        {"RICHCNTL", "", kChatInput, {8, 168, 404, 236}, kInputId, SetUpChatInput},
        Icon(1, "Font"),
        Icon(2, "B"),
        Icon(3, "I"),
        Icon(4, "U"),
        Icon(5, "Colour"),
        Icon(6, "Smile"),
        Icon(7, "Link"),
        Icon(8, "Info"),
        Icon(9, "Send", kReplyIconId),
        Icon(10, "Block"),
    },
    {},
    ImHook,
};

namespace kinds {
extern const KindDeclaration instant_message;
const KindDeclaration instant_message = {{&kInstantMessageWindow}};
}  // namespace kinds

}  // namespace standin
