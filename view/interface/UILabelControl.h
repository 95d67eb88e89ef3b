#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "base/interface/Localization.h"
#include "platform/interface/Color.h"
#include "platform/interface/Font.h"
#include "platform/interface/TextLayout.h"
#include "platform/interface/UIOutline.h"
#include "platform/interface/UIShadow.h"
#include "platform/interface/UIText.h"
#include "view/generated/ViewTables.h"
#include "view/interface/CachedWidget.h"
#include "view/interface/UIPanelControl.h"

namespace Kiro::View::Contol {

// The control of a text label: it turns the values the game shows into text,
// gives the label the font of the current language and, when the template asks
// for it, fits the label's rectangle to its text.
//
// Set-modes. A label driven by a change-skipping setter must not also be
// written by another kind of setter, or the skip would compare against a value
// that is no longer shown. So the first setter used fixes the label's mode
// (plain setters NoUse, the int, long and text forms of SetTextEfficiently Int,
// Long and Text, SetDamageText DamageText), and a later setter of another mode
// logs "<object>은 EfficientlyMode는 <mode>로 정해 졌다. <other>으로 변경 될
// 수 없다" and still writes its text.
//
// Formats: "n0" is the number with its digits grouped by threes with a comma
// and a leading minus for negatives; a plain integer is its digits;
// SetPercentText writes "{0:F1}%", rounded to one decimal, ties away from zero
// on the float's exact value.
//
// Template field: "UILabelAutoSize" ("NoUse", "Witdh", "Height").
class UILabelControl : public UIPanelControl {
public:
    enum class SetEfficientlyMode : int32_t {
        None = -1,
        NotDefine = 0,
        NoUse = 1,
        Int = 2,
        Long = 3,
        Text = 4,
        Power = 5,
        Power64 = 6,
        DamageText = 7,
    };

    static constexpr std::string_view PercentFormat = "{0:F1}%";
    static constexpr std::string_view DamageFormat = "{0:n0}{1}";
    static constexpr std::array<char, 5> DamageRank = {'0', 'K', 'M', 'B', 'T'};

    ViewControl ControlKind() const override { return ViewControl::UILabel; }
    // The font of the current language, then the fitted size.
    void Init_Inner() override;

    // The font of a language: NanumGothicExtraBold for KR, NotoSansKRBlack for
    // every other value. Both are loaded from the catalogue at the first call
    // and kept for the process.
    static std::shared_ptr<Platform::Font> GetFont(K::KiroSystem::Localization localization);
    // Gives the label the current language's font when it holds another one.
    void EnsureValidFont();
    // With auto size Witdh or Height: the rectangle's size on that axis becomes
    // the text's preferred size. True when it changed.
    bool FitSize();

    // Plain setters (mode NoUse), written without a change test. In the texts
    // of SetText(string) the two characters backslash and n become a line break.
    void SetText(std::string_view rhs);
    void SetText(const char* rhs) { SetText(std::string_view(rhs)); }
    void SetText(std::string_view rhs, bool isEnable);
    void SetText(const char* rhs, bool isEnable) { SetText(std::string_view(rhs), isEnable); }
    void SetText(bool isNumeric, int32_t rhs);
    void SetText(int32_t rhs) { SetText(false, rhs); }
    void SetText(bool isNumeric, int32_t rhs, bool isEnable);
    void SetText(int32_t rhs, bool isEnable) { SetText(false, rhs, isEnable); }
    void SetText(bool isNumeric, int64_t rhs);
    void SetText(int64_t rhs) { SetText(false, rhs); }
    void SetText(bool isNumeric, int64_t rhs, bool isEnable);
    void SetPercentText(float rhs);
    void SetPercentText(float rhs, bool isEnable);

    // Change-skipping setters: a skipped write neither formats nor touches the
    // widget. The text form compares with the widget's text and writes it as
    // given (no line-break replacement); the number forms compare with the last
    // number they showed, whatever its format. The forms with `enable` set the
    // enabled flag afterwards when it differs, also when the text was skipped.
    void SetTextEfficiently(std::string_view rhs);
    void SetTextEfficiently(const char* rhs) { SetTextEfficiently(std::string_view(rhs)); }
    void SetTextEfficiently(std::string_view rhs, bool enable);
    void SetTextEfficiently(const char* rhs, bool enable) {
        SetTextEfficiently(std::string_view(rhs), enable);
    }
    void SetTextEfficiently(bool isNumeric, int32_t rhs);
    void SetTextEfficiently(int32_t rhs) { SetTextEfficiently(false, rhs); }
    void SetTextEfficiently(bool isNumeric, int32_t rhs, bool enable);
    void SetTextEfficiently(int32_t rhs, bool enable) { SetTextEfficiently(false, rhs, enable); }
    void SetTextEfficiently(bool isNumeric, int64_t rhs);
    void SetTextEfficiently(int64_t rhs) { SetTextEfficiently(false, rhs); }
    void SetTextEfficiently(bool isNumeric, int64_t rhs, bool enable);
    void SetTextEfficiently(int64_t rhs, bool enable) { SetTextEfficiently(false, rhs, enable); }
    // A damage figure by its rank: up to six digits as "n0"; from seven digits
    // on divided (truncating) by a thousand per rank K, M, B, T, as "n0" with the
    // rank's letter ("1,234K"). Skipped when the reduced value and the rank are
    // the ones shown.
    void SetDamageText(int64_t damage);
    void SetDamageText(int64_t rhs, bool enable);

    // Fixes the mode at the first call; logs a conflict with the fixed one.
    void CheckAndSetEfficientlyMode(SetEfficientlyMode ensureMode);
    SetEfficientlyMode EfficientlyMode() const { return _setEfficientlyMode; }

    // The wrapped widget (a missing one is reported once) and its effects.
    Platform::UIText* Text() const { return _text.Require(*this, "UILabelControl", "Text"); }
    Platform::UIShadow* Shadow() const;
    Platform::UIOutline* Outline() const { return _outline.Find(*this); }

    // Pass-throughs; the setters write only when the value differs, except
    // SetTextEnabled and SetColor.
    bool TextEnabled() const;
    void SetTextEnabled(bool enabled);
    const std::string& GetText() const;
    Platform::Color GetColor() const;
    void SetColor(const Platform::Color& color);
    // The colour property: written only when a channel differs by 0.001 or more.
    Platform::Color Color() const { return GetColor(); }
    void Color(const Platform::Color& color);
    std::shared_ptr<Platform::Font> Font() const;
    void SetFont(std::shared_ptr<Platform::Font> font);
    Platform::FontStyle FontStyle() const;
    void SetFontStyle(Platform::FontStyle style);
    int32_t FontSize() const;
    void SetFontSize(int32_t size);
    float LineSpacing() const;
    void SetLineSpacing(float spacing);
    bool SupportRichText() const;
    void SetSupportRichText(bool value);
    Platform::TextAnchor Alignment() const;
    void SetAlignment(Platform::TextAnchor alignment);
    bool AlignByGeometry() const;
    void SetAlignByGeometry(bool value);
    Platform::HorizontalWrapMode HorizontalOverflow() const;
    void SetHorizontalOverflow(Platform::HorizontalWrapMode mode);
    bool ResizeTextForBestFit() const;
    void SetResizeTextForBestFit(bool value);
    int32_t ResizeTextMinSize() const;
    void SetResizeTextMinSize(int32_t size);
    int32_t ResizeTextMaxSize() const;
    void SetResizeTextMaxSize(int32_t size);
    bool RaycastTarget() const;
    void SetRaycastTarget(bool value);

    K::View::UILabelAutoSize::E UILabelAutoSize = K::View::UILabelAutoSize::E::NoUse;
    // The last integer of the Int mode, or the last rank of DamageText.
    int32_t efficientlyModeInt = std::numeric_limits<int32_t>::min();
    // The last integer of the Long mode, or the last reduced value of DamageText.
    int64_t efficientlyModeLong = std::numeric_limits<int64_t>::min();

    // The two fonts, process-wide; emptied by ResetViewWidgetState.
    inline static std::shared_ptr<Platform::Font> NanumGothicExtraBold;
    inline static std::shared_ptr<Platform::Font> NotoSansKRBlack;

protected:
    void LoadProperties(const Platform::TemplateProperties& properties) override;

private:
    // Writes the text as it is, then fits the size.
    void Write(std::string_view text);

    SetEfficientlyMode _setEfficientlyMode = SetEfficientlyMode::NotDefine;
    CachedWidget<Platform::UIText> _text;
    // A shadow that is not an outline (an outline is a kind of shadow).
    mutable Platform::Ref<Platform::UIShadow> _shadow;
    CachedWidget<Platform::UIOutline> _outline;
};

std::string_view EnumName(UILabelControl::SetEfficientlyMode value);

}  // namespace Kiro::View::Contol
