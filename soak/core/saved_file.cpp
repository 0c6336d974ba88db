/*
 * Builds the saver's numbered texts and recognises a whole one by rebuilding it from the number
 * and length in its header.
 */
#include "soak/core/saved_file.h"

#include <cstdio>
#include <cstdlib>

namespace soak {

std::string SaverVersion(std::uint32_t n, std::uint32_t length) {
    std::string text = "soak-save " + std::to_string(n) + " " + std::to_string(length) + " ";
    for (std::uint32_t i = 0; i < length; ++i) text += static_cast<char>('a' + (n + i) % 26);
    return text;
}

bool IsWholeVersion(const std::string& bytes) {
    unsigned long n = 0, length = 0;
    int used = 0;
    if (std::sscanf(bytes.c_str(), "soak-save %lu %lu %n", &n, &length, &used) != 2 || used <= 0) return false;
    // Keeps a damaged length from making the rebuild below ask for a huge string.
    if (length > 100000000ul) return false;
    return bytes == SaverVersion(static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(length)) + "\r\n";
}

}  // namespace soak
