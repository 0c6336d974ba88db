#pragma once
// A room's member list changing while the host runs: a member joining (a
// record of its own placed in memory, as the first members' are) or leaving.
// Both write the ground truth to the host's log.
#include <windows.h>

#include <string>

namespace standin {

// Puts NAME in the list before entry `index`, its record behind it; false
// when no record could be placed or the list refused it.
bool JoinMember(HWND list, int index, const std::string& name);

// Takes entry `index` out; the name it showed, or nothing when there was
// none.
std::string LeaveMember(HWND list, int index);

}  // namespace standin
