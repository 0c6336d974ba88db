// Splitting a list file into fields. Input: the first byte picks how many
// bytes each read hands over (so field and line ends fall across reads), the
// rest is the file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/list_fields.h"
#include "fuzz/fuzz_input.h"

namespace {

using Fields = std::vector<std::string>;

Fields Split(std::string_view file, std::size_t per_read) {
    desktop::FieldReader reader([&file, per_read](char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, per_read, file.size()});
        std::memcpy(buffer, file.data(), n);
        file.remove_prefix(n);
        return n;
    });
    Fields fields;
    std::string field;
    while (reader.Next(field)) fields.push_back(field);
    return fields;
}

// Each field on its own line in the form that keeps it whole: quoted up to
// its first double quote, the rest after the closing quote. A field holds
// commas only before its first quote, and ends in no blank after it.
std::string Join(const Fields& fields) {
    std::string file;
    for (const std::string& field : fields) {
        const std::size_t quote = field.find('"');
        file += '"' + field.substr(0, quote) + '"';
        if (quote != std::string::npos) file += field.substr(quote);
        file += "\r\n";
    }
    return file;
}

// A field that a list saved item by item, one a line, gives back as it is.
bool Plain(const std::string& field) {
    return !field.empty() && field.find_first_of(",\"\r\n") == std::string::npos && field.front() != ' ' &&
           field.back() != ' ';
}

std::wstring Shown(std::string_view bytes) { return fuzz::Widen(bytes); }

std::wstring Shown(const Fields& fields) {
    std::wstring shown;
    for (const std::string& field : fields) shown += L"[" + fuzz::Widen(field) + L"]";
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t per_read = data[0] % 8 + 1;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Fields fields = Split(file, desktop::FieldReader::kChunkBytes);
    const Fields by_pieces = Split(file, per_read);
    FUZZ_CHECK(by_pieces == fields, Shown(file), Shown(by_pieces), Shown(fields));

    const std::string joined = Join(fields);
    const Fields again = Split(joined, desktop::FieldReader::kChunkBytes);
    FUZZ_CHECK(again == fields, Shown(joined), Shown(again), Shown(fields));

    if (std::all_of(fields.begin(), fields.end(), Plain)) {
        std::string saved;
        for (const std::string& field : fields) saved += field + "\r\n";
        const Fields loaded = Split(saved, per_read);
        FUZZ_CHECK(loaded == fields, Shown(saved), Shown(loaded), Shown(fields));
    }
    return 0;
}
