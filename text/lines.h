#pragma once
// String primitives of the toolkit: replacing without regard to case,
// exchanging two characters, walking the lines of a multi-line text, and a
// few character routines. Positions and line numbers are 1-based; a line
// ends at CR (13), and LF (10) is dropped wherever a line is taken out.
//
// Routines that take the text by non-const reference leave their result in
// the caller's text and also return it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace text {

// Every non-overlapping occurrence of find, matched after lowering both
// sides and found left to right, becomes replacement; what a replacement
// inserts is never searched again. An empty find changes nothing.
std::wstring ReplaceText(std::wstring& text, const std::wstring& find,
                         const std::wstring& replacement);

// Every occurrence of first becomes second and every second becomes first,
// in one pass and matched exactly. Meant for single characters; longer texts
// are exchanged the same way (where both match at one place the longer one
// wins), and equal or empty texts change nothing.
std::wstring SwapText(std::wstring& text, const std::wstring& first, const std::wstring& second);

// 0 for the empty text, else the number of CR characters plus 1.
std::size_t CountLines(const std::wstring& source);

// Line n without its CR and LF characters; empty when there is no line n.
// A text of one line comes back whole, LF characters included.
std::wstring GetLine(const std::wstring& source, std::int32_t n);

// The n-th character as a one-character text; empty when out of range.
std::wstring CharAt(const std::wstring& source, std::int32_t n);

std::wstring ReverseText(const std::wstring& source);
std::wstring DoubleLetters(const std::wstring& source);

// Everything after the first TAB; empty when there is none.
std::wstring TextAfterTab(const std::wstring& source);

// Everything before the first ":"; empty when there is none.
std::wstring TextBeforeColon(const std::wstring& source);

}  // namespace text
