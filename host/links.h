#pragma once
// The host's own links and keywords that the library opens through the
// keyword box (host/keyword.h), by role.
namespace host::links {

// Menus, toolbar popups and account windows.
// Opens the "Parental Controls" window.
inline constexpr wchar_t kParentalControls[] = L"Parental Controls";

}  // namespace host::links
