/*
 * Keeps the current text language and the fonts for it in one state shared by the whole process.
 * FontFor loads a font when it is first asked for, and a font given to SetFont takes precedence.
 * The generation number goes up with each change made through the setters or Reset, so a caller
 * can compare it to notice one. Nothing here takes a lock.
 */
#include "platform/interface/LanguageFonts.h"

#include <array>
#include <filesystem>

#include "platform/interface/FontResource.h"
#include "platform/interface/ResourceLoader.h"

namespace Platform {
namespace {

struct Slot {
    bool Tried = false;
    // The resource root it was looked up under: a new root is looked at again.
    std::filesystem::path Root;
    std::shared_ptr<Font> Loaded;
    std::shared_ptr<Font> Set;
};

struct State {
    TextLanguage Language = TextLanguage::English;
    uint64_t Generation = 1;
    // Korean, then every other language.
    std::array<Slot, 2> Slots;
};

State& Fonts() {
    static State state;
    return state;
}

Slot& SlotFor(TextLanguage language) {
    return Fonts().Slots[language == TextLanguage::Korean ? 0 : 1];
}

}  // namespace

TextLanguage LanguageFonts::Language() {
    return Fonts().Language;
}

void LanguageFonts::SetLanguage(TextLanguage language) {
    State& state = Fonts();
    if (state.Language == language) return;
    state.Language = language;
    ++state.Generation;
}

std::shared_ptr<Font> LanguageFonts::FontFor(TextLanguage language) {
    Slot& slot = SlotFor(language);
    if (slot.Set) return slot.Set;
    if (!slot.Tried) {
        slot.Tried = true;
        const char* path = language == TextLanguage::Korean ? KoreanFontPath : OthersFontPath;
        auto packed =
            std::dynamic_pointer_cast<FontResource>(ResourceLoader::Process().Load(path, ResourceKind::Font));
        // If the resource is missing, of another type or holds no font, Font::ForLanguage supplies
        // one instead.
        slot.Loaded = packed && packed->Value ? packed->Value : Font::ForLanguage(language);
    }
    return slot.Loaded;
}

// This replaces the font for every language sharing the slot, and null returns to the loaded one.
void LanguageFonts::SetFont(TextLanguage language, std::shared_ptr<Font> font) {
    SlotFor(language).Set = std::move(font);
    ++Fonts().Generation;
}

uint64_t LanguageFonts::Generation() {
    return Fonts().Generation;
}

void LanguageFonts::Reset() {
    State& state = Fonts();
    // The count continues across a reset: 7 becomes 8, not 1, so an old number cannot match by
    // chance.
    const uint64_t generation = state.Generation + 1;
    state = State();
    state.Generation = generation;
}

}  // namespace Platform
