#include "app/win/settings.h"

#include "platform/profile.h"
#include "platform/upper.h"
#include "text/case.h"

namespace app {

std::wstring ReadSetting(const std::wstring& section, const std::wstring& key, const std::wstring& file) {
    return platform::ReadProfileText(section, text::LowerText(key), file, 750);
}

void WriteSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                  const std::wstring& file) {
    platform::WriteProfileText(section, platform::UpperText(key), value, file);
}

}  // namespace app
