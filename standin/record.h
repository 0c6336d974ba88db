#pragma once
// A room's record of the lines it received, read by tests while we run.
#include <windows.h>

#include <string>
#include <string_view>

namespace standin {

// One received line as written to the record: '\n' becomes "\\n" and '\\'
// becomes "\\\\", so each line of the file is exactly one received line.
std::string EscapeRecordLine(std::string_view line);

// Move-only owner of an open record file; a default one records nothing.
class RoomRecord {
public:
    RoomRecord() = default;
    RoomRecord(const RoomRecord&) = delete;
    RoomRecord& operator=(const RoomRecord&) = delete;
    RoomRecord(RoomRecord&& o) noexcept;
    RoomRecord& operator=(RoomRecord&& o) noexcept;
    ~RoomRecord();

    // Creates (or empties) DIR\room<number>.txt; false when it cannot.
    bool Open(const std::string& dir, int number);
    bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    // Written straight through, so a reader sees the line at once.
    void AppendLine(std::string_view line);

private:
    void Close();
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace standin
