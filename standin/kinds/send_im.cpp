// The Send Instant Message window, which the host's instant-message link
// opens addressed to the screen name after it: a "To:" box holding the
// address, the message (its first "RICHCNTL") and ten icons, of which the
// ninth sends and the tenth asks whether the member can receive instant
// messages.
//
// Sending logs "im ADDRESS: TEXT". To a member who is online the message
// goes and the window closes; to "$IM_ON" or "$IM_OFF", alone or followed
// by ", NAME", the host's instant messages are switched (logged "ims on",
// "ims off", "ims on NAME", "ims off NAME") and the window closes; to
// anyone else the host's message box says so and the window stays. The
// question's answer comes in the message box, its second "Static".
//
// Settings read:
//   im.online             screen names that are online (commas between)
//   sendim.answer.ms      ms before the answer shows (0)
//   sendim.answer.first   a text the box shows first, until the answer
//   sendim.icons.ms       the window opens with its first three icons and
//                         gets the other seven this many ms later
//   sendim.behind         1: the window opens behind the document window in
//                         front, which keeps the front (the user's own)
#include <algorithm>
#include <cctype>
#include <string>

#include "kinds/chat.h"
#include "kinds/layout_styles.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/host_frame.h"
#include "windows/host_log.h"
#include "windows/later.h"
#include "windows/message_box.h"

namespace standin {

extern const WindowKind kSendImWindow;

namespace {

constexpr int kAddressId = 100;
constexpr int kMessageId = 101;
constexpr int kFirstIconId = 110;  // icon n has kFirstIconId + n - 1
constexpr int kSendIcon = 9, kAskIcon = 10, kIconCount = 10;
constexpr int kIconWidth = 36, kIconGap = 4, kIconsTop = 172;
constexpr const char* kCaption = "Send Instant Message";
constexpr const char* kIconTexts[kIconCount] = {"Font", "B", "I", "U", "Colour", "Smile", "Link", "Cancel",
                                                "Send", "Available?"};

RECT IconBox(int n) {
    const int left = 8 + (n - 1) * (kIconWidth + kIconGap);
    return {left, kIconsTop, left + kIconWidth, kIconsTop + 24};
}

void AddIcons(HWND window, int from) {
    for (int n = from; n <= kIconCount; ++n) {
        CreateControl(window, "_AOL_Icon", kIconTexts[n - 1], kIcon, IconBox(n), kFirstIconId + n - 1);
    }
}

// Set up with the third icon: the others follow it at once, or late.
void SetUpLaterIcons(HWND third, const Document&) {
    HWND window = GetParent(third);
    const int late = SettingNumber("sendim.icons.ms", 0);
    if (late > 0) {
        RunLater(late, [window] { AddIcons(window, 4); }, window);
    } else {
        AddIcons(window, 4);
    }
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsOnline(const std::string& name) {
    const std::vector<std::string> online = SettingList("im.online");
    return std::any_of(online.begin(), online.end(),
                       [&](const std::string& member) { return Lowered(member) == Lowered(name); });
}

std::string Address(HWND window) { return WindowText(GetDlgItem(window, kAddressId)); }

// "$IM_ON" or "$IM_OFF", alone or followed by ", NAME": logs the switch.
bool SwitchIms(const std::string& address) {
    for (const char* state : {"on", "off"}) {
        const std::string word = std::string("$IM_") + (state[1] == 'n' ? "ON" : "OFF");
        if (address == word) {
            LogHostEvent(std::string("ims ") + state);
            return true;
        }
        if (address.rfind(word + ", ", 0) == 0) {
            LogHostEvent(std::string("ims ") + state + " " + address.substr(word.size() + 2));
            return true;
        }
    }
    return false;
}

void Send(HWND window) {
    const std::string address = Address(window);
    LogHostEvent("im " + address + ": " + WindowText(GetDlgItem(window, kMessageId)));
    if (SwitchIms(address) || IsOnline(address)) {
        CloseDocument(window);
        return;
    }
    OpenMessageBox("\"" + address + "\" is not signed on, so the message cannot be delivered.");
}

void Ask(HWND window) {
    const std::string name = Address(window);
    const std::string answer = IsOnline(name) ? name + " is online and able to receive instant messages."
                                              : name + " is not signed on just now.";
    const int delay = SettingNumber("sendim.answer.ms", 0);
    if (const auto first = Setting("sendim.answer.first")) {
        HWND box = OpenMessageBox(*first);
        RunLater(delay, [box, answer] { SetMessageBoxText(box, answer); }, box);
    } else if (delay > 0) {
        RunLater(delay, [answer] { OpenMessageBox(answer); });
    } else {
        OpenMessageBox(answer);
    }
}

bool SendImHook(Document&, HWND hwnd, UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
    if (msg == kMsgSendLine) {
        Send(hwnd);
        result = 1;
        return true;
    }
    if (msg != WM_COMMAND || HIWORD(wp) != BN_CLICKED) return false;
    const int icon = LOWORD(wp) - kFirstIconId + 1;
    if (icon == kSendIcon) {
        Send(hwnd);
    } else if (icon == kAskIcon) {
        Ask(hwnd);
    } else {
        return false;
    }
    result = 0;
    return true;
}

void OpenLinkedSendIm(const std::string& address) {
    HWND front = FindWindowExA(MdiClientOf(HostFrame()), nullptr, "AOL Child", nullptr);
    if (HWND window = OpenDocument(kSendImWindow.name, kCaption)) {
        SetWindowTextA(GetDlgItem(window, kAddressId), address.c_str());
        if (front && Setting("sendim.behind") == "1") BringDocumentToTop(front);
    }
}

}  // namespace

const WindowKind kSendImWindow = {
    "sendim",
    {424, 250},
    {
        {"_AOL_Static", "To:", kLabel, {8, 10, 40, 28}},
        {"_AOL_Edit", "", kBox, {44, 8, 404, 28}, kAddressId},
        {"RICHCNTL", "", kChatInput, {8, 36, 404, 164}, kMessageId, SetUpChatInput},
        {"_AOL_Icon", kIconTexts[0], kIcon, IconBox(1), kFirstIconId},
        {"_AOL_Icon", kIconTexts[1], kIcon, IconBox(2), kFirstIconId + 1},
        {"_AOL_Icon", kIconTexts[2], kIcon, IconBox(3), kFirstIconId + 2, SetUpLaterIcons},
    },
    {},
    SendImHook,
};

namespace kinds {
extern const KindDeclaration send_im;
const KindDeclaration send_im = {
    {&kSendImWindow},
    {{"host:im/send/", OpenLinkedSendIm}},
    {},
    {},
    {
        {"im ADDRESS: TEXT", "a Send Instant Message window sent TEXT to ADDRESS"},
        {"ims on|off [NAME]", "instant messages were switched, for NAME or for all"},
    },
};
}  // namespace kinds

}  // namespace standin
