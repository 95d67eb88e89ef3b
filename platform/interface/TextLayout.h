#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interface/Color.h"
#include "platform/interface/Font.h"
#include "platform/interface/Rect.h"
#include "platform/interface/Texture.h"

namespace Platform {

// Where a text block sits in its rectangle, in the order the widgets number them.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Everything that decides the lines of a text, apart from the text itself.
struct TextSettings {
    std::shared_ptr<Font> TextFont;
    int Size = 14;
    FontStyle Style = FontStyle::Normal;
    float LineSpacing = 1;  // multiple of the font's line height between baselines
    bool RichText = true;   // false: markup is shown as typed
    bool Wrap = false;      // break lines at WrapWidth
    float WrapWidth = 0;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// A text broken into lines of coloured runs, measured in design units. Lines
// break at '\n' and, when wrapping, at spaces between words and between any two
// characters of Chinese or Japanese script (never before closing punctuation or
// after an opening bracket); a word longer than the width is broken between
// characters. The spaces at a wrap are dropped. Runs are drawn from textures
// rendered in white on first use and tinted when drawn, so one layout serves
// every colour.
class TextLayout {
public:
    struct Run {
        std::string Utf8;
        float X = 0;      // from the start of its line
        float Width = 0;  // advance width
        bool HasColor = false;
        Color RunColor;
    };
    struct Line {
        float Width = 0;
        uint32_t FirstRun = 0;
        uint32_t RunCount = 0;
    };

    // Null font or a font that cannot be opened at the size: an empty layout.
    static std::shared_ptr<TextLayout> Build(const TextSettings& settings, std::string_view text);
    // The largest size in [minSize, maxSize] whose layout fits the box (minSize if none does).
    static int BestFitSize(TextSettings settings, std::string_view text, Vector2 box, int minSize,
                           int maxSize);

    const TextSettings& Settings() const { return _settings; }
    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Run>& Runs() const { return _runs; }
    // Widest line by the line count's height: the size a label fits itself to.
    // An empty text is one empty line: width 0, one line's height.
    Vector2 PreferredSize() const { return _preferred; }
    // Distance between the tops of two lines, and the height of one line.
    float LineAdvance() const { return _lineAdvance; }
    float LineHeight() const { return _lineHeight; }

    // Renders every run to its texture; later calls do nothing.
    void Rasterize() const;
    bool IsRasterized() const { return _rasterized; }
    // The run's texture after Rasterize(); null for a run that has no pixels.
    const std::shared_ptr<Texture>& RunTexture(size_t run) const { return _textures[run]; }

    // How many runs every layout of the process has rendered so far (for tests of the caches).
    static uint64_t RenderedRunCount();

private:
    TextSettings _settings;
    std::vector<Line> _lines;
    std::vector<Run> _runs;
    Vector2 _preferred;
    float _lineAdvance = 0;
    float _lineHeight = 0;
    mutable bool _rasterized = false;
    mutable std::vector<std::shared_ptr<Texture>> _textures;
};

}  // namespace Platform
