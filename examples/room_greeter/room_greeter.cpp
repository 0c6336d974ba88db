// Welcomes everyone who joins the open chat room.
//
//   room_greeter [--seen FILE] [--watch SECONDS] [--line TEXT]
//
// The members in the room at the first look are taken as already there;
// each later look (once a second, for --watch seconds) welcomes the names
// not seen before. With --seen, the names seen are kept in FILE (UTF-8, one
// a line), so a greeter started later welcomes whoever came meanwhile.
// Exits 1 when no chat room is open.
#include <windows.h>

#include <cwchar>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "host/chat_room.h"
#include "host/members.h"
#include "util/list_control.h"
#include "util/wait.h"

namespace {

// The member routines fill a list; this one is kept in memory.
class NameList final : public util::ListControl {
public:
    int Count() const override { return static_cast<int>(names_.size()); }
    std::wstring ItemText(int index) const override {
        return index >= 0 && index < Count() ? names_[static_cast<size_t>(index)] : std::wstring();
    }
    void Add(const std::wstring& text) override { names_.push_back(text); }
    const std::vector<std::wstring>& names() const { return names_; }

private:
    std::vector<std::wstring> names_;
};

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring FromUtf8(const std::string& bytes) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

std::set<std::wstring> ReadSeen(const std::wstring& path) {
    std::set<std::wstring> seen;
    std::ifstream file(path.c_str());
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) seen.insert(FromUtf8(line));
    }
    return seen;
}

// Written beside and then moved over the old file, so it is whole or as it was.
void WriteSeen(const std::wstring& path, const std::set<std::wstring>& seen) {
    const std::wstring temporary = path + L".new";
    {
        std::ofstream file(temporary.c_str(), std::ios::binary | std::ios::trunc);
        for (const auto& name : seen) file << Utf8(name) << '\n';
        if (!file.flush()) return;
    }
    MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

std::vector<std::wstring> MembersNow() {
    NameList list;
    host::ListRoomMembers(list, false);
    return list.names();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring seen_file;
    std::wstring line = L"Welcome to the room, %s!";
    long watch_seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (i + 1 >= argc) {
            std::fwprintf(stderr, L"room_greeter: %ls needs a value\n", option.c_str());
            return 2;
        }
        const wchar_t* value = argv[++i];
        if (option == L"--seen") seen_file = value;
        else if (option == L"--watch") watch_seconds = std::wcstol(value, nullptr, 10);
        else if (option == L"--line") line = value;
        else {
            std::fwprintf(stderr, L"room_greeter: unknown option %ls\n", option.c_str());
            return 2;
        }
    }
    if (!host::FindChatRoom()) {
        std::fwprintf(stderr, L"room_greeter: no chat room is open\n");
        return 1;
    }

    std::set<std::wstring> seen = seen_file.empty() ? std::set<std::wstring>() : ReadSeen(seen_file);
    const bool first_run = seen.empty();
    for (long look = 0; look <= watch_seconds; ++look) {
        if (look > 0) util::Pause(1);
        for (const auto& name : MembersNow()) {
            if (name.empty() || !seen.insert(name).second) continue;
            if (look == 0 && first_run) continue;  // there before we were
            std::wstring greeting = line;
            const auto at = greeting.find(L"%s");
            if (at != std::wstring::npos) greeting.replace(at, 2, name);
            host::SendChatLine(greeting);
        }
        if (!seen_file.empty()) WriteSeen(seen_file, seen);
    }
    return 0;
}
