#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Exceptions.h"
#include "base/interface/ILocalization.h"
#include "base/interface/Localization.h"

namespace Kiro::App {

// The texts of one text table, built in as one packed table per language.
// A store holds the decoded texts of the one language it was last asked for:
// a lookup in that language is a range test, a comparison and an array read,
// a lookup in another language decodes that language and drops the previous
// texts. The generated text-store classes derive from it with their data.
class PackedTextStore : public KiroSystem::ILocalization, public KiroSystem::Object {
public:
    // The text of row enumIndex (1 to the row count) in the given language;
    // "" for any other number, without decoding anything.
    const std::string& Localization(int enumIndex, K::KiroSystem::Localization localization) override {
        return Text(enumIndex, localization);
    }
    // The same in the current language, read at the moment of the call.
    const std::string& LocalizationWithoutParam(int enumIndex) override {
        return Localization(enumIndex, KiroSystem::EnumSystem::FocusLocalization);
    }

    // As Localization, without copying the held text.
    const std::string& Text(int enumIndex, K::KiroSystem::Localization localization) {
        static const std::string kNoText;
        if (enumIndex < 1 || enumIndex > _rowCount) return kNoText;
        if (localization != s_LoadedLocalization) Load(localization);
        return (*s_Localizations)[static_cast<size_t>(enumIndex - 1)];
    }

    // The language whose texts are held; None before the first lookup.
    K::KiroSystem::Localization LoadedLocalization() const { return s_LoadedLocalization; }
    std::string_view ClassName() const { return _className; }

    // How often any store has decoded a packed table, for tests that check
    // that a store decodes only when its language changes.
    static int64_t DecodeCountForTests() { return s_DecodeCount; }

protected:
    PackedTextStore(std::string_view className, int32_t rowCount,
                    std::span<const std::span<const uint8_t>> packed)
        : _className(className), _rowCount(rowCount), _packed(packed) {}

private:
    // The language is marked as held only once its texts are in: a table that
    // fails to decode, or decodes to another number of texts, leaves the store
    // as it was instead of serving the previous language's texts under the
    // new language's name.
    void Load(K::KiroSystem::Localization localization) {
        std::vector<std::optional<std::string>> decoded;
        ++s_DecodeCount;
        KiroSystem::EnumSystem::DecompressAndGetTexts(localization, _packed, decoded);
        if (static_cast<int32_t>(decoded.size()) != _rowCount)
            throw InvalidDataException("The text store " + std::string(_className) + " has " +
                                       std::to_string(decoded.size()) + " texts for the language " +
                                       std::to_string(static_cast<int32_t>(localization)) + ", not " +
                                       std::to_string(_rowCount) + ".");
        // The texts of a language, once decoded, are kept for the life of the
        // store (a decode of the same bytes gives the same texts), so a text a
        // caller holds by reference stays valid across language changes.
        std::vector<std::string>& slot = _decoded[static_cast<size_t>(localization)];
        if (slot.empty()) {
            slot.reserve(decoded.size());
            for (std::optional<std::string>& text : decoded)
                slot.push_back(text ? std::move(*text) : std::string());
        }
        s_Localizations = &slot;
        s_LoadedLocalization = localization;
    }

    std::string_view _className;
    int32_t _rowCount;
    std::span<const std::span<const uint8_t>> _packed;

    // Despite their prefix these belong to the object, one store per table.
    K::KiroSystem::Localization s_LoadedLocalization = K::KiroSystem::Localization::None;
    std::vector<std::string>* s_Localizations = nullptr;
    std::array<std::vector<std::string>, 4> _decoded;

    inline static int64_t s_DecodeCount = 0;
};

}  // namespace Kiro::App
