#pragma once
// A function of a system library loaded the first time it is called, so that
// start-up does not load libraries only a later command needs (each costs
// the program time and memory as it starts).
#include <windows.h>

namespace platform {

// The function `name` of `library`, or nullptr when either is missing. The
// library stays loaded once it is.
template <typename Function>
Function* LateFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryW(library);
    if (!module) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace platform
