/*
 * Runs a table of paths through QuoteMciPath: a path that fits in an MCI command string must come
 * back in double quotes and otherwise unchanged, and any other must come back as no value.
 */
#include "platform/ui/mci_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct QuoteCase {
    const char* name;
    std::wstring path;
    std::optional<std::wstring> quoted;
};

TEST(QuoteMciPath, QuotesWhatItCanCarryAndRefusesTheRest) {
    // The NUL row states its length, 10, because a literal without one would end at the NUL and
    // become the acceptable path C:\a. Backslashes are doubled only for C++; the function sees
    // them single, except in the row that tests a doubled one.
    const QuoteCase cases[] = {
        {"plain", L"C:\\Music\\one.mp3", L"\"C:\\Music\\one.mp3\""},
        {"spaces", L"C:\\My Music\\with space.mp3", L"\"C:\\My Music\\with space.mp3\""},
        {"command words stay inside the quotes", L"C:\\a alias b type waveaudio.mp3",
         L"\"C:\\a alias b type waveaudio.mp3\""},
        {"doubled backslash passed unchanged", L"C:\\\\one.mp3", L"\"C:\\\\one.mp3\""},
        {"apostrophe and ampersand", L"C:\\Rock & Roll\\it's.mp3", L"\"C:\\Rock & Roll\\it's.mp3\""},
        {"beyond the ANSI page", L"C:\\M\u00fcsik\\\u4e2d\u6587.mp3", L"\"C:\\M\u00fcsik\\\u4e2d\u6587.mp3\""},
        {"empty", L"", std::nullopt},
        {"double quote would close the word", L"C:\\a\" alias x.mp3", std::nullopt},
        {"only a quote", L"\"", std::nullopt},
        {"line feed", L"C:\\a\nb.mp3", std::nullopt},
        {"carriage return", L"C:\\a\rb.mp3", std::nullopt},
        {"tab", L"C:\\a\tb.mp3", std::nullopt},
        {"NUL would cut the command", std::wstring(L"C:\\a\0b.mp3", 10), std::nullopt},
        {"DEL", L"C:\\a\x7f.mp3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::QuoteMciPath(c.path), c.quoted) << c.name;
    }
}

}  // namespace
