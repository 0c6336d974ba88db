#include <windows.h>

#include "platform/system/unique_handle.h"

namespace platform {

void CloseKernelObject::operator()(void* handle) const { CloseHandle(handle); }

void CloseFileSearch::operator()(void* handle) const { FindClose(handle); }

}  // namespace platform
