#include "host/account_windows.h"

#include <cstdint>
#include <functional>

#include "host/account_answers.h"
#include "host/account_windows_kinds.h"
#include "host/child_windows.h"
#include "host/document_windows.h"
#include "host/keyword.h"
#include "host/menu_text.h"
#include "host/menus.h"
#include "host/message_box.h"
#include "host/open_before.h"
#include "platform/host/message.h"
#include "util/wait.h"
#include "util/window_actions.h"
#include "util/window_text.h"

namespace host {
namespace {

using namespace platform::msg;

// Waits as util::WaitUntil does until `found`, with the pending events run
// before each look, and gives up as soon as the host has gone or stops
// answering: what it was to open will not come then.
bool WaitForHost(const std::function<bool()>& found) {
    bool done = false;
    util::WaitUntil(util::kRunEventsFirst, [&] { return (done = found()) || !HostAnswers(); });
    return done;
}

// The host's top-level window of `class_name`, whatever its caption, that
// was not open before `before`; 0 when none.
HostWindow FindNewTopWindow(const char* class_name, const OpenBefore& before) {
    const std::uint32_t host = platform::WindowProcessId(FindFrame());
    for (const HostWindow window : platform::TopLevelWindows()) {
        if (before.Had(window) || platform::WindowProcessId(window) != host) continue;
        // Matches the class, with the caption this new window of the host has.
        const HostWindow found =
            platform::FindTopWindowOfProcess(class_name, platform::StoredWindowText(window), host, before.Windows());
        if (found != 0) return found;
    }
    return 0;
}

// The host's top-level window of `class_name` captioned `caption` that was
// not open before `before`; 0 when none.
HostWindow FindNewTopWindow(const char* class_name, const wchar_t* caption, const OpenBefore& before) {
    return platform::FindTopWindowOfProcess(class_name, caption, platform::WindowProcessId(FindFrame()),
                                            before.Windows());
}

}  // namespace

bool CanSetParentalControls() {
    if (FindFrame() == 0) return false;
    // Only the windows this call opens are worked and closed: one of the
    // user's, open before, is left as it is.
    const OpenBefore before = OpenBefore::Now();
    OpenKeyword(kinds::parental_controls::kLink);

    HostWindow window = 0, icon = 0;
    const bool opened = WaitForHost([&] {
        window = FindNewDocumentWindow(kinds::ParentalControls(), before);
        icon = FindPart(window, kinds::parental_controls::kAsk);
        return window != 0 && icon != 0;
    });
    if (!opened) return false;
    util::Pause(0);

    // The icon is clicked on every pass until the answer is there.
    HostWindow modal = 0;
    std::wstring answer;
    WaitForHost([&] {
        PostClick(icon);
        util::Pause(1);
        modal = FindNewTopWindow(kinds::modal::kClass, before);
        const HostWindow label = FindPart(modal, kinds::modal::kAnswer);
        answer = label != 0 ? util::GetControlText(label) : std::wstring();
        return modal != 0 && label != 0 && !answer.empty();
    });
    const bool allowed = AllowsParentalControls(answer);

    util::RequestClose(modal);
    util::RunPendingEvents();
    util::RequestClose(window);
    return allowed;
}

std::wstring GetMemberProfile(const std::wstring& screen_name) {
    if (FindFrame() == 0) return {};
    const OpenBefore before = OpenBefore::Now();
    const ToolbarPick& pick = picks::MemberProfile();
    PickToolbarMenu(pick.icon, pick.keys);

    HostWindow request = 0, edit = 0, icon = 0;
    const bool opened = WaitForHost([&] {
        request = FindNewDocumentWindow(kinds::ProfileRequest(), before);
        edit = FindPart(request, kinds::profile_request::kName);
        icon = FindPart(request, kinds::profile_request::kAsk);
        return request != 0 && edit != 0 && icon != 0;
    });
    if (!opened) return {};
    // A name the box did not take must not be asked for: the request would
    // go out for whatever the box held before.
    if (!platform::SendSetText(edit, screen_name)) {
        util::RequestClose(request);
        return {};
    }
    util::ClickControl(icon);
    util::RunPendingEvents();

    HostWindow profile = 0, box = 0;
    std::wstring text;
    const bool answered = WaitForHost([&] {
        profile = FindNewDocumentWindow(kinds::MemberProfile(), before);
        const HostWindow view = FindPart(profile, kinds::member_profile::kText);
        if (view != 0) text = util::GetControlText(view);
        box = FindNewMessageBox(before);
        return (profile != 0 && view != 0) || box != 0;
    });
    util::RunPendingEvents();

    // The message box wins when both came in the same pass.
    if (box != 0) {
        util::PressSpaceKey(FindMessageBoxOk(box));
        util::RequestClose(request);
        return kNoProfile;
    }
    if (!answered) {
        util::RequestClose(request);
        return {};
    }
    util::RequestClose(profile);
    util::RequestClose(request);
    return text;
}

void SetMailPreferences() {
    if (FindFrame() == 0) return;
    const OpenBefore before = OpenBefore::Now();
    const ToolbarPick& pick = picks::Preferences();
    PickToolbarMenu(pick.icon, pick.keys);

    HostWindow preferences = 0;
    if (!WaitForHost([&] {
            return (preferences = FindNewDocumentWindow(kinds::Preferences(), before)) != 0;
        })) {
        return;
    }
    const HostWindow button = FindPart(preferences, kinds::preferences::kMail);

    // Clicked on every pass until the window is there; the pause follows the
    // search in every pass.
    HostWindow mail = 0;
    const bool opened = WaitForHost([&] {
        util::ClickControl(button);
        mail = FindNewTopWindow(kinds::modal::kClass, kinds::mail_preferences::kCaption, before);
        util::Pause(1);
        return mail != 0;
    });
    if (opened) {
        // Boxes 1 and 6 off, box 2 on; boxes 3 to 5 keep their state.
        namespace prefs = kinds::mail_preferences;
        platform::SendHostMessage(FindPart(mail, prefs::kFirstBox), kBmSetCheck, 0);
        platform::SendHostMessage(FindPart(mail, prefs::kSecondBox), kBmSetCheck, 1);
        platform::SendHostMessage(FindPart(mail, prefs::kSixthBox), kBmSetCheck, 0);
        util::ClickControl(FindPart(mail, prefs::kOk));
    }
    util::RunPendingEvents();
    util::RequestClose(preferences);
}

}  // namespace host
