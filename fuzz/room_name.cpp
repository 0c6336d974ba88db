// Room names as rooms are compared with them. Input: the name.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "host/room_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring name = fuzz::Widen({reinterpret_cast<const char*>(data), size});
    const std::wstring normalised = host::NormaliseRoomName(name);
    FUZZ_CHECK(normalised.find(L' ') == std::wstring::npos, name, normalised);
    // A name is the same room however its spaces fall.
    FUZZ_CHECK(host::NormaliseRoomName(L" " + name + L" ") == normalised, name, normalised);
    return 0;
}
