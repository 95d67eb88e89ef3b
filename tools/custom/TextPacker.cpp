#include "tools/interface/TextPacker.h"

#include <nlohmann/json.hpp>
#include <span>

#include "base/interface/Compression.h"
#include "base/interface/System.h"

namespace Kiro::Tools {

std::string TextPacker::JsonArray(const std::vector<std::string>& texts) {
    // dump() without indent is compact and keeps non-ASCII characters as UTF-8;
    // it throws on a text that is not valid UTF-8.
    return nlohmann::json(texts).dump();
}

std::vector<uint8_t> TextPacker::Pack(const std::vector<std::string>& texts) {
    std::string json = JsonArray(texts);
    return SS::System::Compression().Compress(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

}  // namespace Kiro::Tools
