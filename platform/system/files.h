#pragma once
// The file system, ANSI forms. Paths are our Unicode text; each call puts
// them in the ANSI code page exactly or not at all: a character that the
// code page lacks would otherwise become "?" (a wildcard) or a look-alike
// letter, and name another file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/system/unique_handle.h"

namespace platform {

// The path in the ANSI code page; nothing for a path with a character the
// code page cannot hold exactly, or with a NUL, which would cut it short.
std::optional<std::string> ExactAnsiPath(const std::wstring& path);

// Attribute bits as the file system gives them.
namespace file_attribute {
inline constexpr std::uint32_t kReadOnly = 0x01;
inline constexpr std::uint32_t kHidden = 0x02;
inline constexpr std::uint32_t kSystem = 0x04;
inline constexpr std::uint32_t kDirectory = 0x10;
inline constexpr std::uint32_t kArchive = 0x20;
}  // namespace file_attribute

// The directory search: true when `pattern` names, or with "*" and "?"
// matches, a file that is neither hidden, a system file nor a directory.
// Entries that do not qualify are passed over, so a pattern finds the first
// plain file among its matches.
bool FindPlainFile(const std::wstring& pattern);

// GetFileAttributesA, low 16 bits; "normal" (no other bit) reads as 0.
// Nothing when the path names no file (wildcards name none).
std::optional<std::uint32_t> ReadFileAttributeBits(const std::wstring& path);
// SetFileAttributesA with exactly these bits; false when refused.
bool WriteFileAttributeBits(const std::wstring& path, std::uint32_t bits);

// The short (8.3) form of an existing file's path, which holds no space
// where the volume keeps short names; the path itself where there is none.
std::wstring ShortPathOf(const std::wstring& path);

// A file opened for reading, shared with readers and writers.
class InputFile {
public:
    // Nothing when the file cannot be opened (missing, a directory, locked).
    static std::optional<InputFile> Open(const std::wstring& path);

    // Size in bytes as the file system reports it when opened.
    std::uint64_t Size() const { return size_; }
    // Up to `size` bytes into `buffer`; 0 at the end and after a failed read.
    std::size_t Read(char* buffer, std::size_t size);

private:
    InputFile(UniqueFile handle, std::uint64_t size) : handle_(std::move(handle)), size_(size) {}
    UniqueFile handle_;
    std::uint64_t size_ = 0;
};

// Saving without ever losing the old file: the bytes go to a new file beside
// the target, which takes the target's place only once everything is
// written and on disk. Until then, and whenever a step fails, the old file
// stays whole. A read-only target, a directory and a path that cannot be
// created are refused at the start. A hidden or system file stays hidden or
// system.
//
// An ordinary file is replaced by renaming the new one over it. A target
// that renaming would not save is written over in place instead, from the
// complete new file: a symbolic link (the file it points to is saved, and
// the link stays), a file with several names (all of them see the new
// content), and one that cannot be renamed over (another program holds it
// open without delete sharing). The file written in place keeps its
// security, its other streams and its attributes.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::wstring& target);
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    // Removes the new file when Commit did not run or failed.
    ~ReplacingFile();

    // False once any step has failed; later writes are then dropped.
    bool Good() const { return static_cast<bool>(handle_); }
    void Write(std::string_view bytes);
    // Drops what was written: the target stays as it was.
    void Abandon() { Discard(); }
    // Writes what is buffered and puts the content in the target. True when
    // the target now holds exactly what was written; false when it holds
    // what it held before.
    bool Commit();

private:
    bool Flush();
    void Discard();
    bool WriteInPlace();

    std::string target_;
    std::string temp_;
    UniqueFile handle_;
    std::uint32_t keep_bits_ = 0;  // hidden and system bits of the old file
    std::uint64_t size_ = 0;       // bytes written so far
    std::string buffer_;
};

}  // namespace platform
