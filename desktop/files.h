#pragma once
// File and list routines: whether a file exists, its attributes, and text
// boxes and lists saved to and loaded from text files in the ANSI code page.
// Nothing is reported: a step that fails is skipped and the routine goes on.
//
// The directory search behind FileExists and the attribute routines finds a
// file only when the path names one that is not hidden, not a system file and
// not a directory; "*" and "?" may stand in the path, and then the first
// plain file that matches counts.
//
// Saving writes a new file beside the old one and puts it in its place once
// all is written, so a save that fails part-way leaves the old file whole
// (platform/system/files.h says how links and shared files are saved). A
// read-only file is not saved over. Nor is a file saved with content that
// lacks what could not be read: a list or text box that did not answer, an
// item too long to read, a text too long to load back, or memory that ran
// out leave the file as it was. Loading reads fields as FieldReader
// describes, appends each to the list (never clearing it), and lets pending
// events run as it goes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/text_control.h"
#include "util/list_control.h"

namespace desktop {

// A text file larger than this loads as if it could not be read; lists load
// field by field and have no such limit.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{128} << 20;

// False for the empty path.
bool FileExists(const std::wstring& path);

// The attribute bits (read-only 1, hidden 2, system 4, directory 16, archive
// 32) of a file the search finds; 0 when it finds none. The path is meant to
// name one file: a path with wildcards reads as 0 and is not changed.
std::uint16_t ReadFileAttributes(const std::wstring& path);
// These set the whole attribute set: none, hidden alone, read-only alone.
void MakeFileNormal(const std::wstring& path);
void MakeFileHidden(const std::wstring& path);
void MakeFileReadOnly(const std::wstring& path);

// The control's text and CR LF. The text control comes first here, the
// path first in the list routines. A text whose file would be larger than
// kMaxTextFileBytes is not saved.
void SaveTextToFile(const TextControl& control, const std::wstring& path);
// The control's text becomes the whole file; empty when it cannot be read.
void LoadTextFromFile(TextControl& control, const std::wstring& path);

// Every item followed by CR LF; an empty list gives an empty file.
void SaveListToFile(const std::wstring& path, const util::ListControl& list);
void SaveComboToFile(const std::wstring& path, const util::ComboControl& combo);
// Every field of the file appended as an item.
void LoadListFromFile(const std::wstring& path, util::ListControl& list);
void LoadComboFromFile(const std::wstring& path, util::ComboControl& combo);

// One line per item of the first list: the item, "*", the second list's item
// at the same index (empty where it has none), CR LF.
void SavePairedLists(const std::wstring& path, const util::ListControl& first, const util::ListControl& second);
// Every field split at its first "*": the part before to the first list, the
// rest to the second. A field without "*" goes whole to the second list and
// an empty item to the first, so the two lists stay in step.
void LoadPairedLists(const std::wstring& path, util::ListControl& first, util::ListControl& second);

// "(a), (b), (c)"; empty when item 0 is empty.
std::wstring JoinListItems(const util::ListControl& list);

}  // namespace desktop
