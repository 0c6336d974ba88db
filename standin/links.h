#pragma once
// What the keyword box opens: the links the kinds declare.
#include <string>

namespace standin {

// Takes the keyword box's text on Enter: logs "keyword KEYWORD" (the text
// without the spaces around it) and hands the rest of the keyword to the
// link it begins with. A keyword that matches no link opens nothing.
void OpenKeyword(const std::string& boxText);

}  // namespace standin
