#pragma once
// The texts of instant messages: the addresses that switch them, what the
// instant-message window's caption and conversation say, and the host's
// answer about a member. Plain text work, no window.
#include <cstddef>
#include <string>

namespace host {

// Addressed like a screen name, these switch the host's instant messages
// on or off: for every sender, or (the ...For forms) for one screen name.
inline constexpr wchar_t kImsOnAddress[] = L"$IM_ON";
inline constexpr wchar_t kImsOffAddress[] = L"$IM_OFF";
// "$IM_ON, NAME" or "$IM_OFF, NAME": the address, a comma, one space and
// the name as given.
std::wstring ImSwitchAddressFor(bool on, const std::wstring& name);
// The text sent to a switch address.
inline constexpr wchar_t kImSwitchText[] = L"=)";

// What follows the first colon of an instant-message window's caption and
// the one character after it (the space in "From: NAME"). "" when the
// caption has no colon, or nothing follows that character.
std::wstring SenderFromImCaption(const std::wstring& caption);

// The last message of a conversation whose lines read "NAME:<TAB> TEXT",
// each ended by one line-end character: what follows the last TAB and the
// one character after it, less the text's last character. "" when fewer
// than three characters follow the last TAB, or, with no TAB, when the
// text is shorter than three characters.
std::wstring LastMessageOf(const std::wstring& conversation);

// The host's answer about a member counts once it is this long; a shorter
// text is one the box shows before its answer.
inline constexpr std::size_t kShortestMemberAnswer = 16;
// The answer says the member can receive instant messages.
bool SaysMemberIsOnline(const std::wstring& answer);

}  // namespace host
