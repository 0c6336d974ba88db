#pragma once
// Runs the real zandor.exe for a test and works it from outside: its window
// found by class, menu items and labels worked with the messages a click
// sends, and the settings file read from the Windows directory.
#include <windows.h>

#include <map>
#include <string>

#include "child_process.h"

namespace e2e {

// The test build of zandor.exe, which answers the test-only messages, and
// the product, which does not.
std::string ZandorExe();
std::string ProductExe();

// C:\windows\zandor.file of the prefix the tests run in.
std::string SettingsPath();
void RemoveSettings();
// Writes the file whole: section -> value under key "set:".
void WriteSettingsFile(const std::map<std::string, std::string>& values);
std::string ReadSettingsFileBytes();
// The stored value of a setting as GetPrivateProfileStringA reads it.
std::string StoredSetting(const std::string& section);

class ZandorApp {
public:
    // Starts zandor.exe and waits until its window shows; throws on failure.
    explicit ZandorApp(const std::string& exe = ZandorExe());
    ~ZandorApp();
    ZandorApp(const ZandorApp&) = delete;
    ZandorApp& operator=(const ZandorApp&) = delete;

    HWND window() const { return window_; }
    HWND control(int id) const { return GetDlgItem(window_, id); }
    std::wstring ControlText(int id) const;

    // A popup menu item, as choosing it sends it.
    void Choose(int item_id) const;
    // A click on one of the labels (PLAY, STOP, RANDOM, MENU).
    void ClickLabel(int label_id) const;
    // Double-click on list entry `index` (selects it first, as a click does).
    void ActivateEntry(int index) const;
    void SelectEntry(int index) const;
    bool IsChecked(int item_id) const;

    // True once the process has ended within the time.
    bool WaitForExit(DWORD timeout_ms = 15000) const { return process_.WaitForExit(timeout_ms); }

private:
    testsupport::ChildProcess process_;
    HWND window_ = nullptr;
};

// Waits for a top-level dialog with this title owned by our process tree.
HWND WaitForDialog(const std::wstring& title, DWORD timeout_ms = 15000);
// Types into the input box found by title and presses OK (or Cancel).
void AnswerInputBox(const std::wstring& title, const std::wstring& answer, bool ok = true);

// Sleeps while letting this thread's messages run.
void PumpFor(DWORD ms);

}  // namespace e2e
