#pragma once
// Record files that tests read while we run: each room's received lines and
// the host's own events.
#include <windows.h>

#include <string>
#include <string_view>

namespace standin {

// One line as written to a record: '\n' becomes "\\n" and '\\' becomes
// "\\\\", so each line of the file is exactly one line given.
std::string EscapeRecordLine(std::string_view line);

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
    // Written straight through, so a reader sees the line at once.
    void AppendLine(std::string_view line);

private:
    void Close();
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace standin
