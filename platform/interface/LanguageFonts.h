#pragma once

#include <cstdint>
#include <memory>

#include "platform/interface/Font.h"

namespace Platform {

// The font every label without a font of its own is drawn with: the font of
// the current language. The language itself is the framework's to know; it
// sets it here at start-up and at every change, and labels follow at their
// next draw.
//
// The fonts come from the resource pack: Korean from KoreanFontPath
// (NanumGothicExtraBold), every other language from OthersFontPath
// (NotoSansKRBlack, the KR Black face of the CJK collection). When the pack
// lacks them the system's copies of the same fonts serve (Font::ForLanguage).
// A font set here for a language wins over both. Main thread only.
class LanguageFonts {
public:
    static constexpr const char* KoreanFontPath =
        "R/ViewGroup_Puzzle/Collection/Fonts_Collection/NanumGothicExtraBold";
    static constexpr const char* OthersFontPath =
        "R/ViewGroup_Puzzle/Collection/Fonts_Collection/NotoSansKRBlack";

    static TextLanguage Language();
    // A change moves Generation on, so labels re-font and lay out again.
    static void SetLanguage(TextLanguage language);

    // The font of a language, loaded on first use and kept (looked up again
    // once the resource loader's root changes); null when neither the pack nor
    // the system has it.
    static std::shared_ptr<Font> FontFor(TextLanguage language);
    static std::shared_ptr<Font> Current() { return FontFor(Language()); }
    // A font of the framework's own for a language (null: back to the pack's).
    static void SetFont(TextLanguage language, std::shared_ptr<Font> font);

    // Moves on whenever the font a label without its own font would get may have changed.
    static uint64_t Generation();

    // Back to English, forgetting the fonts loaded and set (a new run, tests).
    static void Reset();
};

}  // namespace Platform
