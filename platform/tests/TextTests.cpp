/*
 * Follows text from markup to pixels: tags are split into coloured spans, settings and text are
 * built into lines and runs, and those are drawn to a surface whose pixels are read back. Settings
 * and Wrapped supply the common starting values, and a test changes just the setting it is about.
 * Many layout checks compare measured sizes with each other or with the wrap width, so they do not
 * depend on exact glyph widths. The drawing tests count bright pixels or find their bounds with
 * some tolerance, which leaves room for smoothed glyph edges. The cache tests compare layout
 * pointers, so they tell a reused layout from an equal one built again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/interface/DrawList.h"
#include "platform/interface/Font.h"
#include "platform/interface/RenderSurface.h"
#include "platform/interface/TextCache.h"
#include "platform/interface/TextLayout.h"
#include "platform/interface/TextMarkup.h"

using namespace Platform;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Wrapping is left off, so lines built with these settings break only at newlines. Tests that need
// something else change the returned copy.
TextSettings Settings(TextLanguage language = TextLanguage::English, int size = 24) {
    TextSettings settings;
    settings.TextFont = Font::ForLanguage(language);
    settings.Size = size;
    return settings;
}

// Both fields are needed: a width without Wrap has no effect on the layout.
TextSettings Wrapped(float width, TextLanguage language = TextLanguage::English, int size = 24) {
    TextSettings settings = Settings(language, size);
    settings.Wrap = true;
    settings.WrapWidth = width;
    return settings;
}

// Each line's text, runs joined.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    // Runs lie in one array for the whole layout, and a line owns the stretch that begins at
    // FirstRun and is RunCount long. A line without runs gives an empty string.
    for (const auto& line : layout.Lines()) {
        std::string text;
        for (uint32_t r = line.FirstRun; r < line.FirstRun + line.RunCount; ++r)
            text += layout.Runs()[r].Utf8;
        lines.push_back(text);
    }
    return lines;
}

// Puts a broken text back together. With " " the result equals the source only if each break
// replaced exactly one space; with "" only if nothing was dropped.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

}  // namespace

TEST(TextMarkup, SplitsTextIntoColouredSpans) {
    // The hex digits read red, green, blue, alpha. So 0xFF000080 is red at about half alpha, while
    // a tag with six digits, such as #0cff00, means full alpha.
    const Color orange = Color::FromRgba32(0xFFC200FF);
    const Color green = Color::FromRgba32(0x0CFF00FF);
    const Color halfRed = Color::FromRgba32(0xFF000080);
    struct Case {
        std::string Input;
        std::vector<TextSpan> Expected;
    };
    // A span holds its text, whether it is coloured, and the colour. Neighbours of one colour
    // merge, as "r" and "R" become "rR", and an empty coloured pair leaves no span. A closing tag
    // pairs with the nearest open one: in "<color=#0000FF><color=#FF0000>in</color>" it closes the
    // red tag, so the blue tag has no partner and stays as text.
    const std::vector<Case> cases = {
        {"plain", {{"plain", false, {}}}},
        {"", {}},
        {"<color=#FFC200FF>{0}</color>난이도", {{"{0}", true, orange}, {"난이도", false, {}}}},
        {"a<color=#0cff00>b</color>c", {{"a", false, {}}, {"b", true, green}, {"c", false, {}}}},
        {"<color=#FF000080>x</color>", {{"x", true, halfRed}}},
        // Nested: the inner colour wins, the outer one comes back after it.
        {"a<color=#FFC200FF>b<color=#0CFF00FF>c</color>d</color>e",
         {{"a", false, {}}, {"b", true, orange}, {"c", true, green}, {"d", true, orange}, {"e", false, {}}}},
        {"<color=red>r</color><COLOR=#FF0000>R</Color>", {{"rR", true, kRed}}},
        // Unknown tags, broken values and unpaired tags stay in the text.
        {"<b>bold</b>", {{"<b>bold</b>", false, {}}}},
        {"<color=#GG0000FF>x</color>", {{"<color=#GG0000FF>x</color>", false, {}}}},
        {"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", false, {}}}},
        {"<color=#FF0000FF>unclosed", {{"<color=#FF0000FF>unclosed", false, {}}}},
        {"stray</color> end", {{"stray</color> end", false, {}}}},
        {"</color><color=blue>b</color>", {{"</color>", false, {}}, {"b", true, kBlue}}},
        {"<<color=#0000FF>x</color>>", {{"<", false, {}}, {"x", true, kBlue}, {">", false, {}}}},
        {"<color=#0000FF><color=#FF0000>in</color>", {{"<color=#0000FF>", false, {}}, {"in", true, kRed}}},
        {"<color=#FF0000></color>", {}},
        {"a < b > c", {{"a < b > c", false, {}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseColorMarkup(c.Input), c.Expected) << c.Input;
    }
}

TEST(Font, EachLanguageGetsItsFontAndTheCollectionFaceIsFoundByName) {
    auto korean = Font::ForLanguage(TextLanguage::Korean);
    auto english = Font::ForLanguage(TextLanguage::English);
    ASSERT_TRUE(korean);
    ASSERT_TRUE(english);
    EXPECT_EQ(korean->FamilyName(), "NanumGothic");
    EXPECT_EQ(korean->StyleName(), "ExtraBold");
    EXPECT_EQ(english->FamilyName(), "Noto Sans CJK KR");
    EXPECT_EQ(english->StyleName(), "Black");
    // These compare pointers: the languages share one Font object, and asking again does not load
    // another.
    EXPECT_EQ(Font::ForLanguage(TextLanguage::Japanese), english);
    EXPECT_EQ(Font::ForLanguage(TextLanguage::TraditionalChinese), english);
    EXPECT_EQ(Font::ForLanguage(TextLanguage::Korean), korean);

    // Another face of the same collection is another index.
    auto japanese = Font::Load(Font::CjkFontPath, "Noto Sans CJK JP", "Black");
    ASSERT_TRUE(japanese);
    EXPECT_NE(japanese->FaceIndex(), english->FaceIndex());
    std::string error;
    // The file exists but has no such family. The load must fail with a message naming the family,
    // not fall back to some other face in the collection.
    EXPECT_FALSE(Font::Load(Font::CjkFontPath, "No Such Family", "", &error));
    EXPECT_NE(error.find("No Such Family"), std::string::npos);
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf", {}, {}, &error));
}

TEST(Font, KoreanJapaneseAndChineseTextRendersInItsFont) {
    struct Case {
        TextLanguage Language;
        // The characters that must have glyphs, listed apart from the drawn text so that spaces
        // and brackets are not looked up.
        std::u32string CodePoints;
        std::string Utf8;
    };
    const Case cases[] = {
        {TextLanguage::Korean, U"아이템과색상타일", "아이템과 색상타일"},
        {TextLanguage::Japanese, U"アイテムと同じ色タイル", "アイテムと同じ色タイル"},
        {TextLanguage::TraditionalChinese, U"通過和項目相同的色塊", "通過和項目相同的色塊"},
        {TextLanguage::English, U"Press", "Press [Touch]"},
    };
    auto target = RenderSurface::Create();
    for (const Case& c : cases) {
        auto font = Font::ForLanguage(c.Language);
        ASSERT_TRUE(font);
        for (char32_t cp : c.CodePoints) EXPECT_TRUE(font->HasGlyph(cp)) << static_cast<uint32_t>(cp);
        TextSettings settings = Settings(c.Language, 32);
        auto layout = TextLayout::Build(settings, c.Utf8);
        DrawList list;
        // The box is 100 high and centred on y = 560, so it covers rows 510 to 609, the same rows
        // that are scanned below.
        list.Add(
            DrawCommand::MakeText(layout, {315, 560}, {600, 100}, TextAnchor::MiddleCenter, Color::White()));
        target->Render(list);
        Image frame;
        ASSERT_TRUE(target->ReadPixels(frame));
        int lit = 0;
        for (int y = 510; y < 610; ++y) {
            // Adds 1 for each pixel whose red channel is above half. The text is white, so red
            // alone is enough to tell it from the dark background.
            for (int x = 0; x < 630; ++x) lit += frame.At(x, y).R > 128;
        }
        // Having a glyph does not prove that it is drawn, so a fair number of lit pixels is asked
        // for as well.
        EXPECT_GT(lit, 500) << c.Utf8;
    }
}

TEST(TextLayout, BreaksLinesAtNewlinesAndMeasuresThePreferredSize) {
    auto one = TextLayout::Build(Settings(), "Score");
    auto two = TextLayout::Build(Settings(), "Score\nBest");
    auto blank = TextLayout::Build(Settings(), "");
    // A newline at the end opens a second, empty line, so this is as tall as "Score\nBest". Empty
    // text likewise still has one line and its full height.
    auto trailing = TextLayout::Build(Settings(), "Score\n");
    ASSERT_EQ(one->Lines().size(), 1u);
    ASSERT_EQ(two->Lines().size(), 2u);
    ASSERT_EQ(blank->Lines().size(), 1u);
    ASSERT_EQ(trailing->Lines().size(), 2u);
    EXPECT_EQ(LineTexts(*two), (std::vector<std::string>{"Score", "Best"}));
    EXPECT_GT(one->PreferredSize().X, 0);
    EXPECT_FLOAT_EQ(one->PreferredSize().Y, one->LineHeight());
    // The height is one advance for each line after the first, plus the height of a single line.
    EXPECT_FLOAT_EQ(two->PreferredSize().Y, two->LineAdvance() + two->LineHeight());
    EXPECT_FLOAT_EQ(two->PreferredSize().X, std::max(two->Lines()[0].Width, two->Lines()[1].Width));
    EXPECT_FLOAT_EQ(blank->PreferredSize().X, 0);
    EXPECT_FLOAT_EQ(blank->PreferredSize().Y, blank->LineHeight());
    EXPECT_FLOAT_EQ(trailing->PreferredSize().Y, two->PreferredSize().Y);

    // Line spacing scales the advance, not the line's own height.
    TextSettings spaced = Settings();
    spaced.LineSpacing = 2;
    auto wide = TextLayout::Build(spaced, "Score\nBest");
    EXPECT_FLOAT_EQ(wide->LineAdvance(), 2 * two->LineAdvance());
    EXPECT_FLOAT_EQ(wide->PreferredSize().Y, 2 * two->LineAdvance() + two->LineHeight());

    // Without rich text the markup is text and takes room.
    TextSettings literal = Settings();
    literal.RichText = false;
    auto raw = TextLayout::Build(literal, "<color=#FF0000>Score</color>");
    EXPECT_EQ(LineTexts(*raw), (std::vector<std::string>{"<color=#FF0000>Score</color>"}));
    EXPECT_GT(raw->PreferredSize().X, one->PreferredSize().X);
    // With rich text on, the tags add no width: the coloured word measures the same as the plain
    // one.
    EXPECT_FLOAT_EQ(TextLayout::Build(Settings(), "<color=#FF0000>Score</color>")->PreferredSize().X,
                    one->PreferredSize().X);
}

TEST(TextLayout, PreferredSizeGrowsWithTextAndFontSize) {
    const std::string text = "Press the button while the block is going through the colour tile";
    // Lies below every real width, so the first comparison holds.
    float previous = -1;
    // Tries prefixes of 1, 5, 9 and so on characters. The text is plain ASCII, so cutting at a
    // byte never splits a character.
    for (size_t n = 1; n <= text.size(); n += 4) {
        const float width = TextLayout::Build(Settings(), text.substr(0, n))->PreferredSize().X;
        EXPECT_GE(width, previous) << n;
        previous = width;
    }
    Vector2 smaller{};
    for (int size : {10, 14, 20, 28, 40}) {
        const Vector2 now = TextLayout::Build(Settings(TextLanguage::English, size), text)->PreferredSize();
        EXPECT_GT(now.X, smaller.X);
        EXPECT_GT(now.Y, smaller.Y);
        smaller = now;
    }
}

TEST(TextLayout, WordWrapKeepsWordsWholeAndNarrowerBoxesNeverTakeFewerLines) {
    const std::string text =
        "Press the Touch button while the block is going through the Color Tile matched to the item";
    // The narrowest box to try. Below the widest word's own width a word would have to be split,
    // and the checks on whole words would no longer apply.
    float widestWord = 0;
    for (const char* word :
         {"Press", "Touch", "button", "while", "block", "going", "through", "Color", "matched"})
        widestWord = std::max(widestWord, TextLayout::Build(Settings(), word)->PreferredSize().X);
    size_t previousLines = 0;
    float previousHeight = 0;
    // Goes from wide to narrow, so each layout can be compared with the one before: the line count
    // and the height may stay or rise but must not fall.
    for (float width = 600; width >= widestWord; width -= 10) {
        auto layout = TextLayout::Build(Wrapped(width), text);
        SCOPED_TRACE(width);
        const auto lines = LineTexts(*layout);
        EXPECT_EQ(Join(lines, " "), text);  // only the spaces at the breaks are gone
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty());
            EXPECT_NE(lines[i].front(), ' ');
            EXPECT_NE(lines[i].back(), ' ');
            EXPECT_LE(layout->Lines()[i].Width, width);
        }
        // Both previous values start at zero, so the widest box passes and sets the first mark.
        EXPECT_GE(lines.size(), previousLines);
        EXPECT_GE(layout->PreferredSize().Y, previousHeight);
        EXPECT_LE(layout->PreferredSize().X, width);
        previousLines = lines.size();
        previousHeight = layout->PreferredSize().Y;
    }
    // Not wrapping: one line, however wide.
    EXPECT_EQ(TextLayout::Build(Settings(), text)->Lines().size(), 1u);
}

TEST(TextLayout, AWordWiderThanTheBoxBreaksBetweenCharacters) {
    auto layout = TextLayout::Build(Wrapped(50), "Supercalifragilistic go");
    const auto lines = LineTexts(*layout);
    ASSERT_GT(lines.size(), 2u);
    // The space before "go" may vanish at a break or stay inside a line, depending on where the
    // long word ends. All spaces are therefore removed before the characters are compared.
    std::string joined = Join(lines, "");
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    EXPECT_EQ(joined, "Supercalifragilisticgo");
    for (const auto& line : layout->Lines()) EXPECT_LE(line.Width, 50);
    // A box narrower than one character still shows every character, one a line.
    auto tiny = TextLayout::Build(Wrapped(1), "abc");
    EXPECT_EQ(LineTexts(*tiny), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextLayout, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingMarks) {
    struct Case {
        TextLanguage Language;
        std::string Text;
    };
    const Case cases[] = {
        {TextLanguage::Japanese, "アイテムと同じ[色タイル]を通す時に[タッチ]を押してください。"},
        {TextLanguage::TraditionalChinese, "通過和項目相同的[色塊]時，請按[觸摸]。"},
    };
    for (const Case& c : cases) {
        for (float width = 300; width >= 60; width -= 30) {
            auto layout = TextLayout::Build(Wrapped(width, c.Language), c.Text);
            const auto lines = LineTexts(*layout);
            SCOPED_TRACE(c.Text + " at " + std::to_string(width));
            EXPECT_EQ(Join(lines, ""), c.Text);  // nothing dropped: there are no spaces
            EXPECT_GT(lines.size(), 1u);
            // Starts at the second line, because the first begins where the text begins and not at
            // a break.
            for (size_t i = 1; i < lines.size(); ++i) {
                // Searching backwards from position 0 can match only at the very start, so a
                // result other than 0 means the line does not begin with that mark.
                for (const char* mark : {"。", "，", "]", "、"})
                    EXPECT_NE(lines[i].rfind(mark, 0), 0u) << lines[i];
            }
            for (const auto& line : layout->Lines()) EXPECT_LE(line.Width, width);
        }
    }
    // Korean is written with spaces and wraps at them.
    const std::string sentence = "아이템과 동일한 색상타일을 지나갈 때 화면을 터치해주세요.";
    auto korean = TextLayout::Build(Wrapped(200, TextLanguage::Korean), sentence);
    const auto lines = LineTexts(*korean);
    EXPECT_GT(lines.size(), 1u);
    // Joining with single spaces restores the sentence only if no word was split between its
    // syllables.
    EXPECT_EQ(Join(lines, " "), sentence);
}

TEST(TextLayout, RunsFollowTheMarkupColoursAcrossLines) {
    auto layout = TextLayout::Build(Wrapped(160), "Press <color=#FF0000FF>the red button</color> now");
    const auto& runs = layout->Runs();
    // There is text before, inside and after the coloured part, so at least three runs are needed;
    // a line break inside a part adds more.
    ASSERT_GE(runs.size(), 3u);
    std::string coloured;
    for (const auto& run : runs) {
        if (run.HasColor) {
            EXPECT_EQ(run.RunColor, kRed);
            // The bar keeps the runs apart, so "red" is found only if it lies whole within one
            // coloured run.
            coloured += run.Utf8 + "|";
        }
    }
    EXPECT_NE(coloured.find("red"), std::string::npos);
    // Within a line, runs sit one after another.
    for (const auto& line : layout->Lines()) {
        // Begins at the line's second run because each run is compared with the one before it. The
        // first run of a line has no neighbour to its left.
        for (uint32_t r = line.FirstRun + 1; r < line.FirstRun + line.RunCount; ++r) {
            EXPECT_GT(runs[r].X, runs[r - 1].X);
            EXPECT_NEAR(runs[r].X, runs[r - 1].X + runs[r - 1].Width, 2.0f);
        }
    }
}

TEST(TextLayout, MalformedUtf8IsShownAsReplacementCharacters) {
    // Holds a lead byte without its follower, a byte that UTF-8 never uses, two sequences cut
    // short and a zero byte. The zero byte is added as a one-character string because a literal
    // would end at it.
    const std::string bad =
        std::string("ok\xC3") + "\xFF" + "x\xE2\x82" + std::string(1, '\0') + "end\xF0\x9F\x98";
    auto layout = TextLayout::Build(Settings(), bad);
    ASSERT_EQ(layout->Lines().size(), 1u);
    const std::string shown = LineTexts(*layout)[0];
    // EF BF BD is the replacement character in UTF-8. The cut sequence at the end gives three of
    // them, one for each of its bytes. "end" starts a new literal because its "e" is a hex digit
    // and would otherwise be read as part of the escape before it.
    EXPECT_EQ(shown,
              "ok\xEF\xBF\xBD\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBD"
              "end\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // Goes on to drawing, since replaced characters must produce a usable texture and not just the
    // right text.
    layout->Rasterize();
    EXPECT_TRUE(layout->RunTexture(0));
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "Highest Score";
    // Above the largest size allowed, 60, so the first width passes. From then on a narrower box
    // must not get a larger size.
    int previous = 1000;
    for (float width : {400.0f, 200.0f, 120.0f, 60.0f}) {
        const int size = TextLayout::BestFitSize(Settings(), text, {width, 60}, 8, 60);
        EXPECT_LE(size, previous);
        const Vector2 fitted =
            TextLayout::Build(Settings(TextLanguage::English, size), text)->PreferredSize();
        // At the lower limit of 8 the text may still be too big for the box, so fitting is checked
        // only above it.
        if (size > 8) {
            EXPECT_LE(fitted.X, width);
            EXPECT_LE(fitted.Y, 60);
        }
        // Shows that the size is the largest possible: one step more must overflow in width or
        // height. At 60 there is no larger size to try.
        if (size < 60) {
            const Vector2 larger =
                TextLayout::Build(Settings(TextLanguage::English, size + 1), text)->PreferredSize();
            EXPECT_TRUE(larger.X > width || larger.Y > 60) << size;
        }
        previous = size;
    }
    // Nothing fits a box of 1 by 1, and the answer is then the lower limit, not zero.
    EXPECT_EQ(TextLayout::BestFitSize(Settings(), text, {1, 1}, 8, 60), 8);
}

TEST(TextLayout, WithoutAFontEverythingIsEmpty) {
    // Default settings carry no font. The layout then has no lines at all, unlike empty text with
    // a font, which has one.
    TextSettings none;
    auto layout = TextLayout::Build(none, "text");
    EXPECT_TRUE(layout->Lines().empty());
    EXPECT_EQ(layout->PreferredSize(), (Vector2{0, 0}));
    // There is nothing to draw here; the call only has to return.
    layout->Rasterize();
}

TEST(TextCache, ReturnsTheSameLayoutForTheSameTextAndSettings) {
    TextCache cache;
    // Keeping this pointer holds the layout alive, so a later layout cannot take its address and
    // pass for the same one.
    auto a = cache.Get(Settings(), "Score 100");
    EXPECT_EQ(cache.Get(Settings(), "Score 100"), a);
    EXPECT_EQ(cache.Get(Settings(), std::string("Score 100")), a);
    EXPECT_NE(cache.Get(Settings(), "Score 101"), a);
    EXPECT_NE(cache.Get(Settings(TextLanguage::English, 25), "Score 100"), a);
    EXPECT_NE(cache.Get(Settings(TextLanguage::Korean), "Score 100"), a);
    EXPECT_NE(cache.Get(Wrapped(100), "Score 100"), a);
    EXPECT_NE(cache.Get(Wrapped(120), "Score 100"), cache.Get(Wrapped(100), "Score 100"));
    TextSettings bold = Settings();
    bold.Style = FontStyle::Bold;
    EXPECT_NE(cache.Get(bold, "Score 100"), a);
    // The wrap width only counts when wrapping.
    TextSettings unwrapped = Settings();
    unwrapped.WrapWidth = 77;
    EXPECT_EQ(cache.Get(unwrapped, "Score 100"), a);
    // Seven distinct entries: the first text, "Score 101", size 25, Korean, the wrap widths 100
    // and 120, and bold. The unwrapped request with width 77 shares the first entry.
    EXPECT_EQ(cache.Count(), 7u);
}

TEST(TextCache, DropsOldUnheldLayoutsWhenFullAndKeepsHeldOnes) {
    TextCache cache(16);
    auto held = cache.Get(Settings(), "held");
    const TextLayout* heldAddress = held.get();
    // The returned layouts are dropped at once, so apart from "held" nothing outside the cache
    // keeps an entry alive.
    for (int i = 0; i < 200; ++i) cache.Get(Settings(), "changing " + std::to_string(i));
    // The bound lies well above the 16 given to the cache but far below the 201 texts requested,
    // so it shows that entries are dropped without fixing the exact moment.
    EXPECT_LT(cache.Count(), 40u);
    EXPECT_EQ(cache.Get(Settings(), "held").get(), heldAddress);
    // A text asked for every frame stays, held or not.
    cache.Get(Settings(), "steady");
    const TextLayout* steady = cache.Get(Settings(), "steady").get();
    for (int i = 0; i < 200; ++i) {
        // Each round adds one new text and then asks for "steady" again, so it is always among the
        // most recently used entries when old ones are dropped.
        cache.Get(Settings(), "timer " + std::to_string(i));
        EXPECT_EQ(cache.Get(Settings(), "steady").get(), steady);
    }
}

TEST(TextRendering, AlignmentPlacesTheBlockInItsRectangle) {
    auto target = RenderSurface::Create();
    auto layout = TextLayout::Build(Settings(TextLanguage::English, 40), "Hi");
    // Bounding box of the lit pixels of a text drawn in a 600 x 400 box at the canvas centre.
    struct Box {
        // Starts inside out, so the first lit pixel sets all four edges. If nothing is lit, Left
        // stays at 10000 and Right at -1, and the position checks fail.
        int Left = 10000, Right = -1, Top = 10000, Bottom = -1;
    };
    auto litBox = [&](TextAnchor anchor) {
        DrawList list;
        list.Add(DrawCommand::MakeText(layout, {315, 560}, {600, 400}, anchor, Color::White()));
        target->Render(list);
        Image frame;
        EXPECT_TRUE(target->ReadPixels(frame));
        Box box;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                if (frame.At(x, y).R > 128) {
                    box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
                    box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
                }
            }
        }
        return box;
    };
    // The box spans pixels 15..615 across and 360..760 down.
    const Box upperLeft = litBox(TextAnchor::UpperLeft);
    const Box middleCenter = litBox(TextAnchor::MiddleCenter);
    const Box lowerRight = litBox(TextAnchor::LowerRight);
    EXPECT_NEAR(upperLeft.Left, 15, 6);
    // Vertical tolerances scale with the line height because glyphs do not fill their line: there
    // is empty room above and below the letters.
    EXPECT_NEAR(upperLeft.Top, 360, layout->LineHeight() * 0.5f);
    // Dividing by 2.0 keeps the half pixel that whole-number division would lose.
    EXPECT_NEAR((middleCenter.Left + middleCenter.Right) / 2.0, 315, 3);
    EXPECT_NEAR((middleCenter.Top + middleCenter.Bottom) / 2.0, 560, layout->LineHeight() * 0.25f);
    EXPECT_NEAR(lowerRight.Right, 615, 6);
    EXPECT_NEAR(lowerRight.Bottom, 760, layout->LineHeight() * 0.5f);
    EXPECT_LT(upperLeft.Bottom, middleCenter.Top + 30);
    EXPECT_GT(lowerRight.Top, middleCenter.Top);
}

TEST(TextRendering, MarkupColoursTintTheirRunsAndTheLabelAlphaFadesThem) {
    auto target = RenderSurface::Create();
    auto layout = TextLayout::Build(Settings(TextLanguage::English, 40), "<color=#FF0000FF>MMM</color>MMM");
    // Draws the same layout with a given tint and returns three pixel counts in the order red,
    // white, faint. Half of the letters carry markup colour and half take the tint alone.
    auto countColours = [&](Color tint, bool ignoreMarkup) {
        DrawList list;
        DrawCommand text =
            DrawCommand::MakeText(layout, {315, 560}, {600, 100}, TextAnchor::MiddleCenter, tint);
        text.IgnoreMarkupColors = ignoreMarkup;
        list.Add(text);
        target->Render(list);
        Image frame;
        EXPECT_TRUE(target->ReadPixels(frame));
        int red = 0, white = 0, faint = 0;
        for (int y = 500; y < 620; ++y) {
            for (int x = 0; x < 630; ++x) {
                const Rgba8 c = frame.At(x, y);
                // Pixels between the ranges, such as smoothed edges, are counted nowhere. Faint
                // takes in red at half strength: 255 at 0.5 alpha over black is about 128, inside
                // 90 to 150.
                red += c.R > 200 && c.G < 60;
                white += c.R > 200 && c.G > 200;
                faint += c.R > 90 && c.R < 150 && c.G < 30;
            }
        }
        return std::array<int, 3>{red, white, faint};
    };
    const auto full = countColours(Color::White(), false);
    EXPECT_GT(full[0], 300);
    EXPECT_GT(full[1], 300);
    const auto shadow = countColours({0, 0, 1, 1}, true);  // a shadow pass: no red, no white
    // A blue tint has no red in it, and both counts need strong red, so a markup colour that still
    // came through would show here.
    EXPECT_EQ(shadow[0], 0);
    EXPECT_EQ(shadow[1], 0);
    const auto faded = countColours({1, 1, 1, 0.5f}, false);
    // At half alpha no pixel reaches the 200 needed for full red, so the run has to move from the
    // first count to the third.
    EXPECT_EQ(faded[0], 0);
    EXPECT_GT(faded[2], 300);  // red at half alpha over black
}
