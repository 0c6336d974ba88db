#pragma once
// Reads the declarations of free functions in the library's headers, so a
// test can hold them against the routine table.
#include <filesystem>
#include <set>
#include <string>

namespace sdk::test {

// Qualified names ("host::SendChatLine") of the free functions declared at
// namespace scope in one header's text; members of classes are left out.
std::set<std::string> DeclaredFunctions(const std::string& header_text);

// The same over every header under `root` whose path starts with one of the
// library's folders and whose namespace is host, util or text.
std::set<std::string> LibraryFunctions(const std::filesystem::path& root);

}  // namespace sdk::test
