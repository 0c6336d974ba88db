#include "zandor_driver.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/win/test_hooks.h"
#include "platform/ui/input_box.h"
#include "platform/ui/zandor_ids.h"
#include "wait_for.h"

namespace e2e {

std::string ZandorExe() { return testsupport::ToWindowsPath(ZANDOR_EXE); }
std::string ProductExe() { return testsupport::ToWindowsPath(ZANDOR_PRODUCT_EXE); }

std::string SettingsPath() {
    char dir[MAX_PATH] = {};
    GetWindowsDirectoryA(dir, MAX_PATH);
    return std::string(dir) + "\\zandor.file";
}

void RemoveSettings() { DeleteFileA(SettingsPath().c_str()); }

void WriteSettingsFile(const std::map<std::string, std::string>& values) {
    std::ofstream out(SettingsPath(), std::ios::binary | std::ios::trunc);
    for (const auto& [section, value] : values) out << "[" << section << "]\r\nset:=" << value << "\r\n";
}

std::string ReadSettingsFileBytes() {
    std::ifstream in(SettingsPath(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string StoredSetting(const std::string& section) {
    char buffer[1024] = {};
    const DWORD n = GetPrivateProfileStringA(section.c_str(), "set:", "", buffer, sizeof buffer, "zandor.file");
    return std::string(buffer, n);
}

void PumpFor(DWORD ms) { testsupport::PumpMessagesFor(ms); }

ZandorApp::ZandorApp(const std::string& exe) {
    process_ = testsupport::ChildProcess::Start(exe, {});
    bool ended = false;
    const bool shown = testsupport::WaitFor(
        [this, &ended] {
            window_ = testsupport::FindTopWindow({L"zandor", L"", process_.id(), true});
            ended = !window_ && !process_.IsRunning();
            return window_ != nullptr || ended;
        },
        30000, 50);
    if (ended) throw std::runtime_error("zandor.exe ended before showing its window");
    if (!shown) throw std::runtime_error("zandor.exe did not show its window");
}

ZandorApp::~ZandorApp() {
    if (!process_.IsRunning()) return;
    PostMessageW(window_, WM_CLOSE, 0, 0);
    // Once its window is gone zandor has done all it does on closing (the
    // unload runs before the window goes); under Wine the process then takes
    // about 2 s more to exit, which no test looks at.
    testsupport::WaitFor([this] { return !IsWindow(window_) || !process_.IsRunning(); }, 10000);
    process_.Kill();
    process_.WaitForExit(5000);
}

std::wstring ZandorApp::ControlText(int id) const {
    wchar_t text[1024] = {};
    const LRESULT n = SendMessageW(control(id), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return std::wstring(text, static_cast<std::size_t>(n > 0 ? n : 0));
}

void ZandorApp::Choose(int item_id) const {
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(item_id, 0), 0);
}

void ZandorApp::ClickLabel(int label_id) const {
    // Posted, as a real click arrives: a sent one could run inside a handler
    // that is waiting on the host, which no click of a person can.
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(label_id, STN_CLICKED), reinterpret_cast<LPARAM>(control(label_id)));
}

void ZandorApp::SelectEntry(int index) const {
    // Posted too, so it keeps its place among the clicks before and after it.
    PostMessageW(control(platform::kIdMp3List), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ZandorApp::ActivateEntry(int index) const {
    SelectEntry(index);
    HWND list = control(platform::kIdMp3List);
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(platform::kIdMp3List, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
}

bool ZandorApp::IsChecked(int item_id) const {
    // Menus of another process cannot be read here; the window answers for
    // its own menu through a query message instead.
    return SendMessageW(window_, app::kMsgTestQueryCheck, static_cast<WPARAM>(item_id), 0) != 0;
}

HWND WaitForDialog(const std::wstring& title, DWORD timeout_ms) {
    return testsupport::WaitForDialog(title, timeout_ms);
}

void AnswerInputBox(const std::wstring& title, const std::wstring& answer, bool ok) {
    HWND box = WaitForDialog(title);
    if (!box) throw std::runtime_error("input box did not show");
    SendMessageW(GetDlgItem(box, platform::kInputBoxEditId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer.c_str()));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(ok ? IDOK : IDCANCEL, BN_CLICKED), 0);
    // Wait for it to go, so the next box asked for is not this one.
    testsupport::WaitForWindowGone(box, 10000);
}

}  // namespace e2e
