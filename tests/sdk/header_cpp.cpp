// zandorhost.h must compile as C++ too; with UNICODE the plain names are the W forms.
#define UNICODE
#include "zandorhost.h"

namespace {
[[maybe_unused]] int(WINAPI* const kSendChatLine)(LPCWSTR) = zhSendChatLine;
[[maybe_unused]] int(WINAPI* const kReverseText)(LPCWSTR, LPWSTR, int) = zhReverseText;
}  // namespace
