#pragma once
// Every kind of document window the host opens, by the name a command line
// gives it.
#include <string>
#include <vector>

#include "windows/window_kind.h"

namespace standin {

// Nothing for a name that is no kind.
const WindowKind* FindWindowKind(const std::string& name);

// The names of every kind, in the table's order.
std::vector<std::string> WindowKindNames();

}  // namespace standin
