#pragma once
// The host's own links, opened through its keyword box (host/keyword.h),
// each followed by what it is opened for. One constant per role.
namespace host::links {

// Rooms, followed by the room's name: the rooms anyone may open, the rooms
// members made, and private rooms (EnterRoomA, EnterRoomB, EnterRoomC).
inline constexpr wchar_t kPublicRoom[] = L"host:rooms/public/";
inline constexpr wchar_t kMemberRoom[] = L"host:rooms/member/";
inline constexpr wchar_t kPrivateRoom[] = L"host:rooms/private/";

// The Send Instant Message window, followed by the screen name it is
// addressed to.
inline constexpr wchar_t kSendInstantMessage[] = L"host:im/send/";

// Menus, toolbar popups and account windows.
// Opens the "Parental Controls" window.
inline constexpr wchar_t kParentalControls[] = L"Parental Controls";

}  // namespace host::links
