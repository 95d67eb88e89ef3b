#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/interface/Font.h"
#include "platform/interface/TextLayout.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/UILayout.h"

namespace Platform {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A text label: a text in a font, size and colour, placed in its rectangle by
// Alignment. With HorizontalOverflow Wrap lines break at the rectangle's width;
// with Overflow only at line breaks. With SupportRichText the colour markup
// <color=...> colours parts of it. With ResizeTextForBestFit the size is the
// largest from ResizeTextMinSize to ResizeTextMaxSize whose layout fits the
// rectangle.
//
// A label without a font of its own is drawn in the current language's font
// (LanguageFonts) and follows language changes.
//
// The layout is kept between frames and rebuilt only when something it
// depends on changed: the text, the font, the size, style, spacing or markup
// flag, and the rectangle's size where wrapping or best fit uses it. Setters
// write only on change, so setting the same text every frame costs a compare.
// Layouts are shared through the process's text cache, so labels showing the
// same text lay it out once.
//
// VerticalOverflow Truncate is kept for templates but draws like Overflow:
// nothing is cut. AlignByGeometry is kept and has no effect.
class UIText : public UIGraphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    // The label's own font; null (the default) follows the language.
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    // The font it is drawn with now.
    std::shared_ptr<Font> EffectiveFont() const;

    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    Platform::FontStyle FontStyle() const { return _fontStyle; }
    void SetFontStyle(Platform::FontStyle style);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool AlignByGeometry() const { return _alignByGeometry; }
    void SetAlignByGeometry(bool value) { _alignByGeometry = value; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int size);

    // The layout as it would be drawn now (rebuilt first when needed); may be
    // null when there is no font.
    const std::shared_ptr<const TextLayout>& Layout();
    // The size it was laid out at (the best fit's when that is on).
    int LaidOutSize() const { return _laidOutSize; }
    // How many times this label laid its text out (for tests of the change tests).
    uint64_t LayoutBuildCount() const { return _layoutBuilds; }

    // The width of the text on one line per line break, at the font size; and
    // the height of the text wrapped at the rectangle's width when wrapping is on.
    float PreferredWidth() override;
    float PreferredHeight() override;

    void AddDrawCommands(const UIDrawContext& context) override;
    // UIGraphic's properties and "fontSize".
    bool SetAnimatedFloat(std::string_view property, float value) override;

protected:
    // UIGraphic's, and "text", "font" (a resource path; absent: the language's),
    // "fontSize" (int), "fontStyle" ("Normal", "Bold", "Italic", "BoldAndItalic"),
    // "lineSpacing", "richText" (bool), "alignment" ("UpperLeft" ... "LowerRight"),
    // "alignByGeometry", "horizontalOverflow" ("Wrap", "Overflow"),
    // "verticalOverflow" ("Truncate", "Overflow"), "bestFit" (bool), "minSize", "maxSize".
    void LoadProperties(const TemplateProperties& properties) override;
    Rect MeshRect() const override;

private:
    void Invalidate() { _layoutDirty = true; }
    // Whether the kept layout no longer matches the label.
    bool LayoutIsStale() const;
    TextSettings BaseSettings(const std::shared_ptr<Font>& font) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    Platform::FontStyle _fontStyle = Platform::FontStyle::Normal;
    float _lineSpacing = 1;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _alignByGeometry = false;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;

    std::shared_ptr<const TextLayout> _layout;
    bool _layoutDirty = true;
    // What the kept layout was made for.
    const Font* _layoutFont = nullptr;
    uint64_t _layoutGeneration = 0;
    Vector2 _layoutBox;
    int _laidOutSize = 0;
    uint64_t _layoutBuilds = 0;
};

}  // namespace Platform
