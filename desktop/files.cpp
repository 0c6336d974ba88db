#include "desktop/files.h"

#include <new>
#include <optional>
#include <string_view>

#include "desktop/list_fields.h"
#include "platform/system/ansi.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "util/wait.h"

namespace desktop {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kLineEnd = "\r\n"sv;

// Events run at the first field and then every few milliseconds rather than
// after every field: a run of the message queue is a round trip to the
// window system, which would cost far more than the field itself.
class EventPacer {
public:
    void Tick() {
        const std::uint64_t now = platform::TickCountMs();
        if (ran_ && now - last_ < kIntervalMs) return;
        ran_ = true;
        last_ = now;
        util::RunPendingEvents();
    }

private:
    static constexpr std::uint64_t kIntervalMs = 10;
    bool ran_ = false;
    std::uint64_t last_ = 0;
};

// Runs `append(field)` for every field of the file, letting events run
// before each append. A file that cannot be opened gives no field.
template <typename Append>
void ForEachField(const std::wstring& path, Append append) {
    auto file = platform::InputFile::Open(path);
    if (!file) return;
    FieldReader reader([&file](char* buffer, std::size_t size) { return file->Read(buffer, size); });
    EventPacer pacer;
    try {
        std::string field;
        while (reader.Next(field)) {
            const std::wstring text = platform::FromAnsi(field);
            pacer.Tick();
            append(text);
        }
    } catch (const std::bad_alloc&) {
        // A field too large for memory ends the load; what came before stays.
    }
}

// Every save goes through here: `write` puts the whole content into the new
// file and says whether it could; the target takes it only then. Content
// that cannot be had whole (a part that could not be read, memory that ran
// out) leaves the target as it was.
template <typename Write>
void SaveWhole(const std::wstring& path, Write write) {
    try {
        platform::ReplacingFile file(path);
        if (!file.Good()) return;
        if (write(file) && file.Good()) file.Commit();
    } catch (const std::bad_alloc&) {
        // The new file goes with the ReplacingFile; the target is untouched.
    }
}

// False when the text has no ANSI form to write (ToAnsi gives the empty
// text when it cannot convert).
bool WriteText(platform::ReplacingFile& file, const std::wstring& text) {
    const std::string ansi = platform::ToAnsi(text);
    if (ansi.empty() && !text.empty()) return false;
    file.Write(ansi);
    return true;
}

void SaveItems(const std::wstring& path, const util::ListControl& list) {
    SaveWhole(path, [&list](platform::ReplacingFile& file) {
        const auto count = list.TryCount();
        if (!count) return false;
        for (int i = 0; i < *count && file.Good(); ++i) {
            const auto item = list.TryItemText(i);
            if (!item || !WriteText(file, *item)) return false;
            file.Write(kLineEnd);
        }
        return true;
    });
}

void LoadItems(const std::wstring& path, util::ListControl& list) {
    ForEachField(path, [&list](const std::wstring& field) { list.Add(field); });
}

// The search must find the file before its attributes are read or set.
void SetAttributesOfFound(const std::wstring& path, std::uint32_t bits) {
    if (FileExists(path)) platform::WriteFileAttributeBits(path, bits);
}

}  // namespace

bool FileExists(const std::wstring& path) { return !path.empty() && platform::FindPlainFile(path); }

std::uint16_t ReadFileAttributes(const std::wstring& path) {
    if (!FileExists(path)) return 0;
    return static_cast<std::uint16_t>(platform::ReadFileAttributeBits(path).value_or(0));
}

void MakeFileNormal(const std::wstring& path) { SetAttributesOfFound(path, 0); }
void MakeFileHidden(const std::wstring& path) { SetAttributesOfFound(path, platform::file_attribute::kHidden); }
void MakeFileReadOnly(const std::wstring& path) { SetAttributesOfFound(path, platform::file_attribute::kReadOnly); }

void SaveTextToFile(const TextControl& control, const std::wstring& path) {
    SaveWhole(path, [&control](platform::ReplacingFile& file) {
        const auto text = control.TryText();
        // Too long to load back: not saved, rather than saved cut short.
        if (!text || text->size() > kMaxTextFileBytes - kLineEnd.size()) return false;
        const std::string ansi = platform::ToAnsi(*text);
        if ((ansi.empty() && !text->empty()) || ansi.size() > kMaxTextFileBytes - kLineEnd.size()) return false;
        file.Write(ansi);
        file.Write(kLineEnd);
        return true;
    });
}

void LoadTextFromFile(TextControl& control, const std::wstring& path) {
    std::wstring text;
    try {
        if (auto file = platform::InputFile::Open(path); file && file->Size() <= kMaxTextFileBytes) {
            std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
            std::size_t got = 0;
            while (got < bytes.size()) {
                const std::size_t n = file->Read(bytes.data() + got, bytes.size() - got);
                if (n == 0) break;
                got += n;
            }
            // A file that shrank since it was opened gives what it still has.
            bytes.resize(got);
            text = platform::FromAnsi(bytes);
        }
    } catch (const std::bad_alloc&) {
        std::wstring().swap(text);
    }
    try {
        control.SetText(text);
    } catch (const std::bad_alloc&) {
        // No memory for the box's own form of the text: as if it could not
        // be read.
        std::wstring().swap(text);
        control.SetText(text);
    }
}

void SaveListToFile(const std::wstring& path, const util::ListControl& list) { SaveItems(path, list); }
void SaveComboToFile(const std::wstring& path, const util::ComboControl& combo) { SaveItems(path, combo); }
void LoadListFromFile(const std::wstring& path, util::ListControl& list) { LoadItems(path, list); }
void LoadComboFromFile(const std::wstring& path, util::ComboControl& combo) { LoadItems(path, combo); }

void SavePairedLists(const std::wstring& path, const util::ListControl& first, const util::ListControl& second) {
    SaveWhole(path, [&first, &second](platform::ReplacingFile& file) {
        const auto count = first.TryCount();
        if (!count) return false;
        for (int i = 0; i < *count && file.Good(); ++i) {
            const auto left = first.TryItemText(i);
            const auto right = second.TryItemText(i);
            if (!left || !right || !WriteText(file, *left)) return false;
            file.Write("*"sv);
            if (!WriteText(file, *right)) return false;
            file.Write(kLineEnd);
        }
        return true;
    });
}

void LoadPairedLists(const std::wstring& path, util::ListControl& first, util::ListControl& second) {
    ForEachField(path, [&first, &second](const std::wstring& field) {
        const std::size_t star = field.find(L'*');
        if (star == std::wstring::npos) {
            first.Add(std::wstring());
            second.Add(field);
            return;
        }
        first.Add(field.substr(0, star));
        second.Add(field.substr(star + 1));
    });
}

std::wstring JoinListItems(const util::ListControl& list) {
    if (list.ItemText(0).empty()) return {};
    std::wstring joined;
    const int count = list.Count();
    for (int i = 0; i < count; ++i) {
        joined += L'(';
        joined += list.ItemText(i);
        joined += L"), ";
    }
    if (joined.size() >= 2) joined.resize(joined.size() - 2);
    return joined;
}

}  // namespace desktop
