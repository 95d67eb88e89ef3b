#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Platform {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The languages the game offers; each picks one of the two fonts.
enum class TextLanguage { English = 0, Korean = 1, Japanese = 2, TraditionalChinese = 3 };

// One face of a font file, opened at each pixel size and style the first time
// that size is asked for. Sizes are in design units (pixels at scale 1).
class Font {
public:
    // The Korean font and the collection whose "Noto Sans CJK KR" "Black" face serves every other language.
    static constexpr const char* KoreanFontPath = "/usr/share/fonts/truetype/nanum/NanumGothicExtraBold.ttf";
    static constexpr const char* CjkFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Black.ttc";
    static constexpr const char* CjkFamily = "Noto Sans CJK KR";
    static constexpr const char* CjkStyle = "Black";

    // Opens a font file. In a collection the face is chosen by its family and
    // style names (empty: the first face); a file without that face gives null.
    static std::shared_ptr<Font> Load(const std::string& path, std::string_view family = {},
                                      std::string_view style = {}, std::string* error = nullptr);
    // The process's font for a language, opened once: the Korean font for
    // Korean, the CJK Black face for the others. Null with one warning when missing.
    static std::shared_ptr<Font> ForLanguage(TextLanguage language);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    long FaceIndex() const { return _faceIndex; }
    const std::string& FamilyName() const { return _family; }
    const std::string& StyleName() const { return _style; }

    // The face at a size (clamped to 1..512) and style; null if the file cannot be opened again.
    TTF_Font* Face(int size, FontStyle style = FontStyle::Normal);
    // Whether the face has a glyph for the code point.
    bool HasGlyph(char32_t codePoint);

private:
    Font(std::string path, long faceIndex, std::string family, std::string style);

    std::string _path;
    long _faceIndex;
    std::string _family;
    std::string _style;
    std::map<std::pair<int, int>, TTF_Font*> _faces;
};

}  // namespace Platform
