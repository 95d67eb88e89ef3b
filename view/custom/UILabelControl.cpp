/*
 * Puts text on a UIText widget and keeps the font, the auto-sized rectangle and repeated writes in
 * step with it. The text setters end in Write, which stores the string and then refits the
 * control. SetText and SetPercentText write on every call, while the efficient setters and
 * SetDamageText first compare with the widget's text or with the number kept in efficientlyModeInt
 * and efficientlyModeLong. Modes share those two fields, so a label settles on one mode at its
 * first text call and later clashes are logged.
 */
#include "view/interface/UILabelControl.h"

#include <string>
#include <vector>

#include "base/interface/Dev.h"
#include "base/interface/EnumNames.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/Format.h"
#include "platform/interface/FontResource.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UILayout.h"
#include "resources/generated/ViewGroup_Puzzle.h"
#include "view/interface/ChangeTest.h"
#include "view/interface/TableProperty.h"

namespace Kiro::View::Contol {

// NotDefine is zero and marks a label whose mode is still open, while None sits below it at -1.
// CheckAndSetEfficientlyMode adopts a mode only from NotDefine, so None counts there as a mode
// already chosen.
#define KIRO_SET_EFFICIENTLY_MODE(X) \
    X(None, -1)                      \
    X(NotDefine, 0) X(NoUse, 1) X(Int, 2) X(Long, 3) X(Text, 4) X(Power, 5) X(Power64, 6) X(DamageText, 7)
KIRO_DEFINE_ENUM_NAME(UILabelControl::SetEfficientlyMode, KIRO_SET_EFFICIENTLY_MODE)
#undef KIRO_SET_EFFICIENTLY_MODE

namespace {

using Mode = UILabelControl::SetEfficientlyMode;
using ChangeTest::ReadOr;
using ChangeTest::WriteIfDifferent;
using Platform::UIText;

// Groups thousands and drops decimals, so 1234567 becomes 1,234,567 where the separator is a
// comma.
std::string Grouped(int64_t value) {
    return FormatComposite("{0:n0}", {value});
}

// isNumeric only chooses between grouped and plain digits. The int32_t callers widen to int64_t
// here, which loses nothing.
std::string Number(bool isNumeric, int64_t value) {
    return isNumeric ? Grouped(value) : std::to_string(value);
}

// Turns each two-character sequence of a backslash and the letter n into one real line break. The
// extra increment skips the n, and the bounds test keeps a lone backslash at the end of the text
// as it is. The result is never longer than the input, so one reserve is enough.
std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Gives null when the row yields no resource or one that is not a FontResource, and callers must
// allow for that.
std::shared_ptr<Platform::Font> CatalogueFont(K::R::ViewGroup_Puzzle::Fonts::E row) {
    auto font =
        std::dynamic_pointer_cast<Platform::FontResource>(ViewGroup_Puzzle__Fonts_Extention::GetFont(row));
    return font ? font->Value : nullptr;
}

// Counts the decimal digits of a positive value, so 1234567 gives 7. Zero and negative values
// never enter the loop and give 0, which SetDamageText treats as too small to shorten.
int DecimalDigits(int64_t value) {
    int digits = 0;
    for (; value > 0; value /= 10) ++digits;
    return digits;
}

}  // namespace

// The font is set before the fit because the preferred size depends on the font in use.
void UILabelControl::Init_Inner() {
    EnsureValidFont();
    FitSize();
}

// Both fonts are looked up on first use and kept, whichever one is asked for. A lookup that gave
// null is tried again on the next call. KR gets NanumGothicExtraBold and every other localization
// gets NotoSansKRBlack.
std::shared_ptr<Platform::Font> UILabelControl::GetFont(K::KiroSystem::Localization localization) {
    using Row = K::R::ViewGroup_Puzzle::Fonts::E;
    if (!NanumGothicExtraBold) NanumGothicExtraBold = CatalogueFont(Row::NanumGothicExtraBold);
    if (!NotoSansKRBlack) NotoSansKRBlack = CatalogueFont(Row::NotoSansKRBlack);
    return localization == K::KiroSystem::Localization::KR ? NanumGothicExtraBold : NotoSansKRBlack;
}

// Picks the font for the localization in focus. If none could be loaded, the widget keeps the font
// it has.
void UILabelControl::EnsureValidFont() {
    std::shared_ptr<Platform::Font> font = GetFont(KiroSystem::EnumSystem::FocusLocalization);
    if (font) WriteIfDifferent(Text(), &UIText::GetFont, &UIText::SetFont, font);
}

// Resizes the control along one axis to its preferred size and returns true only if the size
// changed. Any setting other than Witdh or Height leaves the rectangle alone and returns false.
bool UILabelControl::FitSize() {
    using AutoSize = K::View::UILabelAutoSize::E;
    if (UILabelAutoSize != AutoSize::Witdh && UILabelAutoSize != AutoSize::Height) return false;
    const bool vertical = UILabelAutoSize == AutoSize::Height;
    const float preferred = Platform::UILayout::GetPreferredSize(
        Owner(), vertical ? Platform::Axis::Vertical : Platform::Axis::Horizontal);
    Platform::Vector2 size = Transform().SizeDelta();
    // A reference into the local copy, so only the chosen axis changes and the other one is
    // written back as it was read.
    float& along = vertical ? size.Y : size.X;
    // An unchanged size returns before SetSizeDelta, which spares the transform a needless write.
    if (along == preferred) return false;
    along = preferred;
    Transform().SetSizeDelta(size);
    return true;
}

// The common end of the text setters. The text must be on the widget before FitSize runs, since
// the preferred size is measured from it. Without a widget neither step happens.
void UILabelControl::Write(std::string_view text) {
    UIText* widget = Text();
    if (widget == nullptr) return;
    widget->SetText(text);
    FitSize();
}

// The first call fixes the mode, and repeating the same mode is free. A different mode is logged
// as an error and the first one stays; nothing is returned, so callers carry on with their own
// write.
void UILabelControl::CheckAndSetEfficientlyMode(SetEfficientlyMode ensureMode) {
    if (_setEfficientlyMode == Mode::NotDefine) {
        _setEfficientlyMode = ensureMode;
        return;
    }
    if (_setEfficientlyMode == ensureMode) return;
    Dev::LogErrorFormat("{0}은 EfficientlyMode는 {1}로 정해 졌다. {2}으로 변경 될 수 없다", GetName(),
                        _setEfficientlyMode, ensureMode);
}

// Converts written-out line breaks and writes without comparing with the current text.
void UILabelControl::SetText(std::string_view rhs) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    Write(WithLineBreaks(rhs));
}

// The text is replaced before the enabled flag changes, so a label being switched on does not show
// its old text.
void UILabelControl::SetText(std::string_view rhs, bool isEnable) {
    SetText(rhs);
    WriteIfDifferent(Text(), &UIText::Enabled, &UIText::SetEnabled, isEnable);
}

// Claims NoUse and then calls the string overload, which checks the same mode again and returns
// from that check at once. The other number and percent overloads follow the same pattern.
void UILabelControl::SetText(bool isNumeric, int32_t rhs) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    SetText(std::string_view(Number(isNumeric, rhs)));
}

void UILabelControl::SetText(bool isNumeric, int32_t rhs, bool isEnable) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    SetText(std::string_view(Number(isNumeric, rhs)), isEnable);
}

void UILabelControl::SetText(bool isNumeric, int64_t rhs) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    SetText(std::string_view(Number(isNumeric, rhs)));
}

void UILabelControl::SetText(bool isNumeric, int64_t rhs, bool isEnable) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    SetText(std::string_view(Number(isNumeric, rhs)), isEnable);
}

// PercentFormat receives rhs unscaled, so any scaling is up to that format.
void UILabelControl::SetPercentText(float rhs) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    SetText(std::string_view(FormatComposite(PercentFormat, {rhs})));
}

void UILabelControl::SetPercentText(float rhs, bool isEnable) {
    CheckAndSetEfficientlyMode(Mode::NoUse);
    SetText(std::string_view(FormatComposite(PercentFormat, {rhs})), isEnable);
}

// Compares with the text on the widget itself, so a change made through another path is noticed.
// Unlike SetText, it passes rhs on without converting written-out line breaks.
void UILabelControl::SetTextEfficiently(std::string_view rhs) {
    CheckAndSetEfficientlyMode(Mode::Text);
    const UIText* widget = Text();
    if (widget == nullptr || widget->GetText() == rhs) return;
    Write(rhs);
}

void UILabelControl::SetTextEfficiently(std::string_view rhs, bool enable) {
    SetTextEfficiently(rhs);
    WriteIfDifferent(Text(), &UIText::Enabled, &UIText::SetEnabled, enable);
}

// Compares with the last number and not with the text. Calling again with the same number but
// another isNumeric therefore returns early and keeps the earlier formatting.
void UILabelControl::SetTextEfficiently(bool isNumeric, int32_t rhs) {
    CheckAndSetEfficientlyMode(Mode::Int);
    if (rhs == efficientlyModeInt) return;
    efficientlyModeInt = rhs;
    Write(Number(isNumeric, rhs));
}

// The enabled flag is handled even when the number is unchanged and the text write was skipped.
void UILabelControl::SetTextEfficiently(bool isNumeric, int32_t rhs, bool enable) {
    SetTextEfficiently(isNumeric, rhs);
    WriteIfDifferent(Text(), &UIText::Enabled, &UIText::SetEnabled, enable);
}

// Same scheme as the int32_t overload, but with its own mode and its own remembered field.
void UILabelControl::SetTextEfficiently(bool isNumeric, int64_t rhs) {
    CheckAndSetEfficientlyMode(Mode::Long);
    if (rhs == efficientlyModeLong) return;
    efficientlyModeLong = rhs;
    Write(Number(isNumeric, rhs));
}

void UILabelControl::SetTextEfficiently(bool isNumeric, int64_t rhs, bool enable) {
    SetTextEfficiently(isNumeric, rhs);
    WriteIfDifferent(Text(), &UIText::Enabled, &UIText::SetEnabled, enable);
}

// Shortens large damage to a grouped number plus a rank letter. For 1234567 there are 7 digits, so
// value becomes 1234 and rank 1, and DamageFormat receives 1234 with the letter at index 1 of
// DamageRank. 999999 has 6 digits and is written in full.
void UILabelControl::SetDamageText(int64_t damage) {
    CheckAndSetEfficientlyMode(Mode::DamageText);
    const int digits = DecimalDigits(damage);
    int64_t value = damage;
    int32_t rank = 0;
    // Each step starts at four digits above its divisor's zeros, so a shortened value keeps at
    // least four digits. The division truncates and never rounds up.
    if (digits >= 16) {
        value = damage / 1'000'000'000'000;
        rank = 4;
    } else if (digits >= 13) {
        value = damage / 1'000'000'000;
        rank = 3;
    } else if (digits >= 10) {
        value = damage / 1'000'000;
        rank = 2;
    } else if (digits >= 7) {
        value = damage / 1'000;
        rank = 1;
    }
    // In this mode the two fields hold one pair, the shortened value and its rank. Both must match
    // to skip the write, because 1234 at rank 1 and 1234 at rank 2 are different damages. 1234567
    // and 1234999 give the same pair, so the second writes nothing.
    if (value == efficientlyModeLong && rank == efficientlyModeInt) return;
    efficientlyModeLong = value;
    efficientlyModeInt = rank;
    if (rank == 0) {
        Write(Grouped(value));
    } else {
        // A one-character view into DamageRank, which needs an entry for every rank up to 4.
        const std::string_view letter(&DamageRank[static_cast<size_t>(rank)], 1);
        Write(FormatComposite(DamageFormat, {value, letter}));
    }
}

void UILabelControl::SetDamageText(int64_t rhs, bool enable) {
    SetDamageText(rhs);
    WriteIfDifferent(Text(), &UIText::Enabled, &UIText::SetEnabled, enable);
}

// Returns the kept shadow if there is one, otherwise searches the owner's components and keeps the
// first match. A failed search is not remembered, so a shadow added later is still found.
Platform::UIShadow* UILabelControl::Shadow() const {
    if (Platform::UIShadow* kept = _shadow.Get()) return kept;
    std::vector<Platform::UIShadow*> shadows;
    Owner().GetComponents<Platform::UIShadow>(shadows);
    for (Platform::UIShadow* shadow : shadows) {
        // UIOutline derives from UIShadow, so the component search returns outlines too, and they
        // have to be filtered out here.
        if (dynamic_cast<Platform::UIOutline*>(shadow) == nullptr) {
            _shadow = shadow;
            return shadow;
        }
    }
    return nullptr;
}

bool UILabelControl::TextEnabled() const {
    return ReadOr(Text(), &UIText::Enabled, false);
}

// Sets the flag without comparing, unlike the enable overloads of the text setters.
void UILabelControl::SetTextEnabled(bool enabled) {
    if (UIText* widget = Text()) widget->SetEnabled(enabled);
}

// Returns a reference, so the case without a widget needs a string that outlives the call; the
// static empty one serves for that.
const std::string& UILabelControl::GetText() const {
    static const std::string none;
    const UIText* widget = Text();
    return widget != nullptr ? widget->GetText() : none;
}

Platform::Color UILabelControl::GetColor() const {
    return ReadOr(Text(), &UIText::GetColor, Platform::Color::White());
}

void UILabelControl::SetColor(const Platform::Color& color) {
    if (UIText* widget = Text()) widget->SetColor(color);
}

// Writes only when Recoloured sees a difference, while SetColor writes every time.
void UILabelControl::Color(const Platform::Color& color) {
    UIText* widget = Text();
    if (widget != nullptr && ChangeTest::Recoloured(widget->GetColor(), color)) widget->SetColor(color);
}

std::shared_ptr<Platform::Font> UILabelControl::Font() const {
    return ReadOr(Text(), &UIText::GetFont, std::shared_ptr<Platform::Font>());
}

void UILabelControl::SetFont(std::shared_ptr<Platform::Font> font) {
    WriteIfDifferent(Text(), &UIText::GetFont, &UIText::SetFont, font);
}

Platform::FontStyle UILabelControl::FontStyle() const {
    return ReadOr(Text(), &UIText::FontStyle, Platform::FontStyle::Normal);
}

void UILabelControl::SetFontStyle(Platform::FontStyle style) {
    WriteIfDifferent(Text(), &UIText::FontStyle, &UIText::SetFontStyle, style);
}

int32_t UILabelControl::FontSize() const {
    return ReadOr(Text(), &UIText::FontSize, 0);
}

void UILabelControl::SetFontSize(int32_t size) {
    WriteIfDifferent(Text(), &UIText::FontSize, &UIText::SetFontSize, size);
}

float UILabelControl::LineSpacing() const {
    return ReadOr(Text(), &UIText::LineSpacing, 0.0f);
}

void UILabelControl::SetLineSpacing(float spacing) {
    WriteIfDifferent(Text(), &UIText::LineSpacing, &UIText::SetLineSpacing, spacing);
}

bool UILabelControl::SupportRichText() const {
    return ReadOr(Text(), &UIText::SupportRichText, false);
}

void UILabelControl::SetSupportRichText(bool value) {
    WriteIfDifferent(Text(), &UIText::SupportRichText, &UIText::SetSupportRichText, value);
}

Platform::TextAnchor UILabelControl::Alignment() const {
    return ReadOr(Text(), &UIText::Alignment, Platform::TextAnchor::UpperLeft);
}

void UILabelControl::SetAlignment(Platform::TextAnchor alignment) {
    WriteIfDifferent(Text(), &UIText::Alignment, &UIText::SetAlignment, alignment);
}

bool UILabelControl::AlignByGeometry() const {
    return ReadOr(Text(), &UIText::AlignByGeometry, false);
}

void UILabelControl::SetAlignByGeometry(bool value) {
    WriteIfDifferent(Text(), &UIText::AlignByGeometry, &UIText::SetAlignByGeometry, value);
}

Platform::HorizontalWrapMode UILabelControl::HorizontalOverflow() const {
    return ReadOr(Text(), &UIText::HorizontalOverflow, Platform::HorizontalWrapMode::Wrap);
}

void UILabelControl::SetHorizontalOverflow(Platform::HorizontalWrapMode mode) {
    WriteIfDifferent(Text(), &UIText::HorizontalOverflow, &UIText::SetHorizontalOverflow, mode);
}

bool UILabelControl::ResizeTextForBestFit() const {
    return ReadOr(Text(), &UIText::ResizeTextForBestFit, false);
}

void UILabelControl::SetResizeTextForBestFit(bool value) {
    WriteIfDifferent(Text(), &UIText::ResizeTextForBestFit, &UIText::SetResizeTextForBestFit, value);
}

int32_t UILabelControl::ResizeTextMinSize() const {
    return ReadOr(Text(), &UIText::ResizeTextMinSize, 0);
}

void UILabelControl::SetResizeTextMinSize(int32_t size) {
    WriteIfDifferent(Text(), &UIText::ResizeTextMinSize, &UIText::SetResizeTextMinSize, size);
}

int32_t UILabelControl::ResizeTextMaxSize() const {
    return ReadOr(Text(), &UIText::ResizeTextMaxSize, 0);
}

void UILabelControl::SetResizeTextMaxSize(int32_t size) {
    WriteIfDifferent(Text(), &UIText::ResizeTextMaxSize, &UIText::SetResizeTextMaxSize, size);
}

bool UILabelControl::RaycastTarget() const {
    return ReadOr(Text(), &UIText::RaycastTarget, false);
}

void UILabelControl::SetRaycastTarget(bool value) {
    WriteIfDifferent(Text(), &UIText::RaycastTarget, &UIText::SetRaycastTarget, value);
}

// Only the setting is loaded here. The new auto-size mode takes effect at the next FitSize, which
// Init_Inner and Write trigger.
void UILabelControl::LoadProperties(const Platform::TemplateProperties& properties) {
    UIPanelControl::LoadProperties(properties);
    UILabelAutoSize = ReadTableRow<K::View::UILabelAutoSize>(properties, "UILabelAutoSize",
                                                             "K::View::UILabelAutoSize", UILabelAutoSize);
}

}  // namespace Kiro::View::Contol
