#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/interface/Localization.h"

namespace Kiro::KiroSystem {

class EnumSystem {
public:
    // The language texts are shown in; start-up and the options screen set it.
    inline static K::KiroSystem::Localization FocusLocalization = K::KiroSystem::Localization::KR;

    // Replaces localizations with the texts of one language of a packed table.
    //
    // compresseBytes holds one raw DEFLATE stream per language, indexed by the
    // language's value; an empty span means the table has no texts in that
    // language, and localizations is then left as it was. The spans can point
    // straight at constant data, so a text store copies nothing to call this.
    // A JSON null element gives std::nullopt at its position.
    //
    // Throws IndexOutOfRangeException for a language outside the table or an
    // empty unpacked text, InvalidDataException for bytes that do not unpack,
    // FormatException for text that is not JSON and InvalidCastException for
    // JSON that is not an array of texts. On any error localizations is unchanged.
    static void DecompressAndGetTexts(K::KiroSystem::Localization localization,
                                      std::span<const std::span<const uint8_t>> compresseBytes,
                                      std::vector<std::optional<std::string>>& localizations);
};

}  // namespace Kiro::KiroSystem
