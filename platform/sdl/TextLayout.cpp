/*
 * Turns a string into measured lines of coloured runs, and into glyph textures on request. Build
 * decodes the text to code points with a parallel list of colour indices, cuts it into paragraphs
 * at newlines, wraps each by measured width and splits the lines into runs of one colour.
 * BestFitSize repeats Build at different sizes to fill a box. Rasterize is a separate later step,
 * so measuring alone renders no glyphs.
 */
#include "platform/interface/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "platform/interface/TextMarkup.h"

namespace Platform {
namespace {

uint64_t s_RenderedRuns = 0;

// Decodes UTF-8, replacing every malformed or truncated sequence by U+FFFD one
// byte at a time and dropping NUL and '\r', so that the font library is only
// ever given well-formed text that we have counted the same way it will.
void DecodeUtf8(std::string_view text, uint16_t colorIndex, std::vector<char32_t>& out,
                std::vector<uint16_t>& colors) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        char32_t cp = 0xFFFD;
        size_t length = 1;
        size_t need = 0;
        char32_t min = 0;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            need = 1, cp = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2, cp = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3, cp = b & 0x07, min = 0x10000;
        }
        if (need > 0) {
            // The last continuation byte must lie inside the text, or s[i + k] would read past its
            // end.
            bool ok = i + need < n;
            for (size_t k = 1; ok && k <= need; ++k) {
                if ((s[i + k] & 0xC0) != 0x80)
                    ok = false;
                else
                    cp = (cp << 6) | (s[i + k] & 0x3F);
            }
            // min rejects overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates and
            // values above 0x10FFFF are refused as well.
            if (ok && cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                length = need + 1;
            } else {
                // length is still 1 here, so the bytes after a bad lead byte are examined again. A
                // text ending in the cut sequence E4 B8 gives two U+FFFD.
                cp = 0xFFFD;
            }
        }
        i += length;
        if (cp == 0 || cp == U'\r') continue;
        // Both vectors grow together: colors[i] belongs to out[i], and Build relies on that when
        // it cuts runs.
        out.push_back(cp);
        colors.push_back(colorIndex);
    }
}

// Expects a code point up to 0x10FFFF, which the decoder guarantees. Example: U+4E2D takes the
// three-byte branch and becomes E4 B8 AD.
void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// Chinese and Japanese scripts, written without spaces: a line may break
// between any two of their characters. Hangul is written with spaces and
// breaks at them like Latin text.
bool IsBreakAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF) || (cp >= 0x3000 && cp <= 0x30FF) ||
           (cp >= 0x3100 && cp <= 0x312F) || (cp >= 0x31F0 && cp <= 0x31FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Closing punctuation, small kana and similar marks that must stay with the character before them,
// so no line may start with one.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！ー）］｝〕〉》」』】〙〗〟’”ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ)]},."
    U"!?;:%";
// Opening brackets and quotes that must stay with the character after them.
constexpr std::u32string_view kNoLineEnd = U"（［｛〔〈《「『【〘〖〝‘“([{";

bool CanBreakBetween(char32_t before, char32_t after) {
    // Breaks at spaces are found by WrapParagraph itself, which also drops the spaces; accepting
    // them here would keep the spaces in the line.
    if (IsSpace(before) || IsSpace(after)) return false;
    // One such character on either side is enough, so a line may also break between a Latin word
    // and a Chinese one.
    if (!IsBreakAnywhere(before) && !IsBreakAnywhere(after)) return false;
    return kNoLineStart.find(after) == std::u32string_view::npos &&
           kNoLineEnd.find(before) == std::u32string_view::npos;
}

// Measures ranges of the decoded text with the font library's own advance and kerning.
class Measurer {
public:
    // Keeps a reference to the text, which must outlive the measurer.
    Measurer(TTF_Font* face, const std::vector<char32_t>& text) : _face(face), _text(text) {}

    std::string Encode(size_t begin, size_t end) const {
        std::string out;
        out.reserve((end - begin) * 3);
        for (size_t i = begin; i < end; ++i) AppendUtf8(_text[i], out);
        return out;
    }
    // Measures the range as one string, because kerning makes the sum of single characters wrong.
    // Empty ranges and library failures count as 0. The scratch string is kept between calls to
    // save allocations, as wrapping measures many ranges.
    float Width(size_t begin, size_t end) {
        if (end <= begin) return 0;
        _scratch.clear();
        for (size_t i = begin; i < end; ++i) AppendUtf8(_text[i], _scratch);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(_face, _scratch.c_str(), &w, &h) != 0) return 0;
        return static_cast<float>(w);
    }

private:
    TTF_Font* _face;
    const std::vector<char32_t>& _text;
    std::string _scratch;
};

// A place where a line may end. For "ab  cd" the break has End 2 and Next 4, so both spaces
// vanish; between two Chinese characters End and Next are equal.
struct Candidate {
    size_t End;   // the line ends here (spaces before a break excluded)
    size_t Next;  // the next line starts here
};

struct LineRange {
    size_t Begin;
    size_t End;
};

// Greedy wrapping: collects the possible breaks of one paragraph, then fills each line up to the
// last break that fits. It adds at least one line, even for an empty paragraph, so blank lines
// keep their height.
void WrapParagraph(const std::vector<char32_t>& text, size_t begin, size_t end, float width,
                   Measurer& measure, std::vector<LineRange>& lines) {
    std::vector<Candidate> candidates;
    // Starting at the second character means leading spaces offer no break and stay on the first
    // line.
    for (size_t k = begin + 1; k < end; ++k) {
        if (IsSpace(text[k]) && !IsSpace(text[k - 1])) {
            size_t after = k;
            while (after < end && IsSpace(text[after])) ++after;
            if (after < end) candidates.push_back({k, after});
            // The loop's increment then lands on the first character after the spaces.
            k = after - 1;
        } else if (CanBreakBetween(text[k - 1], text[k])) {
            candidates.push_back({k, k});
        }
    }
    size_t trimmed = end;
    while (trimmed > begin && IsSpace(text[trimmed - 1])) --trimmed;
    // The paragraph's end is the last candidate, so the list is not empty and back() is valid.
    // Trailing spaces are left out of its End.
    candidates.push_back({trimmed, end});

    size_t start = begin;
    size_t first = 0;  // first candidate that may still end a line
    while (true) {
        while (first < candidates.size() && candidates[first].End <= start && first + 1 < candidates.size())
            ++first;
        const Candidate& last = candidates.back();
        if (last.End <= start) {  // nothing but spaces is left
            lines.push_back({start, start});
            return;
        }
        size_t best = candidates.size();
        for (size_t c = first; c < candidates.size(); ++c) {
            if (candidates[c].End <= start) continue;
            // Stops at the first break that is too wide, taking later ones to be wider still.
            if (measure.Width(start, candidates[c].End) > width) break;
            best = c;
        }
        if (best == candidates.size()) {
            // The first word alone is too wide: break it between characters, keeping at least one.
            const Candidate& word = candidates[first];
            // With room for three characters, "abcdefgh" becomes "abc", "def" and "gh": the first
            // two are cut here, and the rest fits on the next pass.
            size_t fit = start + 1;
            while (fit < word.End && measure.Width(start, fit + 1) <= width) ++fit;
            if (fit < word.End) {
                lines.push_back({start, fit});
                start = fit;
                continue;
            }
            // Reached when a single character is wider than the line. It gets a line of its own,
            // so the loop still advances.
            best = first;
        }
        lines.push_back({start, candidates[best].End});
        if (best + 1 == candidates.size()) return;
        start = candidates[best].Next;
        first = best + 1;
    }
}

}  // namespace

std::shared_ptr<TextLayout> TextLayout::Build(const TextSettings& settings, std::string_view text) {
    auto layout = std::make_shared<TextLayout>();
    layout->_settings = settings;
    if (!layout->_settings.Wrap) layout->_settings.WrapWidth = 0;
    TTF_Font* face = settings.TextFont ? settings.TextFont->Face(settings.Size, settings.Style) : nullptr;
    // Without a font the layout has no lines and no runs.
    if (!face) return layout;

    layout->_lineHeight = static_cast<float>(TTF_FontHeight(face));
    layout->_lineAdvance = static_cast<float>(TTF_FontLineSkip(face)) * std::max(0.0f, settings.LineSpacing);

    std::vector<char32_t> codePoints;
    std::vector<uint16_t> colorOf;
    std::vector<TextSpan> spans;
    if (settings.RichText) {
        spans = ParseColorMarkup(text);
    } else {
        spans.push_back({std::string(text), false, {}});
    }
    // Colour indices are 16 bits wide, so spans past the first 65535 are dropped along with their
    // text.
    spans.resize(std::min<size_t>(spans.size(), 0xFFFF));
    for (size_t i = 0; i < spans.size(); ++i)
        DecodeUtf8(spans[i].Text, static_cast<uint16_t>(i), codePoints, colorOf);

    Measurer measure(face, codePoints);
    std::vector<LineRange> ranges;
    size_t paragraph = 0;
    // i runs one past the last character so that the end of the text closes a paragraph too. "a"
    // plus a newline gives two lines, and empty text gives one.
    for (size_t i = 0; i <= codePoints.size(); ++i) {
        if (i < codePoints.size() && codePoints[i] != U'\n') continue;
        if (settings.Wrap) {
            WrapParagraph(codePoints, paragraph, i, settings.WrapWidth, measure, ranges);
        } else {
            ranges.push_back({paragraph, i});
        }
        paragraph = i + 1;
    }

    float widest = 0;
    for (const LineRange& range : ranges) {
        Line line;
        line.FirstRun = static_cast<uint32_t>(layout->_runs.size());
        line.Width = measure.Width(range.Begin, range.End);
        for (size_t runBegin = range.Begin; runBegin < range.End;) {
            size_t runEnd = runBegin + 1;
            while (runEnd < range.End && colorOf[runEnd] == colorOf[runBegin]) ++runEnd;
            const TextSpan& span = spans[colorOf[runBegin]];
            Run run;
            run.Utf8 = measure.Encode(runBegin, runEnd);
            // Measured from the start of the line rather than by adding up run widths, so kerning
            // across earlier colour changes is counted.
            run.X = measure.Width(range.Begin, runBegin);
            run.Width = measure.Width(runBegin, runEnd);
            run.HasColor = span.HasColor;
            run.RunColor = span.SpanColor;
            layout->_runs.push_back(std::move(run));
            runBegin = runEnd;
        }
        line.RunCount = static_cast<uint32_t>(layout->_runs.size()) - line.FirstRun;
        widest = std::max(widest, line.Width);
        layout->_lines.push_back(line);
    }
    const float lines = static_cast<float>(layout->_lines.size());
    // The last line takes its full height, the others one advance each: three lines with advance
    // 20 and height 24 need 2 * 20 + 24 = 64.
    layout->_preferred = {widest, (lines - 1) * layout->_lineAdvance + layout->_lineHeight};
    return layout;
}

// Binary search for the largest size that fits, which relies on text not shrinking as the size
// grows. For 10 to 20 with 13 as the largest fit it tries 15, 12, 13 and 14, and returns 13. If
// nothing fits, the result is the smaller bound.
int TextLayout::BestFitSize(TextSettings settings, std::string_view text, Vector2 box, int minSize,
                            int maxSize) {
    if (maxSize < minSize) std::swap(minSize, maxSize);
    int low = minSize, high = maxSize, best = minSize;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        settings.Size = mid;
        const Vector2 size = Build(settings, text)->PreferredSize();
        if (size.X <= box.X && size.Y <= box.Y) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

void TextLayout::Rasterize() const {
    if (_rasterized) return;
    // Set before the work, so a missing font or a failed run is not tried again on later calls.
    _rasterized = true;
    // _textures[i] belongs to _runs[i]; empty or failed runs keep a null entry.
    _textures.assign(_runs.size(), nullptr);
    TTF_Font* face = _settings.TextFont ? _settings.TextFont->Face(_settings.Size, _settings.Style) : nullptr;
    if (!face) return;
    for (size_t i = 0; i < _runs.size(); ++i) {
        const Run& run = _runs[i];
        if (run.Utf8.empty()) continue;
        // White glyphs: the colour comes from the vertices when the run is drawn.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(face, run.Utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        _textures[i] = Texture::AdoptSurface(surface, run.Utf8);
        ++s_RenderedRuns;
    }
}

uint64_t TextLayout::RenderedRunCount() {
    return s_RenderedRuns;
}

}  // namespace Platform
