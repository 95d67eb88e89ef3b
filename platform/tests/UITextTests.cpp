// Labels: fonts by language, when the text is laid out again, preferred sizes,
// best fit, alignment, markup and gradients, probed in the headless target.
#include <gtest/gtest.h>

#include <string>

#include "platform/interface/DesignCanvas.h"
#include "platform/interface/UIGradient.h"
#include "platform/interface/UILayout.h"
#include "platform/interface/UIText.h"
#include "platform/tests/WidgetFixture.h"

using namespace Platform;
using PlatformTesting::kBackdrop;

namespace {

// The pixels of a canvas area that are not the backdrop.
struct Ink {
    // With nothing found, Count stays 0 and the bounds keep their impossible start values, so
    // check Count before trusting the bounds.
    int Count = 0;
    // The minimums start huge and the maximums hugely negative, so the first inked pixel replaces
    // all four.
    float MinX = 1e9f, MinY = 1e9f, MaxX = -1e9f, MaxY = -1e9f;
    // Plain sums, not averages: the tests compare one channel's sum with another's over the same
    // pixels, so the count cancels out.
    long SumR = 0, SumG = 0, SumB = 0;
};

// Scans the area in canvas units with y going up. The lower bounds are included and the upper ones
// are not, so a caller that wants the row at MaxY has to pass MaxY + 1.
Ink InkIn(const Image& frame, float x0, float y0, float x1, float y1) {
    Ink ink;
    for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
            // Image rows run from the top down while canvas y runs up, so canvas row 0 is read
            // from image row DesignCanvasHeight - 1.
            const Rgba8 c = frame.At(x, DesignCanvasHeight - 1 - y);
            const int d =
                std::abs(c.R - kBackdrop.R) + std::abs(c.G - kBackdrop.G) + std::abs(c.B - kBackdrop.B);
            // The distance is summed over the three channels, so faint glyph edges do not count as
            // ink: differences of 50, 40 and 20 make 110 and are skipped, 50, 40 and 30 make 120
            // and count.
            if (d < 120) continue;
            ++ink.Count;
            ink.MinX = std::min(ink.MinX, static_cast<float>(x));
            ink.MaxX = std::max(ink.MaxX, static_cast<float>(x));
            ink.MinY = std::min(ink.MinY, static_cast<float>(y));
            ink.MaxY = std::max(ink.MaxY, static_cast<float>(y));
            ink.SumR += c.R, ink.SumG += c.G, ink.SumB += c.B;
        }
    }
    return ink;
}

class UITextTest : public PlatformTesting::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A skip here returns before the canvas is made, and googletest then does not run the test
        // body, so no test sees the null Canvas.
        if (!LanguageFonts::FontFor(TextLanguage::English) || !LanguageFonts::FontFor(TextLanguage::Korean)) {
            GTEST_SKIP() << "the game's fonts are not installed";
        }
        Canvas = MakeCanvas("Canvas");
    }

    // Centre and size are in canvas units, which is where the probe areas come from: centre (315,
    // 560) with size 400 x 100 covers x 115 to 515 and y 510 to 610. White text gives equal
    // channels, so any tint shows up in the sums.
    UIText* Label(const std::string& text, Vector2 centre, Vector2 size, int fontSize = 40) {
        auto* label = Box(Canvas, "Label", centre, size)->AddComponent<UIText>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        label->SetColor(Color::White());
        return label;
    }

    UICanvas* Canvas = nullptr;
};

TEST_F(UITextTest, EveryLanguageDrawsInItsFont) {
    struct Case {
        TextLanguage Language;
        const char* Text;
        bool Korean;
    };
    const Case cases[] = {
        {TextLanguage::English, "Brewvale", false},
        {TextLanguage::Korean, "\xEC\x96\x91\xEC\xA1\xB0\xEC\x9E\xA5", true},               // 양조장
        {TextLanguage::Japanese, "\xE9\x86\xB8\xE9\x80\xA0\xE6\x89\x80", false},            // 醸造所
        {TextLanguage::TraditionalChinese, "\xE9\x87\x80\xE9\x85\x92\xE5\xBB\xA0", false},  // 釀酒廠
    };
    // One label serves all the cases, so each language after the first also tests switching a
    // label that has already been drawn.
    UIText* label = Label("", {315, 560}, {400, 100});
    label->SetAlignment(TextAnchor::MiddleCenter);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        LanguageFonts::SetLanguage(c.Language);
        label->SetText(c.Text);
        // The frame is drawn before the font and the layout are read, so both belong to the text
        // and language just set.
        const Image frame = Frame();
        const std::shared_ptr<Font> font = label->EffectiveFont();
        ASSERT_TRUE(font);
        if (c.Korean) {
            EXPECT_NE(font->Path().find("NanumGothicExtraBold"), std::string::npos) << font->Path();
        } else {
            EXPECT_EQ(font->FamilyName(), "Noto Sans CJK KR");
            EXPECT_EQ(font->StyleName(), "Black");
        }
        // Every glyph has its shape: a good deal of ink, none of it outside the label.
        const Ink ink = InkIn(frame, 115, 510, 515, 610);
        EXPECT_GT(ink.Count, 400);
        // This strip lies below the label, whose lower edge is at y 510.
        EXPECT_EQ(InkIn(frame, 0, 0, 630, 500).Count, 0);
        for (const auto& glyph : label->Layout()->Runs()) {
            for (size_t i = 0; i < glyph.Utf8.size();) {
                // Not the font's box for a missing glyph: the face has each character.
                const unsigned char lead = static_cast<unsigned char>(glyph.Utf8[i]);
                // The lead byte gives the length of the UTF-8 sequence. The walk relies on each
                // run holding whole, valid sequences, since it reads the following bytes
                // unchecked.
                const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                // The mask keeps the payload bits of the lead byte, and each following byte adds
                // six more. For EC 96 91, n is 3 and the mask 0x0F: 0x0C, then 0x316, then 0xC591,
                // the first syllable of the Korean case.
                char32_t cp = n == 1 ? lead : lead & (0xFF >> (n + 1));
                for (size_t k = 1; k < n; ++k)
                    cp = (cp << 6) | (static_cast<unsigned char>(glyph.Utf8[i + k]) & 0x3F);
                EXPECT_TRUE(font->HasGlyph(cp)) << static_cast<uint32_t>(cp);
                i += n;
            }
        }
    }
}

TEST_F(UITextTest, ALabelWithoutItsOwnFontFollowsTheLanguage) {
    UIText* label = Label("\xEA\xB0\x80", {315, 560}, {200, 100});
    Step();
    const Font* english = label->EffectiveFont().get();
    // Read after a step, so the first layout is already counted and the checks below see just the
    // builds that language changes cause.
    const uint64_t builds = label->LayoutBuildCount();
    LanguageFonts::SetLanguage(TextLanguage::Korean);
    Step();
    EXPECT_NE(label->EffectiveFont().get(), english);
    EXPECT_EQ(label->LayoutBuildCount(), builds + 1);
    LanguageFonts::SetLanguage(TextLanguage::Japanese);
    Step();
    // The same font object comes back, not merely an equal one: the pointers are compared.
    EXPECT_EQ(label->EffectiveFont().get(), english);
    EXPECT_EQ(label->LayoutBuildCount(), builds + 2);
    // Japanese and Chinese share the face: nothing to lay out again.
    LanguageFonts::SetLanguage(TextLanguage::TraditionalChinese);
    Step();
    EXPECT_EQ(label->LayoutBuildCount(), builds + 2);

    // A font of its own stays whatever the language.
    label->SetFont(LanguageFonts::FontFor(TextLanguage::Korean));
    // English has a different font from Korean, as the first switch above showed, so a label still
    // following the language would fail here.
    LanguageFonts::SetLanguage(TextLanguage::English);
    Step();
    EXPECT_EQ(label->EffectiveFont(), LanguageFonts::FontFor(TextLanguage::Korean));
}

TEST_F(UITextTest, TheSameTextSetAgainIsNotLaidOutAgain) {
    UIText* wrapped = Label("Score 100", {200, 560}, {200, 100});
    UIText* overflowing = Label("Score 100", {450, 560}, {200, 100});
    overflowing->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Step();
    const uint64_t wrappedBuilds = wrapped->LayoutBuildCount();
    const uint64_t overflowingBuilds = overflowing->LayoutBuildCount();
    const uint64_t meshes = wrapped->MeshRebuildCount();
    // The values equal those Label() set, so each setter has to notice that nothing changed; one
    // that marked the label dirty regardless would raise the counts.
    for (int frame = 0; frame < 5; ++frame) {
        wrapped->SetText("Score 100");
        wrapped->SetFontSize(40);
        wrapped->SetColor(Color::White());
        Step();
    }
    EXPECT_EQ(wrapped->LayoutBuildCount(), wrappedBuilds);
    EXPECT_EQ(wrapped->MeshRebuildCount(), meshes);

    wrapped->SetText("Score 200");
    // The second step shows that one change costs one layout, not one in each later frame.
    Step(2);
    EXPECT_EQ(wrapped->LayoutBuildCount(), wrappedBuilds + 1);

    // A new width matters to a wrapping label only.
    wrapped->Transform().SetSizeDelta({180, 100});
    overflowing->Transform().SetSizeDelta({180, 100});
    Step();
    EXPECT_EQ(wrapped->LayoutBuildCount(), wrappedBuilds + 2);
    EXPECT_EQ(overflowing->LayoutBuildCount(), overflowingBuilds);
    // And a new height to neither.
    wrapped->Transform().SetSizeDelta({180, 90});
    Step();
    EXPECT_EQ(wrapped->LayoutBuildCount(), wrappedBuilds + 2);
}

TEST_F(UITextTest, PreferredSizesMeasureTheTextAsItWouldBeLaidOut) {
    UIText* label = Label("Brew", {315, 560}, {120, 50}, 30);
    // No step runs in this test: the preferred sizes have to be right as soon as the text is set,
    // before any frame.
    const float one = label->PreferredWidth();
    EXPECT_GT(one, 0);
    label->SetText("Brew Brew Brew");
    const float three = label->PreferredWidth();
    // The factor stays below 3 to leave some slack; the exact width depends on the font.
    EXPECT_GT(three, 2.5f * one);
    // Wrapped at 120 units the three words take more lines than the one did.
    label->SetText("Brew");
    const float oneLine = label->PreferredHeight();
    label->SetText("Brew Brew Brew");
    EXPECT_GE(label->PreferredHeight(), 2 * oneLine);
    EXPECT_EQ(UILayout::GetPreferredSize(label->Owner(), Axis::Horizontal), three);
    EXPECT_EQ(UILayout::GetPreferredSize(label->Owner(), Axis::Vertical), label->PreferredHeight());
    // Without wrapping the three words go back on one line, so the height must match that of the
    // single word exactly.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->PreferredHeight(), oneLine);
}

TEST_F(UITextTest, BestFitPicksTheLargestSizeThatFits) {
    UIText* small = Label("Brewing potions all day", {200, 300}, {150, 40});
    UIText* large = Label("Brewing potions all day", {315, 700}, {600, 200});
    for (UIText* label : {small, large}) {
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(8);
        label->SetResizeTextMaxSize(80);
    }
    Step();
    // Strictly less, so the two labels cannot both have ended at the same limit. The checks avoid
    // exact sizes, which would depend on the font's metrics.
    EXPECT_LT(small->LaidOutSize(), large->LaidOutSize());
    EXPECT_GE(small->LaidOutSize(), 8);
    EXPECT_LE(large->LaidOutSize(), 80);
    const Vector2 fitted = small->Layout()->PreferredSize();
    EXPECT_LE(fitted.X, 150);
    EXPECT_LE(fitted.Y, 40);
}

TEST_F(UITextTest, AlignmentPlacesTheTextInItsRectangle) {
    UIText* upperLeft = Label("Hi", {160, 800}, {300, 200});
    upperLeft->SetAlignment(TextAnchor::UpperLeft);
    UIText* lowerRight = Label("Hi", {160, 300}, {300, 200});
    lowerRight->SetAlignment(TextAnchor::LowerRight);
    const Image frame = Frame();
    // Each area is its label's own rectangle: centre (160, 800) with size 300 x 200 gives x 10 to
    // 310 and y 700 to 900. The limits below allow 30 units from the side edge and 40 from the top
    // or bottom.
    const Ink a = InkIn(frame, 10, 700, 310, 900);
    const Ink b = InkIn(frame, 10, 200, 310, 400);
    ASSERT_GT(a.Count, 0);
    ASSERT_GT(b.Count, 0);
    EXPECT_LT(a.MinX, 40);
    EXPECT_GT(a.MaxY, 860);
    EXPECT_GT(b.MaxX, 280);
    EXPECT_LT(b.MinY, 240);
}

TEST_F(UITextTest, MarkupColoursPartsOfTheTextUnlessTurnedOff) {
    UIText* rich = Label("<color=#FF0000FF>Red</color>", {315, 800}, {600, 100});
    UIText* plain = Label("<color=#FF0000FF>Red</color>", {315, 300}, {600, 100});
    plain->SetSupportRichText(false);
    const Image frame = Frame();
    const Ink red = InkIn(frame, 15, 750, 615, 850);
    const Ink typed = InkIn(frame, 15, 250, 615, 350);
    ASSERT_GT(red.Count, 0);
    EXPECT_GT(red.SumR, 4 * red.SumG);                              // red ink
    // With no ink at all both sides would be 0 and the check would fail, so blank output cannot
    // pass.
    EXPECT_LT(std::abs(typed.SumR - typed.SumG), typed.SumR / 10);  // white ink
    EXPECT_GT(typed.MaxX - typed.MinX, 2 * (red.MaxX - red.MinX));  // the tags are shown
    (void)rich;
}

TEST_F(UITextTest, AGradientRunsOverTheTextBlock) {
    UIText* label = Label("MMMM", {315, 560}, {600, 300}, 80);
    label->SetAlignment(TextAnchor::MiddleCenter);
    auto* gradient = label->Owner().AddComponent<UIGradient>();
    gradient->SetBlendMode(UIGradient::Blend::Override);
    gradient->SetColors(Color::FromRgba8({255, 0, 0, 255}), Color::FromRgba8({0, 255, 0, 255}));
    const Image frame = Frame();
    const Ink all = InkIn(frame, 15, 410, 615, 710);
    ASSERT_GT(all.Count, 0);
    // The thirds are taken from the ink actually found, not from the label's rectangle, because
    // the text is much lower than its 300 units. Ink from y 530 to 590 would give thirds of 20:
    // the bottom probe covers 530 to 550, the top one 570 to 590.
    const float third = (all.MaxY - all.MinY) / 3;
    const Ink bottom = InkIn(frame, 15, all.MinY, 615, all.MinY + third);
    const Ink top = InkIn(frame, 15, all.MaxY - third, 615, all.MaxY + 1);
    ASSERT_GT(bottom.Count, 0);
    ASSERT_GT(top.Count, 0);
    // The first colour belongs at the bottom and the second at the top. Each third still mixes
    // both, so the checks ask which channel dominates, not for a pure colour.
    EXPECT_GT(bottom.SumR, bottom.SumG);
    EXPECT_GT(top.SumG, top.SumR);
}

}  // namespace
