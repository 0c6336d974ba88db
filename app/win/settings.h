#pragma once
// The settings file "zandor.file": one INI section per setting, key "set:".
#include <string>

#include "app/ports.h"

namespace app {

inline constexpr const wchar_t* kSettingsFile = L"zandor.file";
inline constexpr const wchar_t* kSettingKey = L"set:";

// The value of `key` in `section` of `file`, at most 749 characters; empty
// when the file, section or key is missing. The key is looked up in lower case.
std::wstring ReadSetting(const std::wstring& section, const std::wstring& key, const std::wstring& file);
// Writes the value under the key in upper case; a failed write is ignored.
void WriteSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                  const std::wstring& file);

// The store the application's handlers use: every setting in kSettingsFile.
class FileSettings : public SettingsStore {
public:
    std::wstring Read(const std::wstring& setting) override {
        return ReadSetting(setting, kSettingKey, kSettingsFile);
    }
    void Write(const std::wstring& setting, const std::wstring& value) override {
        WriteSetting(setting, kSettingKey, value, kSettingsFile);
    }
};

}  // namespace app
