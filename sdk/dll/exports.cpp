// The DLL's exports: one line per routine of the table. A line names the
// routine's result kind (NONE, FLAG, NUMBER, WINDOW, TEXT; _WA for the pair
// of a W and an A form), its name without the zh prefix, its C parameters
// (CH is wchar_t in the W form and char in the A form) and the C++ call. The
// declarations in zandorhost.h are the contract each line must meet.
#define ZHAPI
#include "sdk/dll/zandorhost.h"

#include <algorithm>
#include <chrono>

#include "host/chat.h"
#include "platform/host/message.h"
#include "sdk/dll/calls.h"
#include "text/text.h"
#include "util/util.h"

using namespace sdk::dll;
using sdk::Routine;

namespace {

// Makes a text call's result go into the caller's buffer.
template <class CH>
struct IntoBuffer {
    // The caller's storage, not owned. CallText accepts a null pointer only with size 0, which
    // asks for the length alone.
    CH* buffer;
    int size;
    template <class Fn>
    int operator()(const Routine& row, Fn&& fn) const noexcept {
        // CallText writes a zero at buffer[0] before fn reads the arguments, so an input text
        // starting at the same address would be read as empty. The return value is the full
        // length, not the number copied: for the result hello and size 4 the buffer gets hel and
        // the return is 5. With a size above 0, a return of size or more means the copy was cut
        // short.
        return CallText(row, buffer, size, std::forward<Fn>(fn));
    }
};

}  // namespace

// The row is looked up on the first call only. The C++ call is wrapped in a lambda because In and
// Keys can throw BadArgument: inside the try block of CALL that becomes status kBadArgument and a
// zero result, while outside it the exception would reach the C caller. CALL also runs Begin
// before the lambda, and the wide In relies on that to see this routine's row instead of the
// previous one's.
#define ZH_ONE(R, CALL, name, params, ...)                 \
    extern "C" R WINAPI zh##name params {                  \
        static const Routine& row = Row("zh" #name);       \
        return CALL(row, [&] { return __VA_ARGS__; });     \
    }
// Both forms share one template, so the C++ call is written once and CH picks the overloads of In
// and Deliver. The params text is pasted three times: in the template CH is the template
// parameter, in wide and ansi it is the local alias, which is why those namespaces exist. The C
// linkage keeps them out of the exported names. args must repeat the parameter names in the order
// of params, since they are forwarded by position. Each instantiation has its own static row,
// found by the name without W or A.
#define ZH_TWO(R, CALL, name, params, args, ...)                                               \
    namespace {                                                                                \
    template <class CH>                                                                        \
    R name##Of params {                                                                        \
        static const Routine& row = Row("zh" #name);                                           \
        return CALL(row, [&] { return __VA_ARGS__; });                                         \
    }                                                                                          \
    }                                                                                          \
    namespace wide {                                                                           \
    using CH = wchar_t;                                                                        \
    extern "C" R WINAPI zh##name##W params { return name##Of<CH> args; }                       \
    }                                                                                          \
    namespace ansi {                                                                           \
    using CH = char;                                                                           \
    extern "C" R WINAPI zh##name##A params { return name##Of<CH> args; }                       \
    }

// CallNone reports an empty result to Finish each time, so after a routine whose row has
// Reach::Host the frame is sent WM_NULL and the caller may wait up to the send limit. A missing
// frame gives 0 with kNothing, a silent one 0 with kNoAnswer. A 1 therefore does not prove that
// the routine had its effect. The name is macro-expanded on its way through __VA_ARGS__, so it
// must not be a macro itself, as SendMessage is in windows.h.
#define ZH_NONE(...) ZH_ONE(int, CallNone, __VA_ARGS__)
// False and failure both return 0, and zhLastStatus tells them apart: false leaves kNothing, or
// kNoAnswer when a host routine's frame is silent, while an exception leaves kBadArgument or
// kFailed.
#define ZH_FLAG(...) ZH_ONE(int, CallFlag, __VA_ARGS__)
// The result is clamped to the int range: 3000000000 comes back as 2147483647. A 0 counts as done,
// not as nothing, unless the row reaches the host and its frame is missing or silent.
#define ZH_NUMBER(...) ZH_ONE(int, CallNumber, __VA_ARGS__)
// A null result leaves kNothing, or kNoAnswer when a host routine's frame is silent; a window that
// was found skips that check.
#define ZH_WINDOW(...) ZH_ONE(HWND, CallWindow, __VA_ARGS__)
// For a row whose reach is not Memory, the W form refuses a text with a character the ANSI code
// page lacks. In throws while the arguments are still being built, so with several texts one bad
// one is enough to keep the routine from starting. The A form converts from that code page and
// makes no such check.
#define ZH_NONE_WA(...) ZH_TWO(int, CallNone, __VA_ARGS__)
#define ZH_FLAG_WA(...) ZH_TWO(int, CallFlag, __VA_ARGS__)
#define ZH_NUMBER_WA(...) ZH_TWO(int, CallNumber, __VA_ARGS__)
// The parentheses around IntoBuffer keep the comma in its braces from splitting the macro
// argument. buffer and size are written out here, so each line using this macro must have
// parameters of exactly those names. The lambda may give a text or a list: Whole joins a list with
// CR LF, so the items a and bc arrive as one text of length 5.
#define ZH_TEXT_WA(...) ZH_TWO(int, (IntoBuffer<CH>{buffer, size}), __VA_ARGS__)

// chat
ZH_WINDOW(FindChatRoom, (void), host::FindChatRoom())
ZH_NONE_WA(SendChatLine, (const CH* text), (text), host::SendChatLine(In(text)))
ZH_NONE_WA(SendChatLines, (const CH* text), (text), host::SendChatLines(In(text)))
ZH_TEXT_WA(IndentLines, (const CH* text, CH* buffer, int size), (text, buffer, size), host::IndentLines(Mutable(In(text))))
ZH_TEXT_WA(UnindentLines, (const CH* text, CH* buffer, int size), (text, buffer, size), host::UnindentLines(Mutable(In(text))))
ZH_TEXT_WA(DoubleLettersPerLine, (const CH* text, CH* buffer, int size), (text, buffer, size), host::DoubleLettersPerLine(In(text)))

// rooms
ZH_NONE_WA(OpenKeyword, (const CH* keyword), (keyword), host::OpenKeyword(In(keyword)))
ZH_NONE_WA(EnterRoomA, (const CH* room), (room), host::EnterRoomA(In(room)))
ZH_NONE_WA(EnterRoomB, (const CH* room), (room), host::EnterRoomB(In(room)))
ZH_NONE_WA(EnterRoomC, (const CH* room), (room), host::EnterRoomC(In(room)))
ZH_TEXT_WA(WaitForRoom, (const CH* room, CH* buffer, int size), (room, buffer, size), host::WaitForRoom(Mutable(In(room))))
ZH_NONE(ShowRoomOwnerNotice, (void), host::ShowRoomOwnerNotice())

// members
ZH_TEXT_WA(GetScreenName, (CH* buffer, int size), (buffer, size), host::GetScreenName())
ZH_NUMBER(CountRoomMembers, (void), host::CountRoomMembers())
ZH_TEXT_WA(ListRoomMembers, (int include_self, CH* buffer, int size), (include_self, buffer, size), Items([&](auto& list) { host::ListRoomMembers(list, include_self != 0); }))
ZH_NONE(ListRoomMembersInCombo, (HWND combo, int include_self), host::ListRoomMembersInCombo(Combo(combo), include_self != 0))
ZH_NONE_WA(IgnoreMember, (const CH* name), (name), host::IgnoreMember(In(name)))
ZH_NONE(IgnoreMemberAt, (int index), host::IgnoreMemberAt(index))
ZH_WINDOW(FindMemberWindow, (void), host::FindMemberWindow())

// im
ZH_WINDOW(FindImWindow, (void), host::FindImWindow())
ZH_NONE_WA(SendIm, (const CH* name, const CH* message), (name, message), host::SendIm(In(name), In(message)))
ZH_FLAG_WA(IsMemberOnline, (const CH* name), (name), host::IsMemberOnline(In(name)))
ZH_NONE(ImsOn, (void), host::ImsOn())
ZH_NONE(ImsOff, (void), host::ImsOff())
ZH_NONE_WA(ImsOnFor, (const CH* name), (name), host::ImsOnFor(In(name)))
ZH_NONE_WA(ImsOffFor, (const CH* name), (name), host::ImsOffFor(In(name)))
ZH_TEXT_WA(GetImText, (CH* buffer, int size), (buffer, size), host::GetImText())
ZH_TEXT_WA(GetImSender, (CH* buffer, int size), (buffer, size), host::GetImSender())
ZH_TEXT_WA(GetLastImMessage, (CH* buffer, int size), (buffer, size), host::GetLastImMessage())
ZH_NONE_WA(SendImReply, (const CH* text), (text), host::SendImReply(In(text)))

// mail
ZH_WINDOW(FindMailbox, (void), host::FindMailbox())
ZH_WINDOW(FindSavedMailWindow, (void), host::FindSavedMailWindow())
ZH_WINDOW(FindSendNowWindow, (void), host::FindSendNowWindow())
ZH_WINDOW(FindReadMailWindow, (void), host::FindReadMailWindow())
ZH_WINDOW(FindErrorWindow, (void), host::FindErrorWindow())
ZH_NONE(CloseMailWindows, (void), host::CloseMailWindows())
ZH_NUMBER(CountMailPage1, (void), host::CountMailPage1())
ZH_NUMBER(CountMailPage2, (void), host::CountMailPage2())
ZH_NUMBER(CountMailPage3, (void), host::CountMailPage3())
ZH_NUMBER(CountSavedMail, (void), host::CountSavedMail())
ZH_NONE(OpenMailPage1, (int index), host::OpenMailPage1(index))
ZH_NONE(OpenMailPage2, (int index), host::OpenMailPage2(index))
ZH_NONE(OpenMailPage3, (int index), host::OpenMailPage3(index))
ZH_NONE(OpenSavedMail, (int index), host::OpenSavedMail(index))
ZH_TEXT_WA(ListMailPage1, (CH* buffer, int size), (buffer, size), Items([](auto& list) { host::ListMailPage1(list); }))
ZH_TEXT_WA(ListMailPage2, (CH* buffer, int size), (buffer, size), Items([](auto& list) { host::ListMailPage2(list); }))
ZH_TEXT_WA(ListMailPage3, (CH* buffer, int size), (buffer, size), Items([](auto& list) { host::ListMailPage3(list); }))
ZH_TEXT_WA(ListSavedMail, (CH* buffer, int size), (buffer, size), Items([](auto& list) { host::ListSavedMail(list); }))
ZH_TEXT_WA(GetMailSender, (int index, CH* buffer, int size), (index, buffer, size), host::GetMailSender(index))
ZH_TEXT_WA(GetMailSubject, (int index, CH* buffer, int size), (index, buffer, size), host::GetMailSubject(index))
ZH_TEXT_WA(GetSavedMailSender, (int index, CH* buffer, int size), (index, buffer, size), host::GetSavedMailSender(index))
ZH_TEXT_WA(GetSavedMailSubject, (int index, CH* buffer, int size), (index, buffer, size), host::GetSavedMailSubject(index))
ZH_NONE(DeleteMail, (int index), host::DeleteMail(index))
ZH_NONE(DeleteSavedMail, (int index), host::DeleteSavedMail(index))
ZH_NONE_WA(DeleteMailFrom, (const CH* name), (name), host::DeleteMailFrom(In(name)))
ZH_NONE_WA(DeleteMailNotFrom, (const CH* name), (name), host::DeleteMailNotFrom(In(name)))
ZH_NONE(RemoveDuplicateMail, (HWND progress, int show_progress), host::RemoveDuplicateMail(Progress(progress), show_progress != 0))
ZH_NONE(RemoveDuplicateSavedMail, (HWND progress, int show_progress), host::RemoveDuplicateSavedMail(Progress(progress), show_progress != 0))
ZH_NONE_WA(SendMail, (const CH* recipients, const CH* subject, const CH* body), (recipients, subject, body), host::SendMail(In(recipients), In(subject), In(body)))
ZH_NONE_WA(ForwardMail, (const CH* recipients, const CH* message, int drop_subject_prefix), (recipients, message, drop_subject_prefix), host::ForwardMail(In(recipients), In(message), drop_subject_prefix != 0))
ZH_NUMBER(CountErrorEntries, (void), host::CountErrorEntries())
ZH_TEXT_WA(GetErrorEntry, (int n, CH* buffer, int size), (n, buffer, size), host::GetErrorEntry(n))
ZH_FLAG_WA(CheckScreenName, (const CH* name), (name), host::CheckScreenName(In(name)))

// menus
ZH_NONE(RunHostMenuItem, (int menu, int item), host::RunHostMenuItem(menu, item))
ZH_NONE_WA(RunHostMenuItemByText, (const CH* text), (text), host::RunHostMenuItemByText(In(text)))
ZH_NONE(PickToolbarMenu, (int icon, const int* keys, int keys_count), host::PickToolbarMenu(icon, Keys(keys, keys_count)))
ZH_NONE(ToolbarMenuDown4, (void), host::ToolbarMenuDown4())
ZH_NONE(ToolbarMenuDown5, (void), host::ToolbarMenuDown5())
ZH_NONE(ToolbarMenuUpRight, (void), host::ToolbarMenuUpRight())
ZH_NONE(ToolbarMenuDown2, (void), host::ToolbarMenuDown2())

// accounts
ZH_FLAG(CanSetParentalControls, (void), host::CanSetParentalControls())
ZH_TEXT_WA(GetMemberProfile, (const CH* name, CH* buffer, int size), (name, buffer, size), host::GetMemberProfile(In(name)))
ZH_NONE(SetMailPreferences, (void), host::SetMailPreferences())

// windows
ZH_NONE(Pause, (int seconds), util::Pause(seconds))
ZH_TEXT_WA(GetWindowCaption, (HWND window, CH* buffer, int size), (window, buffer, size), util::GetWindowCaption(In(window)))
ZH_TEXT_WA(GetControlText, (HWND window, CH* buffer, int size), (window, buffer, size), util::GetControlText(In(window)))
ZH_TEXT_WA(GetListItemText, (HWND list, CH* buffer, int size), (list, buffer, size), util::GetListItemText(In(list)))
ZH_NONE_WA(SetControlText, (HWND window, const CH* text), (window, text), util::SetControlText(In(window), In(text)))
ZH_NONE(ClickControl, (HWND window), util::ClickControl(In(window)))
ZH_NONE(PressSpaceKey, (HWND window), util::PressSpaceKey(In(window)))
ZH_NONE(HideWindow, (HWND window), util::HideWindow(In(window)))
ZH_NONE(UnhideWindow, (HWND window), util::UnhideWindow(In(window)))
ZH_NONE(RequestClose, (HWND window), util::RequestClose(In(window)))
ZH_NONE(MakeNotTopmost, (HWND window), util::MakeNotTopmost(In(window)))

// files
ZH_FLAG_WA(FileExists, (const CH* path), (path), util::FileExists(In(path)))
ZH_NUMBER_WA(ReadFileAttributes, (const CH* path), (path), util::ReadFileAttributes(In(path)))
ZH_NONE_WA(MakeFileNormal, (const CH* path), (path), util::MakeFileNormal(In(path)))
ZH_NONE_WA(MakeFileHidden, (const CH* path), (path), util::MakeFileHidden(In(path)))
ZH_NONE_WA(MakeFileReadOnly, (const CH* path), (path), util::MakeFileReadOnly(In(path)))
ZH_NONE_WA(SaveTextToFile, (const CH* text, const CH* path), (text, path), util::SaveTextToFile(MemoryText(In(text)), In(path)))
ZH_TEXT_WA(LoadTextFromFile, (const CH* path, CH* buffer, int size), (path, buffer, size), TextOf([&](auto& text) { util::LoadTextFromFile(text, In(path)); }))
ZH_NONE_WA(SaveListToFile, (const CH* path, const CH* items), (path, items), util::SaveListToFile(In(path), Lines(items)))
ZH_NONE_WA(SaveComboToFile, (const CH* path, HWND combo), (path, combo), util::SaveComboToFile(In(path), Combo(combo)))
ZH_TEXT_WA(LoadListFromFile, (const CH* path, CH* buffer, int size), (path, buffer, size), Items([&](auto& list) { util::LoadListFromFile(In(path), list); }))
ZH_NONE_WA(LoadComboFromFile, (const CH* path, HWND combo), (path, combo), util::LoadComboFromFile(In(path), Combo(combo)))
ZH_NONE_WA(SavePairedLists, (const CH* path, HWND first, HWND second), (path, first, second), util::SavePairedLists(In(path), ListBox(first), ListBox(second)))
ZH_NONE_WA(LoadPairedLists, (const CH* path, HWND first, HWND second), (path, first, second), util::LoadPairedLists(In(path), ListBox(first), ListBox(second)))
ZH_TEXT_WA(JoinListItems, (const CH* items, CH* buffer, int size), (items, buffer, size), util::JoinListItems(Lines(items)))

// sounds
ZH_NONE_WA(PlayWave, (const CH* path), (path), util::PlayWave(In(path)))
ZH_NONE_WA(PlayMedia, (const CH* path), (path), util::PlayMedia(In(path)))
ZH_NONE_WA(StopMedia, (const CH* path), (path), util::StopMedia(In(path)))

// slides
ZH_NONE(SlideDown, (HWND window), util::SlideDown(In(window)))
ZH_NONE(SlideUp, (HWND window), util::SlideUp(In(window)))
ZH_NONE(SlideLeft, (HWND window), util::SlideLeft(In(window)))
ZH_NONE(SlideRight, (HWND window), util::SlideRight(In(window)))

// text
ZH_TEXT_WA(ReplaceText, (const CH* text, const CH* find, const CH* replacement, CH* buffer, int size), (text, find, replacement, buffer, size), text::ReplaceText(Mutable(In(text)), In(find), In(replacement)))
ZH_TEXT_WA(SwapText, (const CH* text, const CH* first, const CH* second, CH* buffer, int size), (text, first, second, buffer, size), text::SwapText(Mutable(In(text)), In(first), In(second)))
ZH_NUMBER_WA(CountLines, (const CH* text), (text), text::CountLines(In(text)))
ZH_TEXT_WA(GetLine, (const CH* text, int n, CH* buffer, int size), (text, n, buffer, size), text::GetLine(In(text), n))
ZH_TEXT_WA(CharAt, (const CH* text, int n, CH* buffer, int size), (text, n, buffer, size), text::CharAt(In(text), n))
ZH_TEXT_WA(ReverseText, (const CH* text, CH* buffer, int size), (text, buffer, size), text::ReverseText(In(text)))
ZH_TEXT_WA(DoubleLetters, (const CH* text, CH* buffer, int size), (text, buffer, size), text::DoubleLetters(In(text)))
ZH_TEXT_WA(TextAfterTab, (const CH* text, CH* buffer, int size), (text, buffer, size), text::TextAfterTab(In(text)))
ZH_TEXT_WA(TextBeforeColon, (const CH* text, CH* buffer, int size), (text, buffer, size), text::TextBeforeColon(In(text)))
ZH_TEXT_WA(BreakBars, (const CH* text, CH* buffer, int size), (text, buffer, size), text::BreakBars(Mutable(In(text))))
ZH_TEXT_WA(RemoveSpaces, (const CH* text, CH* buffer, int size), (text, buffer, size), text::RemoveSpaces(Mutable(In(text))))
ZH_TEXT_WA(OverlineStars, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineStars(Mutable(In(text))))
ZH_TEXT_WA(OverlineTicks, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineTicks(Mutable(In(text))))
ZH_TEXT_WA(OverlineDegrees, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineDegrees(Mutable(In(text))))
ZH_TEXT_WA(OverlineRings, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineRings(Mutable(In(text))))
ZH_TEXT_WA(OverlineOrdinals, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineOrdinals(Mutable(In(text))))
ZH_TEXT_WA(OverlineQuotes, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineQuotes(Mutable(In(text))))
ZH_TEXT_WA(OverlineNotch, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineNotch(Mutable(In(text))))
ZH_TEXT_WA(OverlineWings, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineWings(Mutable(In(text))))
ZH_TEXT_WA(OverlineShrug, (const CH* text, CH* buffer, int size), (text, buffer, size), text::OverlineShrug(Mutable(In(text))))
ZH_TEXT_WA(UnderlineHooks, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UnderlineHooks(Mutable(In(text))))
ZH_TEXT_WA(UnderlineCedillas, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UnderlineCedillas(Mutable(In(text))))
ZH_TEXT_WA(UnderlineLowQuotes, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UnderlineLowQuotes(Mutable(In(text))))
ZH_TEXT_WA(UnderlineCircumflexes, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UnderlineCircumflexes(Mutable(In(text))))
ZH_TEXT_WA(UnderlineCommas, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UnderlineCommas(Mutable(In(text))))
ZH_TEXT_WA(SlashesToBrackets, (const CH* text, CH* buffer, int size), (text, buffer, size), text::SlashesToBrackets(Mutable(In(text))))
ZH_TEXT_WA(SlashesToBraces, (const CH* text, CH* buffer, int size), (text, buffer, size), text::SlashesToBraces(Mutable(In(text))))
ZH_TEXT_WA(SlashesToParentheses, (const CH* text, CH* buffer, int size), (text, buffer, size), text::SlashesToParentheses(Mutable(In(text))))
ZH_TEXT_WA(SemicolonBars, (const CH* text, CH* buffer, int size), (text, buffer, size), text::SemicolonBars(Mutable(In(text))))
ZH_TEXT_WA(DashBars, (const CH* text, CH* buffer, int size), (text, buffer, size), text::DashBars(Mutable(In(text))))
ZH_TEXT_WA(WaveBars, (const CH* text, CH* buffer, int size), (text, buffer, size), text::WaveBars(Mutable(In(text))))
ZH_TEXT_WA(TildeCorners, (const CH* text, CH* buffer, int size), (text, buffer, size), text::TildeCorners(Mutable(In(text))))
ZH_TEXT_WA(CurlSlashes, (const CH* text, CH* buffer, int size), (text, buffer, size), text::CurlSlashes(Mutable(In(text))))
ZH_TEXT_WA(CurlSlashesAndBars, (const CH* text, CH* buffer, int size), (text, buffer, size), text::CurlSlashesAndBars(Mutable(In(text))))
ZH_TEXT_WA(UncurlSlashes, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UncurlSlashes(Mutable(In(text))))
ZH_TEXT_WA(BracketsToSlashes, (const CH* text, CH* buffer, int size), (text, buffer, size), text::BracketsToSlashes(Mutable(In(text))))
ZH_TEXT_WA(DotLines, (const CH* text, CH* buffer, int size), (text, buffer, size), text::DotLines(Mutable(In(text))))
ZH_TEXT_WA(ShadeEdges, (const CH* text, CH* buffer, int size), (text, buffer, size), text::ShadeEdges(Mutable(In(text))))
ZH_TEXT_WA(MirrorText, (const CH* text, CH* buffer, int size), (text, buffer, size), text::MirrorText(In(text)))
ZH_TEXT_WA(UpsideDownText, (const CH* text, CH* buffer, int size), (text, buffer, size), text::UpsideDownText(Mutable(In(text))))

// The DLL's own settings and status.
namespace {

// Only the upper side is capped: a limit of 3000000000 ms is reported as 2147483647 instead of
// wrapping to a negative number.
int Milliseconds(std::chrono::milliseconds limit) {
    return static_cast<int>(std::min<long long>(limit.count(), INT32_MAX));
}

// Hands out again the text kept by this thread's last successful text call, so a caller can first
// ask with size 0, allocate the length plus 1 and fetch the text here without running the routine
// twice. Begin leaves that text alone, and so do failed text calls and calls of the other kinds,
// so it can be older than the last call. There is no Begin or Finish here, which keeps the status
// of that last call readable.
template <class CH>
int LastResultOf(CH* buffer, int size) {
    // The rule is the one in CallText, but the refusal shows only as the 0 returned. Size 0 passes
    // with any pointer, because Deliver then writes nothing.
    if (size < 0 || (size > 0 && buffer == nullptr)) return 0;
    // The char form of Deliver allocates while converting and can throw, and no exception may
    // leave through the C exports that call this.
    try {
        return Deliver(buffer, size, LastText());
    } catch (...) {
        // The conversion throws before the copy begins, so the buffer still holds the caller's old
        // content; the zero turns it into an empty string. With size 0 the pointer may be null and
        // is not touched.
        if (size > 0) buffer[0] = 0;
        return 0;
    }
}

}  // namespace

// Must be read on the thread that made the call, since the record is per thread; a thread that has
// made no call reads 0, which is kDone. The next routine call overwrites it, while the functions
// from here down leave it as it is.
extern "C" int WINAPI zhLastStatus(void) { return LastStatus(); }
// Returns the code point and stores its 1-based place, or 0 for both when the last call met no
// such character. If the code page lacks U+1F600, the text ab followed by it gives 128512 at
// position 3. position may be null.
extern "C" int WINAPI zhLastBadCharacter(int* position) { return LastBadCharacter(position); }
// size counts wchar_t units including the zero. A surrogate pair that would be split is left out
// whole: for the letter a and one pair, size 3 copies only the a and returns 3.
extern "C" int WINAPI zhLastResultW(LPWSTR buffer, int size) { return LastResultOf(buffer, size); }
// The kept text is wide and is converted anew here, so size and result count ANSI bytes. They can
// differ from the zhLastResultW figures for the same text, so a buffer must be sized with the same
// form that fills it.
extern "C" int WINAPI zhLastResultA(LPSTR buffer, int size) { return LastResultOf(buffer, size); }
extern "C" int WINAPI zhGetWaitLimit(void) { return Milliseconds(util::WaitLimit()); }
extern "C" int WINAPI zhGetSendLimit(void) { return Milliseconds(platform::SendLimit()); }

extern "C" int WINAPI zhSetWaitLimit(int milliseconds) {
    // A negative value is refused before the setter runs, so the old limit stays; 0 is accepted.
    // The thread's status is not changed, which leaves the return value as the only sign of
    // refusal.
    if (milliseconds < 0) return 0;
    util::SetWaitLimit(std::chrono::milliseconds(milliseconds));
    return 1;
}

// Besides other uses of the send limit, this sets how long the host check after an empty result
// may wait. HostStatus reads the limit anew at each check and clamps it to 1 to 60000 ms, so 0 set
// here waits 1 ms there and 120000 waits 60000. Negative values are refused as in zhSetWaitLimit.
extern "C" int WINAPI zhSetSendLimit(int milliseconds) {
    if (milliseconds < 0) return 0;
    platform::SetSendLimit(std::chrono::milliseconds(milliseconds));
    return 1;
}
