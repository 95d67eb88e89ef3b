/*
 * Opens font files through SDL_ttf and keeps one open handle for each size and style asked of a
 * face. Load searches a file for a face by name, Face opens further sizes on demand, and
 * ForLanguage shares fonts across the process. A Font owns its handles and closes them when
 * destroyed, so a pointer from Face must not outlive the Font or be closed by the caller.
 */
#include "platform/interface/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "platform/interface/PlatformLog.h"

namespace Platform {
namespace {

// TTF_Init counts its calls; the library stays open for the process because
// fonts live in process-wide caches until exit.
bool EnsureTtf() {
    // Initialised on the first call only, so a failed start is remembered and not tried again.
    static const bool ready = TTF_Init() == 0;
    return ready;
}

// The name functions may return null, from which a std::string cannot be built.
std::string OrEmpty(const char* text) {
    return text ? std::string(text) : std::string();
}

constexpr int kProbeSize = 12;

}  // namespace

Font::Font(std::string path, long faceIndex, std::string family, std::string style)
    : _path(std::move(path)), _faceIndex(faceIndex), _family(std::move(family)), _style(std::move(style)) {}

Font::~Font() {
    for (auto& [key, face] : _faces) TTF_CloseFont(face);
}

// An empty family or style matches any face, so leaving both empty picks the first face that
// opens. The error pointer may be null.
std::shared_ptr<Font> Font::Load(const std::string& path, std::string_view family, std::string_view style,
                                 std::string* error) {
    auto fail = [&](const std::string& text) -> std::shared_ptr<Font> {
        if (error) *error = text;
        return nullptr;
    };
    if (!EnsureTtf()) return fail(std::string("cannot start the font library: ") + TTF_GetError());
    // Face 0 is opened only to learn how many faces the file holds.
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), kProbeSize, 0);
    if (!first) return fail("cannot open font \"" + path + "\": " + TTF_GetError());
    const long faces = std::max(1L, TTF_FontFaces(first));
    TTF_CloseFont(first);
    for (long index = 0; index < faces; ++index) {
        TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), kProbeSize, index);
        // One face that fails to open does not stop the search through the others.
        if (!probe) continue;
        std::string faceFamily = OrEmpty(TTF_FontFaceFamilyName(probe));
        std::string faceStyle = OrEmpty(TTF_FontFaceStyleName(probe));
        const bool match = (family.empty() || faceFamily == family) && (style.empty() || faceStyle == style);
        if (!match) {
            TTF_CloseFont(probe);
            continue;
        }
        std::shared_ptr<Font> font(new Font(path, index, std::move(faceFamily), std::move(faceStyle)));
        // The probe is handed to the font, not closed: it becomes the cached face for size 12 and
        // style value 0.
        font->_faces.emplace(std::make_pair(kProbeSize, 0), probe);
        return font;
    }
    return fail("font \"" + path + "\" has no face \"" + std::string(family) + "\" \"" + std::string(style) +
                "\"");
}

std::shared_ptr<Font> Font::ForLanguage(TextLanguage language) {
    struct Slot {
        bool Tried = false;
        std::shared_ptr<Font> Loaded;
    };
    static std::array<Slot, 2> s_Fonts;
    // Languages other than Korean share the second slot.
    const bool korean = language == TextLanguage::Korean;
    Slot& slot = s_Fonts[korean ? 0 : 1];
    if (!slot.Tried) {
        // Set before loading, so a failure is remembered too: later calls return null without
        // another attempt or warning.
        slot.Tried = true;
        std::string error;
        slot.Loaded =
            korean ? Load(KoreanFontPath, {}, {}, &error) : Load(CjkFontPath, CjkFamily, CjkStyle, &error);
        if (!slot.Loaded) Log(LogSeverity::Warning, "font missing: " + error);
    }
    return slot.Loaded;
}

TTF_Font* Font::Face(int size, FontStyle style) {
    // Clamped before the key is made, so sizes 600 and 900 share the entry for 512.
    size = std::clamp(size, 1, 512);
    const auto key = std::make_pair(size, static_cast<int>(style));
    auto found = _faces.find(key);
    if (found != _faces.end()) return found->second;
    TTF_Font* face = TTF_OpenFontIndex(_path.c_str(), size, _faceIndex);
    if (face) {
        int flags = TTF_STYLE_NORMAL;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, flags);
    } else {
        Log(LogSeverity::Warning,
            "cannot open font \"" + _path + "\" at size " + std::to_string(size) + ": " + TTF_GetError());
    }
    // A failure is kept as null so that it is reported once.
    _faces.emplace(key, face);
    return face;
}

bool Font::HasGlyph(char32_t codePoint) {
    TTF_Font* face = Face(kProbeSize);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

}  // namespace Platform
