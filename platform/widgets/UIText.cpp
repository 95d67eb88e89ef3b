/*
 * Holds a text and its style, builds a layout from them on demand and submits it as a text draw
 * command. Setters whose input affects the layout call Invalidate, and the work waits until
 * Layout() finds the layout stale and rebuilds it through the shared TextCache. Text without a
 * font of its own uses the current language font, so a language change can also make the layout
 * stale. The preferred size queries go to the cache separately and leave the stored layout alone.
 */
#include "platform/interface/UIText.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/LanguageFonts.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/TextCache.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {

void UIText::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    Invalidate();
}

void UIText::SetFont(std::shared_ptr<Font> font) {
    if (font == _font) return;
    _font = std::move(font);
    Invalidate();
}

std::shared_ptr<Font> UIText::EffectiveFont() const {
    // The language font is looked up on each call rather than stored in _font, so the text follows
    // later language changes.
    return _font ? _font : LanguageFonts::Current();
}

void UIText::SetFontSize(int size) {
    // Clamped before the comparison, so asking for 600 twice becomes 512 both times and the second
    // call does nothing.
    size = std::clamp(size, 1, 512);
    if (size == _fontSize) return;
    _fontSize = size;
    Invalidate();
}

void UIText::SetFontStyle(Platform::FontStyle style) {
    if (style == _fontStyle) return;
    _fontStyle = style;
    Invalidate();
}

void UIText::SetLineSpacing(float spacing) {
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    Invalidate();
}

void UIText::SetSupportRichText(bool value) {
    if (value == _richText) return;
    _richText = value;
    Invalidate();
}

void UIText::SetAlignment(TextAnchor alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    // Alignment is not part of the TextSettings; it travels with the draw command, so the lines
    // can be kept and only the vertices are marked dirty.
    SetVerticesDirty();
}

void UIText::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == _horizontalOverflow) return;
    _horizontalOverflow = mode;
    Invalidate();
}

void UIText::SetResizeTextForBestFit(bool value) {
    if (value == _bestFit) return;
    _bestFit = value;
    Invalidate();
}

void UIText::SetResizeTextMinSize(int size) {
    if (size == _minSize) return;
    _minSize = size;
    // The limits matter to the layout only under best fit. Switching best fit on later invalidates
    // by itself and picks up whatever was stored here.
    if (_bestFit) Invalidate();
}

void UIText::SetResizeTextMaxSize(int size) {
    if (size == _maxSize) return;
    _maxSize = size;
    if (_bestFit) Invalidate();
}

TextSettings UIText::BaseSettings(const std::shared_ptr<Font>& font) const {
    TextSettings settings;
    settings.TextFont = font;
    settings.Size = _fontSize;
    settings.Style = _fontStyle;
    settings.LineSpacing = _lineSpacing;
    settings.RichText = _richText;
    settings.Wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    // A rectangle can have a negative width, which is raised to 0. Without wrapping the width is
    // fixed at 0, so the settings do not vary with the box.
    settings.WrapWidth = settings.Wrap ? std::max(0.0f, GetRect().Width) : 0.0f;
    return settings;
}

bool UIText::LayoutIsStale() const {
    if (_layoutDirty) return true;
    // The generation matters only while the language font is in use; a font set on the text itself
    // outlives a language change.
    if (!_font && _layoutGeneration != LanguageFonts::Generation()) return true;
    if (_horizontalOverflow == HorizontalWrapMode::Wrap || _bestFit) {
        const Rect rect = GetRect();
        // Wrapping depends on width alone, while best fit needs both dimensions. A wrapped text
        // going from 300 by 50 to 300 by 80 stays current, but with best fit it is stale.
        if (_bestFit ? !(rect.Size() == _layoutBox) : rect.Width != _layoutBox.X) return true;
    }
    return false;
}

// Returns a reference to the stored pointer, so a later call that rebuilds changes what the caller
// sees. The result is null when no font is available.
const std::shared_ptr<const TextLayout>& UIText::Layout() {
    if (!LayoutIsStale()) return _layout;
    const std::shared_ptr<Font> font = EffectiveFont();
    const Rect rect = GetRect();
    const bool boxMatters = _horizontalOverflow == HorizontalWrapMode::Wrap || _bestFit;
    // Has to be worked out before _layoutBox is overwritten below, or the size comparison would
    // match every time.
    const bool sameInputs =
        !_layoutDirty && font.get() == _layoutFont && (!boxMatters || rect.Size() == _layoutBox);
    // Recorded even when the layout is kept; otherwise the old generation would make each later
    // call look stale again.
    _layoutGeneration = LanguageFonts::Generation();
    _layoutBox = rect.Size();
    // A language change that leaves the font as it was needs no new layout.
    if (sameInputs) return _layout;
    _layoutDirty = false;
    _layoutFont = font.get();
    ++_layoutBuilds;
    SetVerticesDirty();
    // The dirty flag is already cleared, so a text without a font does not retry on each call. A
    // new language generation or a call to Invalidate leads back here.
    if (!font) {
        _layout.reset();
        _laidOutSize = _fontSize;
        return _layout;
    }
    TextSettings settings = BaseSettings(font);
    if (_bestFit) {
        settings.Size =
            TextLayout::BestFitSize(settings, _text, {rect.Width, rect.Height}, _minSize, _maxSize);
    }
    _laidOutSize = settings.Size;
    _layout = TextCache::Shared().Get(settings, _text);
    return _layout;
}

// Measures the text unwrapped at the set font size, not the best fit size, so the answer does not
// depend on the current box.
float UIText::PreferredWidth() {
    const std::shared_ptr<Font> font = EffectiveFont();
    if (!font) return 0;
    TextSettings settings = BaseSettings(font);
    settings.Wrap = false;
    settings.WrapWidth = 0;
    return TextCache::Shared().Get(settings, _text)->PreferredSize().X;
}

// Keeps the wrapping settings, so with wrapping on the height belongs to the current width of the
// rectangle, and a change of width can change the answer.
float UIText::PreferredHeight() {
    const std::shared_ptr<Font> font = EffectiveFont();
    if (!font) return 0;
    return TextCache::Shared().Get(BaseSettings(font), _text)->PreferredSize().Y;
}

Rect UIText::MeshRect() const {
    const Rect rect = GetRect();
    // Reads the layout as last built and does not refresh it, so Layout() has to run first for a
    // current result.
    if (!_layout || _layout->Lines().empty()) return rect;
    // Where the render pass puts the block: the gradient spans the text, not its box.
    const Vector2 block = _layout->PreferredSize();
    // Relies on the anchors being numbered row by row from UpperLeft at 0: MiddleRight is then 5,
    // giving column 2 and row 1.
    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    // Y grows upwards. In a box 100 high with a block 40 high, the top edge lies at 100, 70 or 40
    // for upper, middle and lower, and the bottom edge at 60, 30 or 0.
    const float top = row == 0 ? rect.Height : row == 1 ? (rect.Height + block.Y) * 0.5f : block.Y;
    // Starts inside out so that the lines set both edges. Centred lines of 100 and 60 in a width
    // of 200 begin at 50 and 70, so the block runs from 50 to 150.
    float left = rect.Width, right = 0;
    for (const TextLayout::Line& line : _layout->Lines()) {
        const float x = column == 0   ? 0.0f
                        : column == 1 ? (rect.Width - line.Width) * 0.5f
                                      : rect.Width - line.Width;
        left = std::min(left, x);
        right = std::max(right, x + line.Width);
    }
    if (right < left) right = left;
    return {rect.X + left, rect.Y + top - block.Y, right - left, block.Y};
}

void UIText::AddDrawCommands(const UIDrawContext& context) {
    // Comes before the placing and colouring, so that anything measuring the text there finds the
    // layout that will be drawn.
    const std::shared_ptr<const TextLayout>& layout = Layout();
    if (!layout || layout->Lines().empty() || _text.empty()) return;
    DrawCommand command;
    command.Kind = DrawKind::Text;
    PlaceCommand(command, context);
    ApplyColors(command, context);
    command.Text = layout;
    command.Alignment = _alignment;
    Submit(std::move(command), context);
}

bool UIText::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "fontSize") {
        // Rounds to the nearest whole size, halves away from zero. Animation steps that round to
        // the same size return early in SetFontSize and cost no new layout.
        SetFontSize(static_cast<int>(std::lround(value)));
        return true;
    }
    return UIGraphic::SetAnimatedFloat(property, value);
}

void UIText::LoadProperties(const TemplateProperties& properties) {
    UIGraphic::LoadProperties(properties);
    SetText(properties.GetString("text", _text));
    // LoadFont gives null for a missing key, which would drop the present font, hence the test. A
    // key that is there but fails to load does clear it, and the language font takes over.
    if (properties.Has("font")) SetFont(WidgetProperties::LoadFont(properties, "font"));
    SetFontSize(properties.GetInt("fontSize", _fontSize));
    SetFontStyle(WidgetProperties::GetEnum(properties, "fontStyle",
                                           {{"Normal", FontStyle::Normal},
                                            {"Bold", FontStyle::Bold},
                                            {"Italic", FontStyle::Italic},
                                            {"BoldAndItalic", FontStyle::BoldAndItalic}},
                                           _fontStyle));
    SetLineSpacing(properties.GetFloat("lineSpacing", _lineSpacing));
    SetSupportRichText(properties.GetBool("richText", _richText));
    SetAlignment(WidgetProperties::GetEnum(properties, "alignment",
                                           {{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}},
                                           _alignment));
    _alignByGeometry = properties.GetBool("alignByGeometry", _alignByGeometry);
    SetHorizontalOverflow(WidgetProperties::GetEnum(
        properties, "horizontalOverflow",
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}},
        _horizontalOverflow));
    _verticalOverflow = WidgetProperties::GetEnum(
        properties, "verticalOverflow",
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}},
        _verticalOverflow);
    SetResizeTextForBestFit(properties.GetBool("bestFit", _bestFit));
    SetResizeTextMinSize(properties.GetInt("minSize", _minSize));
    SetResizeTextMaxSize(properties.GetInt("maxSize", _maxSize));
}

}  // namespace Platform
