#include "base/interface/EnumSystem.h"

#include <nlohmann/json.hpp>

#include "base/interface/Compression.h"
#include "base/interface/Exceptions.h"
#include "base/interface/System.h"
#include "base/interface/Utf.h"

namespace Kiro::KiroSystem {
namespace {

// Decodes as the platform's UTF-8 decoder does: a malformed sequence becomes
// U+FFFD instead of failing, so only the JSON reading can reject a text.
std::string DecodeUtf8(const std::vector<uint8_t>& bytes) {
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return Utf16ToUtf8(Utf8ToUtf16(raw));
}

// The packing step may drop a closing bracket; a text that opens an array or an
// object and does not close it gets its closing bracket back.
void CompleteBrackets(std::string& text) {
    if (text.empty()) throw IndexOutOfRangeException("The unpacked text is empty.");
    if (text.front() == '[' && text.back() != ']') {
        text += ']';
    } else if (text.front() == '{' && text.back() != '}') {
        text += '}';
    }
}

std::vector<std::optional<std::string>> ParseTexts(const std::string& text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw FormatException(e.what());
    }
    if (!json.is_array()) throw InvalidCastException("The text table is not a JSON array.");
    std::vector<std::optional<std::string>> texts;
    texts.reserve(json.size());
    for (auto& element : json) {
        if (element.is_null()) {
            texts.emplace_back(std::nullopt);
        } else if (element.is_string()) {
            texts.emplace_back(std::move(element.get_ref<std::string&>()));
        } else {
            throw InvalidCastException("An element of the text table is not a text.");
        }
    }
    return texts;
}

}  // namespace

void EnumSystem::DecompressAndGetTexts(K::KiroSystem::Localization localization,
                                       std::span<const std::span<const uint8_t>> compresseBytes,
                                       std::vector<std::optional<std::string>>& localizations) {
    auto index = static_cast<int64_t>(localization);
    if (index < 0 || index >= static_cast<int64_t>(compresseBytes.size())) {
        throw IndexOutOfRangeException("The language " + std::to_string(index) +
                                       " is not in the text table.");
    }
    std::span<const uint8_t> packed = compresseBytes[static_cast<size_t>(index)];
    if (packed.empty()) return;

    std::string text = DecodeUtf8(SS::System::Compression().Decompress(packed));
    CompleteBrackets(text);
    localizations = ParseTexts(text);
}

}  // namespace Kiro::KiroSystem
