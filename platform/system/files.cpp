#include "platform/system/files.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace platform {

static_assert(file_attribute::kReadOnly == FILE_ATTRIBUTE_READONLY && file_attribute::kHidden == FILE_ATTRIBUTE_HIDDEN &&
              file_attribute::kSystem == FILE_ATTRIBUTE_SYSTEM && file_attribute::kDirectory == FILE_ATTRIBUTE_DIRECTORY &&
              file_attribute::kArchive == FILE_ATTRIBUTE_ARCHIVE);

namespace {

constexpr DWORD kNotPlain = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;
constexpr std::size_t kWriteBufferBytes = 64 * 1024;

HANDLE AsHandle(void* h) { return static_cast<HANDLE>(h); }

std::optional<DWORD> Attributes(const std::string& ansi_path) {
    const DWORD bits = GetFileAttributesA(ansi_path.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return bits;
}

// A name beside the target that no file has yet: the target's name with a
// suffix of this process and a counter, created with CREATE_NEW.
HANDLE CreateBeside(const std::string& target, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 8; ++attempt) {
        temp = target + ".~" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + ".tmp";
        const HANDLE h = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) return h;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    temp.clear();
    return nullptr;
}

}  // namespace

std::optional<std::string> ExactAnsiPath(const std::wstring& path) {
    if (path.empty()) return std::string();
    if (path.find(L'\0') != std::wstring::npos || path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const int length = static_cast<int>(path.size());
    BOOL used_default = FALSE;
    const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), length, nullptr, 0, nullptr, &used_default);
    if (n <= 0 || used_default) return std::nullopt;
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), length, out.data(), n, nullptr, &used_default);
    if (used_default) return std::nullopt;
    return out;
}

bool FindPlainFile(const std::wstring& pattern) {
    const auto ansi = ExactAnsiPath(pattern);
    if (!ansi || ansi->empty()) return false;
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA(ansi->c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return false;
    bool found = false;
    do {
        found = (entry.dwFileAttributes & kNotPlain) == 0;
    } while (!found && FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

std::optional<std::uint32_t> ReadFileAttributeBits(const std::wstring& path) {
    const auto ansi = ExactAnsiPath(path);
    if (!ansi || ansi->empty()) return std::nullopt;
    const auto bits = Attributes(*ansi);
    if (!bits) return std::nullopt;
    return *bits & 0xFFFF & ~static_cast<std::uint32_t>(FILE_ATTRIBUTE_NORMAL);
}

bool WriteFileAttributeBits(const std::wstring& path, std::uint32_t bits) {
    const auto ansi = ExactAnsiPath(path);
    return ansi && !ansi->empty() && SetFileAttributesA(ansi->c_str(), bits) != FALSE;
}

std::wstring ShortPathOf(const std::wstring& path) {
    const auto ansi = ExactAnsiPath(path);
    if (!ansi || ansi->empty()) return path;
    char buffer[MAX_PATH];
    const DWORD n = GetShortPathNameA(ansi->c_str(), buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return path;
    // Back from the ANSI page: every byte of a short name came from it.
    const int wide = MultiByteToWideChar(CP_ACP, 0, buffer, static_cast<int>(n), nullptr, 0);
    if (wide <= 0) return path;
    std::wstring out(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_ACP, 0, buffer, static_cast<int>(n), out.data(), wide);
    return out;
}

std::optional<InputFile> InputFile::Open(const std::wstring& path) {
    const auto ansi = ExactAnsiPath(path);
    if (!ansi || ansi->empty()) return std::nullopt;
    const HANDLE h = CreateFileA(ansi->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(h, &size) || size.QuadPart < 0) size.QuadPart = 0;
    return InputFile(h, static_cast<std::uint64_t>(size.QuadPart));
}

InputFile::InputFile(InputFile&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), size_(other.size_) {}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        if (handle_) CloseHandle(AsHandle(handle_));
        handle_ = std::exchange(other.handle_, nullptr);
        size_ = other.size_;
    }
    return *this;
}

InputFile::~InputFile() {
    if (handle_) CloseHandle(AsHandle(handle_));
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    if (!handle_ || size == 0) return 0;
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(AsHandle(handle_), buffer, want, &got, nullptr)) {
        // A read that fails ends the file for the caller.
        CloseHandle(AsHandle(handle_));
        handle_ = nullptr;
        return 0;
    }
    return got;
}

ReplacingFile::ReplacingFile(const std::wstring& target) {
    const auto ansi = ExactAnsiPath(target);
    if (!ansi || ansi->empty()) return;
    target_ = *ansi;
    if (const auto old = Attributes(target_)) {
        // The old file may not be replaced by a new one where it could not
        // be written over: read-only files and directories stay as they are.
        if (*old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return;
        keep_bits_ = *old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    }
    handle_ = CreateBeside(target_, temp_);
}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Write(std::string_view bytes) {
    if (!handle_) return;
    if (buffer_.size() + bytes.size() > kWriteBufferBytes && !Flush()) return;
    if (bytes.size() >= kWriteBufferBytes) {
        DWORD written = 0;
        while (!bytes.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            if (!WriteFile(AsHandle(handle_), bytes.data(), chunk, &written, nullptr) || written != chunk) {
                Discard();
                return;
            }
            bytes.remove_prefix(chunk);
        }
        return;
    }
    buffer_.append(bytes);
}

bool ReplacingFile::Flush() {
    if (!handle_) return false;
    DWORD written = 0;
    if (!buffer_.empty() && (!WriteFile(AsHandle(handle_), buffer_.data(), static_cast<DWORD>(buffer_.size()), &written,
                                        nullptr) ||
                             written != buffer_.size())) {
        Discard();
        return false;
    }
    buffer_.clear();
    return true;
}

bool ReplacingFile::Commit() {
    if (!Flush()) return false;
    CloseHandle(AsHandle(handle_));
    handle_ = nullptr;
    if (!MoveFileExA(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(temp_.c_str());
        temp_.clear();
        return false;
    }
    temp_.clear();
    if (keep_bits_) SetFileAttributesA(target_.c_str(), keep_bits_ | FILE_ATTRIBUTE_ARCHIVE);
    return true;
}

void ReplacingFile::Discard() {
    if (handle_) CloseHandle(AsHandle(handle_));
    handle_ = nullptr;
    if (!temp_.empty()) DeleteFileA(temp_.c_str());
    temp_.clear();
    buffer_.clear();
}

}  // namespace platform
