// zandor_soak_saver.exe PATH DLL: saves versions of a text to PATH through
// the DLL's save routine, one after another, until it is killed. Each
// version names its own number and length (soak/core/saved_file.h), so the
// soak can tell a whole one from a mix after the kill.
#include <cstdint>
#include <string>

#include "cli/dll_call.h"
#include "soak/core/saved_file.h"

namespace {

std::wstring Wide(const std::string& ansi) {
    std::wstring w;
    for (unsigned char c : ansi) w += static_cast<wchar_t>(c);
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    std::wstring error;
    auto library = cli::Library::Load(error, Wide(argv[2]));
    const sdk::Routine* save = sdk::FindRoutineByVerb("save-text");
    if (!library || !save) return 2;
    cli::Value text, where;
    text.kind = where.kind = sdk::Kind::Text;
    where.text = Wide(argv[1]);
    std::uint32_t length = 1;
    for (std::uint32_t n = 1;; ++n) {
        // Lengths from none to a few hundred kilobytes, so a kill lands mid-write often.
        length = (length * 1103515245u + 12345u) % 400000u;
        text.text = Wide(soak::SaverVersion(n, length));
        library->Call(*save, {text, where});
    }
}
