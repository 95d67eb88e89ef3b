#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kiro::Tools {

// Packs the texts of one language of a text table the way the packed-text
// reader expects them: a compact UTF-8 JSON array of the texts in row order
// (non-ASCII characters written as they are, a backslash written as the JSON
// escape of a backslash, so the two characters backslash and n stay two
// characters), as one raw DEFLATE stream.
class TextPacker {
public:
    static std::string JsonArray(const std::vector<std::string>& texts);
    static std::vector<uint8_t> Pack(const std::vector<std::string>& texts);
};

}  // namespace Kiro::Tools
