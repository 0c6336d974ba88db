/*
 * Cuts a stream of bytes into fields through a buffer of one chunk. Next drives the rest: it
 * passes over spaces and empty lines, then takes an optional quoted part and the plain text up to
 * a comma or line end. Peek alone refills the buffer, so Skip is right only after a Peek that
 * found a byte. A comma's promise of another field is carried from one Next to the following one.
 */
#include "desktop/list_fields.h"

#include <cstring>
#include <utility>

namespace desktop {
namespace {

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

void TrimTrailingSpaces(std::string& s, std::size_t from) {
    std::size_t n = s.size();
    while (n > from && s[n - 1] == ' ') --n;
    s.resize(n);
}

}  // namespace

FieldReader::FieldReader(Source read) : read_(std::move(read)), buffer_(kChunkBytes, '\0') {}

int FieldReader::Peek() {
    if (pos_ == end_) {
        if (at_end_) return -1;
        pos_ = 0;
        end_ = read_ ? read_(buffer_.data(), buffer_.size()) : 0;
        if (end_ == 0) {
            at_end_ = true;
            return -1;
        }
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

void FieldReader::TakeUntil(std::string& out, const char* stops) {
    while (Peek() >= 0) {
        const char* begin = buffer_.data() + pos_;
        // The scan may run past end_ into bytes left from an earlier chunk; the string's
        // terminator stops it at the latest, and the clamp cuts it back.
        const std::size_t n = std::strcspn(begin, stops);
        // strcspn stops at a NUL byte too; a NUL is field data here.
        const std::size_t span = n < end_ - pos_ ? n : end_ - pos_;
        out.append(begin, span);
        pos_ += span;
        if (pos_ == end_) continue;
        if (buffer_[pos_] == '\0') {
            out.push_back('\0');
            Skip();
            continue;
        }
        return;
    }
}

void FieldReader::SkipSpaces() {
    while (Peek() == ' ') Skip();
}

void FieldReader::SkipLineEnd() {
    const int c = Peek();
    Skip();
    // This Peek may refill, so a CR LF split across two chunks is still one line end.
    if (c == '\r' && Peek() == '\n') Skip();
}

bool FieldReader::Next(std::string& field) {
    field.clear();
    for (;;) {
        SkipSpaces();
        const int c = Peek();
        // Input that stops after a comma still owes a field: "a," gives a, then an empty field,
        // then false.
        if (c < 0) return std::exchange(after_comma_, false);
        if (IsLineEnd(c)) {
            SkipLineEnd();
            if (std::exchange(after_comma_, false)) return true;
            continue;  // an empty line
        }
        if (c == ',') {
            Skip();
            after_comma_ = true;
            return true;
        }
        break;
    }
    std::size_t tail = 0;
    if (Peek() == '"') {
        Skip();
        // Line ends inside the quotes are part of the field.
        TakeUntil(field, "\"");
        if (Peek() == '"') Skip();
        SkipSpaces();
        tail = field.size();
    }
    TakeUntil(field, ",\r\n");
    // Spaces from inside the quotes lie before tail and are kept.
    TrimTrailingSpaces(field, tail);
    const int delimiter = Peek();
    after_comma_ = delimiter == ',';
    if (delimiter == ',') Skip();
    else if (delimiter >= 0) SkipLineEnd();
    return true;
}

}  // namespace desktop
