#include "app/win/settings.h"

#include "platform/system/profile.h"
#include "text/case.h"

namespace app {
namespace {

// The platform drops the blanks around a value when it reads it, and one
// pair of quotes around it. Quoting a value that has either keeps it exactly
// as written; every other value is stored as it is.
std::wstring ProtectValue(const std::wstring& v) {
    if (v.empty()) return v;
    auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    const bool blank_edge = blank(v.front()) || blank(v.back());
    const bool quoted = v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front();
    return blank_edge || quoted ? L"\"" + v + L"\"" : v;
}

}  // namespace

std::wstring ReadSetting(const std::wstring& section, const std::wstring& key, const std::wstring& file) {
    return platform::ReadProfileText(section, text::LowerText(key), file, 750);
}

void WriteSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                  const std::wstring& file) {
    platform::WriteProfileText(section, text::UpperText(key), ProtectValue(value), file);
}

}  // namespace app
