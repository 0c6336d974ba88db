/*
 * Owns one file handle, with INVALID_HANDLE_VALUE standing for closed, and writes
 * newline-terminated lines to it. Open first closes the file held before; a move hands the handle
 * over and leaves the source closed, so no handle is closed twice. AppendLine escapes and passes
 * on to AppendRaw, which does nothing while closed.
 */
#include "windows/record_file.h"

#include <utility>

#include "core/record_line.h"

namespace standin {

RecordFile::RecordFile(RecordFile&& o) noexcept
    : file_(std::exchange(o.file_, INVALID_HANDLE_VALUE)), name_(std::move(o.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    // Without this test a self-assignment would close the very handle it should keep.
    if (this != &o) {
        Close();
        file_ = std::exchange(o.file_, INVALID_HANDLE_VALUE);
        name_ = std::move(o.name_);
    }
    return *this;
}

RecordFile::~RecordFile() { Close(); }

void RecordFile::Close() {
    if (IsOpen()) CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    name_.clear();
}

bool RecordFile::Open(const std::string& dir, const std::string& fileName) {
    Close();
    std::string path = dir;
    // Dir "logs" and name "a.txt" give logs\a.txt; an empty dir leaves the name as it stands.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    path += fileName;
    // Readers and a test's clean-up may touch the file while we hold it.
    file_ = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (IsOpen()) name_ = fileName;
    return IsOpen();
}

void RecordFile::AppendLine(std::string_view line) { AppendRaw(EscapeRecordLine(line)); }

void RecordFile::AppendRaw(std::string_view escaped) {
    if (!IsOpen()) return;
    // Joined first, so that line and newline go out in one WriteFile call.
    const std::string bytes = std::string(escaped) + '\n';
    DWORD written = 0;
    WriteFile(file_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace standin
