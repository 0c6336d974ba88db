// The field syntax of list files, read from bytes in memory in reads of a
// chosen size, so that a field, a quote or a line end can fall across two
// reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/list_fields.h"

namespace {

using Fields = std::vector<std::string>;

// Every field of `bytes`, handed to the reader at most `step` bytes a read.
Fields Read(const std::string& bytes, std::size_t step = desktop::FieldReader::kChunkBytes) {
    std::size_t at = 0;
    desktop::FieldReader reader([&](char* buffer, std::size_t size) {
        const std::size_t n = std::min({size, step, bytes.size() - at});
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return n;
    });
    Fields fields;
    std::string field;
    while (reader.Next(field)) fields.push_back(field);
    return fields;
}

TEST(FieldSyntax, FieldsEndAtCommasAndLineEnds) {
    struct Case {
        const char* what;
        std::string bytes;
        Fields fields;
    };
    const Case cases[] = {
        {"no line end at the end", "a,b\r\nc", {"a", "b", "c"}},
        {"CR-only line ends", "a\rb\rc\r", {"a", "b", "c"}},
        {"LF-only line ends", "a\nb\n", {"a", "b"}},
        {"quoted field keeps commas and spaces", "\"x, y \",z", {"x, y ", "z"}},
        {"spaces around fields", "  a  ,  b  \r\n", {"a", "b"}},
        {"two commas: an empty field", "a,,b", {"a", "", "b"}},
        {"comma at a line end: an empty field", "a,\r\nb", {"a", "", "b"}},
        {"empty lines give nothing", "\r\n\r\na\r\n\n\r", {"a"}},
        {"text after the closing quote is kept", "\"ab\"cd,e", {"abcd", "e"}},
        {"an empty quoted field", "\"\",x", {"", "x"}},
        {"an empty file", "", {}},
        {"a NUL byte is data", std::string("a\0b,c", 5), {std::string("a\0b", 3), "c"}},
        // A quoted field runs to the next quote, whichever line it is on.
        {"closing quote on the next line", "\"first\r\nsecond\",x\r\ny", {"first\r\nsecond", "x", "y"}},
        {"closing quote lines later", "\"a\r\n\r\nb, c\r\n\"\r\nz", {"a\r\n\r\nb, c\r\n", "z"}},
        {"a quote never closed runs to the end", "\"open, still\r\nnext", {"open, still\r\nnext"}},
        {"a quote inside a field is data", "a\"b,c", {"a\"b", "c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.bytes), c.fields) << c.what;
        EXPECT_EQ(Read(c.bytes, 1), c.fields) << c.what << ", read a byte at a time";
    }
}

TEST(FieldSyntax, ALineEndAcrossTwoReadsIsOneLineEnd) {
    const std::string edge(desktop::FieldReader::kChunkBytes - 1, 'x');
    EXPECT_EQ(Read(edge + "\r\ny"), (Fields{edge, "y"}));
    EXPECT_EQ(Read("\"" + edge + "\r\ny\",z"), (Fields{edge + "\r\ny", "z"})) << "inside quotes";
}

}  // namespace
