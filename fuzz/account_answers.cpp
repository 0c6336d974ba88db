// The account windows' answers. Input: the parental-controls answer.
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "host/account_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring answer = fuzz::Widen({reinterpret_cast<const char*>(data), size});
    const bool allows = host::AllowsParentalControls(answer);
    // Line breaks anywhere do not change the answer.
    FUZZ_CHECK(host::AllowsParentalControls(L"\r\n" + answer + L"\n\r") == allows, answer);
    return 0;
}
