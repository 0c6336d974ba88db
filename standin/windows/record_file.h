#pragma once
// Record files that tests read while we run: each room's received lines, the
// host's own events and the message trace.
#include <windows.h>

#include <string>
#include <string_view>

namespace standin {

// Move-only owner of an open record file; a default one records nothing.
class RecordFile {
public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& o) noexcept;
    RecordFile& operator=(RecordFile&& o) noexcept;
    ~RecordFile();

    // Creates (or empties) DIR\fileName; false when it cannot.
    bool Open(const std::string& dir, const std::string& fileName);
    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    // The file's name in its directory ("room2.txt"); empty while closed.
    const std::string& name() const { return name_; }
    // The line escaped as core/record_line.h says, and its '\n'. Written
    // straight through, so a reader sees the line at once.
    void AppendLine(std::string_view line);
    // A line already escaped, and its '\n'.
    void AppendRaw(std::string_view escaped);

private:
    void Close();
    HANDLE file_ = INVALID_HANDLE_VALUE;
    std::string name_;
};

}  // namespace standin
