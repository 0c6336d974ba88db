/*
 * Commands for the machine under Wine are written out as a small shell script, started through
 * Wine, and taken as finished when a status file appears in a temporary directory. Clicks, key
 * presses and screenshots are each one such command, with paths for the shell translated and
 * quoted first. A failed command comes back as false from the runner, and the three desktop
 * operations turn that into an exception that carries the command's output. A screenshot goes
 * through a file as well: it is taken, read back, checked and kept as raw RGB bytes.
 */
#include "desktop.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "standin_driver.h"
#include "wait_for.h"

namespace e2e {
namespace {

// A file that cannot be opened reads as an empty string, the same as an empty one.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string UnixPath(const std::string& windows_path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    // Looked up at run time, once, because only Wine's kernel32 exports it; on Windows itself the
    // pointer is null and the result is empty.
    static const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return {};
    std::wstring wide(windows_path.begin(), windows_path.end());
    char* unix_path = convert(wide.c_str());
    if (!unix_path) return {};
    std::string out(unix_path);
    // The string comes from the process heap and belongs to the caller, so it is copied before it
    // is freed.
    HeapFree(GetProcessHeap(), 0, unix_path);
    return out;
}

// Wine starts a machine program from CreateProcess, but its handle cannot be
// waited on and its exit code does not come back; the script says when it is
// done by writing its status last.
bool RunUnixCommand(const std::string& command, std::string* output, DWORD timeout_ms) {
    testsupport::TempDir dir;
    const std::string script = dir.path() + "\\run.sh";
    const std::string unix_dir = UnixPath(dir.path());
    if (unix_dir.empty()) return false;
    {
        // Binary mode keeps line ends as a bare \n, since the shell would take a \r as part of the
        // last word. The block closes the stream, so the script is complete on disk before the
        // shell starts.
        std::ofstream out(script, std::ios::binary);
        // The parentheses run the command in a subshell, so an exit in it still lets the status be
        // written. The status is moved into place under its final name, so it is never seen half
        // written.
        out << "(" << command << ") >" << ShellQuote(unix_dir + "/output") << " 2>&1\n"
            << "echo $? >" << ShellQuote(unix_dir + "/status.tmp") << "\n"
            << "mv " << ShellQuote(unix_dir + "/status.tmp") << " " << ShellQuote(unix_dir + "/status") << "\n";
    }
    std::string line = "Z:\\bin\\sh " + UnixPath(script);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const std::string status_path = dir.path() + "\\status";
    // On a timeout the command is not ended, and output is left as it was.
    if (!testsupport::WaitFor(
            [&] { return GetFileAttributesA(status_path.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeout_ms, 10)) {
        return false;
    }
    if (output) *output = ReadFile(dir.path() + "\\output");
    const std::string status = ReadFile(status_path);
    DeleteFileA(status_path.c_str());
    DeleteFileA((dir.path() + "\\output").c_str());
    DeleteFileA(script.c_str());
    // Only the start is compared: "0\n" passes, while "1\n" and "10\n" do not.
    return status.rfind("0", 0) == 0;
}

void ClickAt(int x, int y) {
    std::string out;
    const std::string command =
        "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1 click 1";
    if (!RunUnixCommand(command, &out)) throw std::runtime_error("xdotool click failed: " + out);
}

void PressKeys(const std::vector<std::string>& keys) {
    std::string command = "xdotool";
    // Down and Return become "xdotool key Down sleep 0.15 key Return sleep 0.15", which leaves the
    // program time to react between keys.
    for (const auto& k : keys) command += " key " + k + " sleep 0.15";
    std::string out;
    if (!RunUnixCommand(command, &out)) throw std::runtime_error("xdotool key failed: " + out);
}

std::string ToString(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

Screenshot Screenshot::Take(const RECT& area) {
    testsupport::TempDir dir;
    const std::string file = dir.path() + "\\shot.ppm";
    // Width, height, then the corner: left 10, top 20, right 110, bottom 70 gives 100x50+10+20.
    const std::string geometry = std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top) +
                                 "+" + std::to_string(area.left) + "+" + std::to_string(area.top);
    std::string out;
    if (!RunUnixCommand("import -window root -crop " + geometry + " +repage -depth 8 ppm:" + ShellQuote(UnixPath(file)), &out))
        throw std::runtime_error("import failed: " + out);
    const std::string bytes = ReadFile(file);
    DeleteFileA(file.c_str());
    // Binary PPM: "P6", width, height, the largest value, one blank, then RGB.
    std::istringstream in(bytes);
    std::string magic;
    int max_value = 0;
    Screenshot shot;
    in >> magic >> shot.width_ >> shot.height_ >> max_value;
    // Takes exactly the one blank after the header; skipping blanks in general could swallow pixel
    // bytes that happen to look like them.
    in.get();
    const auto size = static_cast<std::size_t>(shot.width_) * static_cast<std::size_t>(shot.height_) * 3;
    if (magic != "P6" || max_value != 255 || shot.width_ <= 0 || bytes.size() < size)
        throw std::runtime_error("screenshot is not an 8-bit PPM");
    const auto offset = static_cast<std::size_t>(in.tellg());
    if (bytes.size() < offset + size) throw std::runtime_error("screenshot is cut short");
    shot.rgb_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
    return shot;
}

// A point outside gives -1 in each part, which equals no real pixel, so a comparison with a real
// colour fails instead of reading past the data.
Rgb Screenshot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1, -1, -1};
    // Rows run from the top without padding, three bytes a pixel: at width 100, the point (5, 2)
    // starts at byte (2 * 100 + 5) * 3 = 615.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

}  // namespace e2e
