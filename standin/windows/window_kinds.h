#pragma once
// Every kind of document window the host opens, by the name a command line
// gives it, and what the files under kinds/ declare beside their kinds.
#include <string>
#include <vector>

#include "windows/window_kind.h"

namespace standin {

// Every file's declaration, in the order of the list in CMakeLists.txt.
// Defined by the program (kind_list.cpp), which alone knows the files.
const std::vector<const KindDeclaration*>& KindDeclarations();

// Nothing for a name that is no kind.
const WindowKind* FindWindowKind(const std::string& name);

// The names of every kind, in the list's order.
std::vector<std::string> WindowKindNames();

}  // namespace standin
