#pragma once
// The versions the saving child writes: each tells its own number and
// length, so a file holding anything else (a mix of two, or a cut one)
// shows at once.
#include <cstdint>
#include <string>

namespace soak {

// Version n of the saver's text, `length` characters of body; the save
// routine adds a line end after it.
std::string SaverVersion(std::uint32_t n, std::uint32_t length);
// Whether the bytes are one whole version and its line end.
bool IsWholeVersion(const std::string& bytes);

}  // namespace soak
