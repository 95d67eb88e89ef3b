/*
 * These tests drive a label control through its setters and read back what lands in the text
 * widget beside it. The fixture puts the widget and the control on one boxed object under a
 * canvas, and keeps a pointer to the widget so a test can look past the label. Most tests walk a
 * table of cases and take a new label for each, because a label remembers both the first kind of
 * setter used on it and the value it showed last. The later tests leave the formatting behind and
 * check the enabled flag, the fitting of the rectangle, template parsing and the font chosen by
 * language.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/interface/EnumSystem.h"
#include "platform/interface/FontResource.h"
#include "platform/interface/UILayout.h"
#include "platform/interface/UIText.h"
#include "resources/generated/ViewGroup_Puzzle.h"
#include "view/interface/UILabelControl.h"
#include "view/tests/ViewWidgetFixture.h"

namespace Kiro::Testing {
namespace {

using View::Contol::UILabelControl;
using Mode = UILabelControl::SetEfficientlyMode;
using Localization = K::KiroSystem::Localization;

// Holds one canvas per test, made after the base set-up has run. Labels made during a test hang
// under that canvas.
class LabelTest : public ViewWidgetTest {
protected:
    void SetUp() override {
        ViewWidgetTest::SetUp();
        _canvas = MakeCanvas();
    }

    // Each call adds a new object and points _text at its widget, so the widget of an earlier
    // label is no longer reachable through _text. The starting text "template" matches no expected
    // result, which means a setter that writes nothing shows up as a failure. The 200 by 60 box is
    // the size the auto-size test expects for an axis that is not fitted.
    UILabelControl* Label(const std::string& name = "ScoreText") {
        Platform::GameObject* object = Box(_canvas, name, {315, 560}, {200, 60});
        _text = object->AddComponent<Platform::UIText>();
        _text->SetText("template");
        return object->AddComponent<UILabelControl>();
    }

    // Widget of the label made last; null until Label() has run.
    Platform::UIText* _text = nullptr;

private:
    Platform::GameObject* _canvas = nullptr;
};

// What each setter writes, on a fresh label.
TEST_F(LabelTest, SettersFormatTheirValues) {
    struct Case {
        const char* name;
        std::function<void(UILabelControl&)> set;
        std::string text;
    };
    // The smallest value of a signed type has no positive counterpart, so formatting it by
    // negating first would overflow. Both widths are tested, with grouping and without it for the
    // long.
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    // Percent values are taken as they are, not scaled: 100 gives "100.0%". One decimal is kept
    // and exact ties move away from zero: 0.25 is exact in binary and gives 0.3. The float 0.35f
    // is really about 0.34999999, below the tie, so it gives 0.3. The "\\n" in the source is a
    // backslash and an n; SetText turns that pair into a line break, while the efficient setter
    // writes both characters unchanged.
    const std::vector<Case> cases = {
        {"plain int", [](UILabelControl& l) { l.SetText(-1234567); }, "-1234567"},
        {"grouped int", [](UILabelControl& l) { l.SetText(true, 1234567); }, "1,234,567"},
        {"grouped small", [](UILabelControl& l) { l.SetText(true, 999); }, "999"},
        {"grouped smallest int", [](UILabelControl& l) { l.SetText(true, kMin32); }, "-2,147,483,648"},
        {"grouped smallest long", [](UILabelControl& l) { l.SetText(true, kMin64); },
         "-9,223,372,036,854,775,808"},
        {"plain smallest long", [](UILabelControl& l) { l.SetText(kMin64); }, "-9223372036854775808"},
        {"efficient grouped long", [](UILabelControl& l) { l.SetTextEfficiently(true, int64_t{-1000}); },
         "-1,000"},
        {"percent rounds", [](UILabelControl& l) { l.SetPercentText(12.345f); }, "12.3%"},
        {"percent tie away from zero", [](UILabelControl& l) { l.SetPercentText(0.25f); }, "0.3%"},
        {"negative tie away from zero", [](UILabelControl& l) { l.SetPercentText(-0.25f); }, "-0.3%"},
        {"a float just below a tie", [](UILabelControl& l) { l.SetPercentText(0.35f); }, "0.3%"},
        {"percent of a whole number", [](UILabelControl& l) { l.SetPercentText(100); }, "100.0%"},
        {"line break", [](UILabelControl& l) { l.SetText("Best\\nScore"); }, "Best\nScore"},
        {"efficient text keeps the backslash",
         [](UILabelControl& l) { l.SetTextEfficiently("Best\\nScore"); }, "Best\\nScore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reusing a label would let the mode fixed by one case make the next case's setter a
        // conflict.
        UILabelControl* label = Label();
        c.set(*label);
        EXPECT_EQ(_text->GetText(), c.text);
    }
}

// A damage figure by its rank, each on a fresh label.
TEST_F(LabelTest, DamageTextsReduceByTheirRank) {
    struct Case {
        int64_t damage;
        std::string text;
    };
    // Figures below 1,000,000 are written in full. From there each rank spans a factor of a
    // thousand and drops three more digits: K divides by a thousand, M by a million, B by a
    // billion, T by a trillion. The cut truncates, so 999,999,999 gives 999,999K and does not
    // round up into M. T is the last rank, so the largest long still reads 9,223,372T. The two
    // negative figures stay unreduced, even the smallest long.
    const std::vector<Case> cases = {
        {0, "0"},
        {-5, "-5"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
        {999'999, "999,999"},
        {1'000'000, "1,000K"},
        {1'234'567, "1,234K"},
        {999'999'999, "999,999K"},
        {1'000'000'000, "1,000M"},
        {9'999'999'999, "9,999M"},
        {999'999'999'999, "999,999M"},
        {1'234'567'890'123, "1,234B"},
        {999'999'999'999'999, "999,999B"},
        {1'234'567'890'123'456, "1,234T"},
        {std::numeric_limits<int64_t>::max(), "9,223,372T"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // The first row also proves that a new label does not treat 0 as already shown: "template"
        // has to be replaced by "0".
        Label()->SetDamageText(c.damage);
        EXPECT_EQ(_text->GetText(), c.text);
    }
}

// A change-skipping setter compares with what it showed last. Each step writes
// "probe" into the widget first, so a skipped write leaves "probe" there.
TEST_F(LabelTest, ChangeSkippingSettersSkipTheValueTheyShowed) {
    // One call and the widget text expected after it. The steps of a case run in order on the same
    // label, so each depends on what the earlier ones left in it.
    struct Step {
        std::function<void(UILabelControl&)> set;
        std::string text;  // "probe": skipped
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
    // Number setters compare the bare value, so 1000 with grouping is skipped after 1000 without
    // it. A new label behaves as if it had already shown the smallest value of the type, which is
    // why setting that value first writes nothing. Damage is compared after reduction and together
    // with its rank: 1,234,999 and 1,234,567 both become 1,234K, so the second is skipped, while
    // 1,234 has the same digits without the K and is written.
    const std::vector<Case> cases = {
        {"int",
         {{[](UILabelControl& l) { l.SetTextEfficiently(5); }, "5"},
          {[](UILabelControl& l) { l.SetTextEfficiently(5); }, "probe"},
          {[](UILabelControl& l) { l.SetTextEfficiently(6); }, "6"}}},
        {"the kept number ignores the format",
         {{[](UILabelControl& l) { l.SetTextEfficiently(false, 1000); }, "1000"},
          {[](UILabelControl& l) { l.SetTextEfficiently(true, 1000); }, "probe"}}},
        {"a fresh label skips the smallest int",
         {{[](UILabelControl& l) { l.SetTextEfficiently(kMin32); }, "probe"}}},
        {"a fresh label skips the smallest long",
         {{[](UILabelControl& l) { l.SetTextEfficiently(kMin64); }, "probe"}}},
        {"long",
         {{[](UILabelControl& l) { l.SetTextEfficiently(int64_t{7}); }, "7"},
          {[](UILabelControl& l) { l.SetTextEfficiently(int64_t{7}); }, "probe"}}},
        {"text compares with the widget",
         {{[](UILabelControl& l) { l.SetTextEfficiently("probe"); }, "probe"},
          {[](UILabelControl& l) { l.SetTextEfficiently("Go"); }, "Go"}}},
        {"damage of the same rank and value",
         {{[](UILabelControl& l) { l.SetDamageText(1'234'999); }, "1,234K"},
          {[](UILabelControl& l) { l.SetDamageText(1'234'567); }, "probe"},
          {[](UILabelControl& l) { l.SetDamageText(1'234); }, "1,234"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UILabelControl* label = Label();
        for (const Step& step : c.steps) {
            // Writing through the widget goes round the label, so the number the label keeps is
            // unchanged by it.
            _text->SetText("probe");
            step.set(*label);
            EXPECT_EQ(_text->GetText(), step.text);
        }
        // The setters within a case share one mode, so no step may report a mode conflict.
        EXPECT_TRUE(Errors().empty());
    }
}

// The first setter fixes the label's mode; a later one of another mode is
// reported (byte for byte) and still writes.
TEST_F(LabelTest, SetModesAreFixedByTheFirstSetterAndConflictsAreReported) {
    // The mode fixed by the first setter, the single message expected from the second, and the
    // text the second still writes.
    struct Case {
        const char* name;
        std::function<void(UILabelControl&)> first;
        std::function<void(UILabelControl&)> second;
        Mode fixed;
        std::string error;
        std::string text;
    };
    // Each message names the object, then the mode already fixed, then the mode asked for. SetText
    // and SetPercentText both count as NoUse, so the plain setters fix a mode too and an efficient
    // setter after them is a conflict. The particles after the mode names are the same whatever
    // the name, so keep the strings exactly as they are.
    const std::vector<Case> cases = {
        {"int then plain", [](UILabelControl& l) { l.SetTextEfficiently(5); },
         [](UILabelControl& l) { l.SetText("x"); }, Mode::Int,
         "ScoreText은 EfficientlyMode는 Int로 정해 졌다. NoUse으로 변경 될 수 없다", "x"},
        {"plain then text", [](UILabelControl& l) { l.SetPercentText(1); },
         [](UILabelControl& l) { l.SetTextEfficiently("y"); }, Mode::NoUse,
         "ScoreText은 EfficientlyMode는 NoUse로 정해 졌다. Text으로 변경 될 수 없다", "y"},
        {"damage then long", [](UILabelControl& l) { l.SetDamageText(3); },
         [](UILabelControl& l) { l.SetTextEfficiently(int64_t{9}); }, Mode::DamageText,
         "ScoreText은 EfficientlyMode는 DamageText로 정해 졌다. Long으로 변경 될 수 없다", "9"},
        {"long then damage", [](UILabelControl& l) { l.SetTextEfficiently(int64_t{9}); },
         [](UILabelControl& l) { l.SetDamageText(4); }, Mode::Long,
         "ScoreText은 EfficientlyMode는 Long로 정해 졌다. DamageText으로 변경 될 수 없다", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected list holds exactly one message, so entries left by the previous case have
        // to go first.
        DevLog.Entries.clear();
        UILabelControl* label = Label();
        EXPECT_EQ(label->EfficientlyMode(), Mode::NotDefine);
        c.first(*label);
        c.second(*label);
        // A conflict leaves the mode where the first setter put it.
        EXPECT_EQ(label->EfficientlyMode(), c.fixed);
        EXPECT_EQ(DevErrors(), std::vector<std::string>{c.error});
        EXPECT_EQ(_text->GetText(), c.text);
    }
}

// The label keeps 5 from the first call. The plain "x" changes the widget but not that number, so
// asking for 5 again looks like no change and is skipped, leaving "x" on screen. Code that mixes
// setters on one label must expect this.
TEST_F(LabelTest, AConflictingWriteLeavesTheKeptNumber) {
    UILabelControl* label = Label();
    label->SetTextEfficiently(5);
    label->SetText("x");
    label->SetTextEfficiently(5);
    EXPECT_EQ(_text->GetText(), "x");
}

// The forms with a flag set the widget's enabled flag, also when the text is skipped.
TEST_F(LabelTest, EnableFormsSetTheFlagEvenWhenTheTextIsSkipped) {
    // The second call repeats 8, so its text is skipped, yet its false still reaches the widget.
    UILabelControl* label = Label();
    label->SetTextEfficiently(8, true);
    label->SetTextEfficiently(8, false);
    EXPECT_FALSE(_text->Enabled());
    EXPECT_EQ(_text->GetText(), "8");

    // Label() moves _text to this new widget, so the checks below no longer look at the first one.
    // The arguments of the plain form are grouping, value and enabled flag, in that order.
    UILabelControl* other = Label("Other");
    other->SetText(true, 1500, false);
    EXPECT_FALSE(_text->Enabled());
    EXPECT_EQ(_text->GetText(), "1,500");
}

// One axis at most follows the text's preferred size, and the other keeps the size of the box.
TEST_F(LabelTest, AutoSizeFitsTheRectangleToTheText) {
    using AutoSize = K::View::UILabelAutoSize::E;
    struct Case {
        AutoSize mode;
        bool widthFollows;
        bool heightFollows;
    };
    for (const Case& c : std::vector<Case>{{AutoSize::Witdh, true, false},
                                           {AutoSize::Height, false, true},
                                           {AutoSize::NoUse, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        UILabelControl* label = Label();
        _text->SetFontSize(30);
        _text->SetHorizontalOverflow(Platform::HorizontalWrapMode::Overflow);
        // The mode has to be in place before SetText, since the fitting happens as part of setting
        // the text.
        label->UILabelAutoSize = c.mode;
        label->SetText("A much longer text than before");

        const Platform::Vector2 size = label->SizeDelta();
        const float width = Platform::UILayout::GetPreferredSize(label->Owner(), Platform::Axis::Horizontal);
        const float height = Platform::UILayout::GetPreferredSize(label->Owner(), Platform::Axis::Vertical);
        // 200 and 60 are the box size given in Label(). The fitted axis is compared with the size
        // the layout reports for the new text, so no font measurements are written into the test.
        EXPECT_EQ(size.X, c.widthFollows ? width : 200);
        EXPECT_EQ(size.Y, c.heightFollows ? height : 60);
        // Asking for a fit straight after the setter returns false, in the NoUse case as well.
        EXPECT_EQ(label->FitSize(), false);
    }
}

// The property is matched by the enumerator's own spelling, so renaming Witdh in the code would
// also mean changing the templates that hold the word.
TEST_F(LabelTest, AutoSizeIsReadFromTheTemplateByName) {
    std::string error;
    auto made = Platform::Template::Parse(
        "label",
        {{"name", "Caption"},
         {"components",
          {{{"type", "Text"}},
           {{"type", "UILabelControl"}, {"properties", {{"UILabelAutoSize", "Witdh"}}}}}}},
        error);
    // The result is dereferenced next, so a failed parse must end the test here, with the parser's
    // message.
    ASSERT_TRUE(made) << error;
    Platform::GameObject* object = Scene.Instantiate(*made);
    EXPECT_EQ(object->GetComponent<UILabelControl>()->UILabelAutoSize, K::View::UILabelAutoSize::E::Witdh);
}

// Korean labels get NanumGothicExtraBold, every other language NotoSansKRBlack,
// both from the pack; a label is re-fonted only when it holds another font.
TEST_F(LabelTest, LabelsTakeTheFontOfTheCurrentLanguage) {
    using Row = K::R::ViewGroup_Puzzle::Fonts::E;
    // Looks a font up by its row and checks that it came from the expected path. A value-returning
    // lambda cannot use ASSERT, so a miss is recorded with EXPECT and null is returned; the ASSERT
    // after both lookups then ends the test.
    auto packed = [](Row row, const char* path) {
        auto font = std::dynamic_pointer_cast<Platform::FontResource>(
            ViewGroup_Puzzle__Fonts_Extention::GetFont(row));
        EXPECT_TRUE(font && font->Path() == path);
        return font ? font->Value : nullptr;
    };
    const auto korean = packed(Row::NanumGothicExtraBold,
                               "R/ViewGroup_Puzzle/Collection/Fonts_Collection/NanumGothicExtraBold");
    const auto others =
        packed(Row::NotoSansKRBlack, "R/ViewGroup_Puzzle/Collection/Fonts_Collection/NotoSansKRBlack");
    ASSERT_TRUE(korean && others);
    struct Case {
        Localization language;
        std::shared_ptr<Platform::Font> font;
    };
    for (const Case& c : std::vector<Case>{{Localization::KR, korean},
                                           {Localization::US, others},
                                           {Localization::JP, others},
                                           {Localization::TW, others}}) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Init_Inner takes no language argument, so the focus language must be set before it is
        // called.
        KiroSystem::EnumSystem::FocusLocalization = c.language;
        // These are shared pointers, so the comparison asks for the very same font object, not an
        // equal one.
        EXPECT_EQ(UILabelControl::GetFont(c.language), c.font);
        UILabelControl* label = Label();
        label->Init_Inner();
        EXPECT_EQ(_text->GetFont(), c.font);
    }
}

}  // namespace
}  // namespace Kiro::Testing
