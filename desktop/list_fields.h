#pragma once
// Reading a text file as a sequence of fields, the way list files are
// loaded: a field ends at a comma or at a line end (CR LF, CR or LF); spaces
// in front of a field are skipped and spaces after it dropped; a field that
// begins with a double quote runs to the next double quote, commas and
// line ends included, and is kept without its quotes.
//
// The finer points, chosen so that bad input loses as little as it can:
// - an empty line gives no field; two commas in a row, or a comma at the end
//   of a line, give an empty field between them; "" is an empty field;
// - a quote that is never closed runs to the end of the input;
// - text after a closing quote, up to the comma or line end, is kept:
//   "ab"cd reads as abcd.
#include <cstddef>
#include <functional>
#include <string>

namespace desktop {

class FieldReader {
public:
    // `read` fills up to `size` bytes into `buffer` and gives how many; 0
    // ends the input.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;

    static constexpr std::size_t kChunkBytes = 64 * 1024;

    explicit FieldReader(Source read);

    // The next field's bytes into `field`; false at the end of the input.
    bool Next(std::string& field);

private:
    // The byte at the read position, or -1 at the end of the input.
    int Peek();
    void Skip() { ++pos_; }
    // Appends bytes up to (not including) the first of `stops`, or to the
    // end of the input.
    void TakeUntil(std::string& out, const char* stops);
    void SkipSpaces();
    void SkipLineEnd();

    Source read_;
    std::string buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool at_end_ = false;
    bool after_comma_ = false;  // a field must follow, even an empty one
};

}  // namespace desktop
