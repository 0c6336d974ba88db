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

std::optional<DWORD> Attributes(const std::string& ansi_path) {
    const DWORD bits = GetFileAttributesA(ansi_path.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return bits;
}

// CreateFileA and its kin refuse a path of MAX_PATH characters or more.
constexpr std::size_t kMaxPathChars = MAX_PATH - 1;

// The name of attempt `serial` for a new file beside `target`: the target's
// name with a suffix of this process and the serial where that fits within
// MAX_PATH, else a shorter name, down to as many characters as the target's
// own name has (which always fit, since the target's path does).
std::string TempPathBeside(const std::string& target, unsigned serial) {
    const std::size_t cut = target.find_last_of("\\/:");
    const std::size_t dir_length = cut == std::string::npos ? 0 : cut + 1;
    const std::string_view name = std::string_view(target).substr(dir_length);
    const std::size_t room = kMaxPathChars > dir_length ? kMaxPathChars - dir_length : 0;
    const std::string tag = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(serial);
    for (const std::string& candidate : {std::string(name) + ".~" + tag + ".tmp", "~" + tag + ".tmp"}) {
        if (candidate.size() <= room) return target.substr(0, dir_length) + candidate;
    }
    // Base-36 digits, the serial's fastest-changing first, then the process.
    std::string digits;
    for (std::uint64_t v = (std::uint64_t{GetCurrentProcessId()} << 24) ^ serial; digits.size() < room; v /= 36) {
        digits += "0123456789abcdefghijklmnopqrstuvwxyz"[v % 36];
        if (v < 36) break;
    }
    if (digits.empty()) return {};
    return target.substr(0, dir_length) + digits;
}

// A new file beside the target that no file had yet, created with CREATE_NEW.
UniqueFile CreateBeside(const std::string& target, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = TempPathBeside(target, ++counter);
        if (temp.empty()) break;
        UniqueFile file(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return file;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    temp.clear();
    return {};
}

// The path of the open file as the file system resolves it, links followed.
std::optional<std::string> FinalPath(const std::string& path, DWORD flags) {
    const UniqueFile file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, flags, nullptr));
    if (!file) return std::nullopt;
    std::string out(1024, '\0');
    DWORD n = GetFinalPathNameByHandleA(file.get(), out.data(), static_cast<DWORD>(out.size()), FILE_NAME_NORMALIZED);
    if (n >= out.size()) {
        out.assign(n + 1, '\0');
        n = GetFinalPathNameByHandleA(file.get(), out.data(), static_cast<DWORD>(out.size()), FILE_NAME_NORMALIZED);
    }
    if (n == 0 || n >= out.size()) return std::nullopt;
    out.resize(n);
    return out;
}

// True when the path's last part is a link to a file elsewhere. Windows
// marks a symbolic link as a reparse point; Wine shows a link of the file
// system as the file it points to, so the file's resolved path is compared
// with its folder's and the entry's own name.
bool IsLinkToElsewhere(const std::string& path, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return true;
    std::string full(kMaxPathChars + 1, '\0');
    char* name_part = nullptr;
    const DWORD n = GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), &name_part);
    if (n == 0 || n >= full.size() || name_part == nullptr) return false;
    std::string folder(full.data(), static_cast<std::size_t>(name_part - full.data()));
    if (folder.size() > 1 && folder.back() == '\\' && folder[folder.size() - 2] != ':') folder.pop_back();
    WIN32_FIND_DATAA entry;
    if (!UniqueFind(FindFirstFileA(path.c_str(), &entry))) return false;
    const auto file = FinalPath(path, 0);
    auto resolved_folder = FinalPath(folder, FILE_FLAG_BACKUP_SEMANTICS);
    if (!file || !resolved_folder) return false;
    if (resolved_folder->back() != '\\') *resolved_folder += '\\';
    return *file != *resolved_folder + entry.cFileName;
}

// Links and several names are saved by writing the file they lead to.
bool MustWriteInPlace(const std::string& path, DWORD attributes) {
    bool several_names = false;
    {
        const UniqueFile file(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file) return false;
        BY_HANDLE_FILE_INFORMATION info{};
        several_names = GetFileInformationByHandle(file.get(), &info) && info.nNumberOfLinks > 1;
    }
    return several_names || IsLinkToElsewhere(path, attributes);
}

bool SetFileSize(HANDLE h, std::uint64_t size) {
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(size);
    return SetFilePointerEx(h, at, nullptr, FILE_BEGIN) && SetEndOfFile(h);
}

// Copies the whole of `source` over the start of `target`, then ends
// `target` there.
bool CopyOver(HANDLE source, HANDLE target, std::uint64_t size) {
    if (!SetFileSize(target, size) || !SetFilePointerEx(target, LARGE_INTEGER{}, nullptr, FILE_BEGIN)) return false;
    std::string chunk(kWriteBufferBytes, '\0');
    std::uint64_t copied = 0;
    while (copied < size) {
        DWORD got = 0, written = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::uint64_t>(chunk.size(), size - copied));
        if (!ReadFile(source, chunk.data(), want, &got, nullptr) || got != want) return false;
        if (!WriteFile(target, chunk.data(), got, &written, nullptr) || written != got) return false;
        copied += got;
    }
    return FlushFileBuffers(target) != FALSE;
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
    const UniqueFind search(FindFirstFileA(ansi->c_str(), &entry));
    if (!search) return false;
    bool found = false;
    do {
        found = (entry.dwFileAttributes & kNotPlain) == 0;
    } while (!found && FindNextFileA(search.get(), &entry));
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
    UniqueFile file(CreateFileA(ansi->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) size.QuadPart = 0;
    return InputFile(std::move(file), static_cast<std::uint64_t>(size.QuadPart));
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    if (!handle_ || size == 0) return 0;
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(handle_.get(), buffer, want, &got, nullptr)) {
        // A read that fails ends the file for the caller.
        handle_.reset();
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
            if (!WriteFile(handle_.get(), bytes.data(), chunk, &written, nullptr) || written != chunk) {
                Discard();
                return;
            }
            size_ += chunk;
            bytes.remove_prefix(chunk);
        }
        return;
    }
    buffer_.append(bytes);
}

bool ReplacingFile::Flush() {
    if (!handle_) return false;
    DWORD written = 0;
    if (!buffer_.empty() && (!WriteFile(handle_.get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), &written,
                                        nullptr) ||
                             written != buffer_.size())) {
        Discard();
        return false;
    }
    size_ += buffer_.size();
    buffer_.clear();
    return true;
}

bool ReplacingFile::Commit() {
    if (!Flush()) return false;
    // On disk before it takes the old file's place, or before the old file
    // is written over from it.
    if (!FlushFileBuffers(handle_.get())) {
        Discard();
        return false;
    }
    handle_.reset();
    bool done = false;
    const auto old = Attributes(target_);
    if (old && MustWriteInPlace(target_, *old)) {
        done = WriteInPlace();
    } else if (MoveFileExA(temp_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        temp_.clear();
        done = true;
        if (keep_bits_) SetFileAttributesA(target_.c_str(), keep_bits_ | FILE_ATTRIBUTE_ARCHIVE);
    } else if (old) {
        // Held open by another program without delete sharing: that
        // program may still share writing.
        done = WriteInPlace();
    }
    Discard();
    return done;
}

bool ReplacingFile::WriteInPlace() {
    const UniqueFile source(CreateFileA(temp_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source) return false;
    const UniqueFile target(CreateFileA(target_.c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                                        nullptr));
    if (!target) return false;
    LARGE_INTEGER old_size{};
    if (!GetFileSizeEx(target.get(), &old_size)) return false;
    // Room for the new content first: a full disk fails here, while every
    // byte of the old content is still as it was.
    const bool room = size_ <= static_cast<std::uint64_t>(old_size.QuadPart) || SetFileSize(target.get(), size_);
    if (!room) {
        SetFileSize(target.get(), static_cast<std::uint64_t>(old_size.QuadPart));
        return false;
    }
    return CopyOver(source.get(), target.get(), size_);
}

void ReplacingFile::Discard() {
    handle_.reset();
    if (!temp_.empty()) DeleteFileA(temp_.c_str());
    temp_.clear();
    buffer_.clear();
}

}  // namespace platform
