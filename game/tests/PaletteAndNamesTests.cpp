/*
 * Pins the palette's colours and the texts LangName gives for languages, popup kinds and
 * difficulties. The name cases set the process-wide FocusLocalization themselves before asking,
 * since the text depends on it. Enum values are written as plain numbers and cast, which lets the
 * tables include values outside the enums; those have to give an empty text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/generated/LangTables.h"
#include "base/interface/EnumSystem.h"
#include "game/interface/ViewColors.h"
#include "game/interface/ViewExtention.h"
#include "game/tests/GameFixture.h"

namespace Kiro::Testing {
namespace {

using View::ViewColors;
using View::ViewExtention;
using Language = K::KiroSystem::Localization;

TEST(ViewColors, EveryColourIsItsBytesOver255AndTheShadowsAreExactGreys) {
    struct Case {
        const char* Name;
        Platform::Color Colour;
        int R, G, B, A;
    };
    // Alpha0 is white with alpha 0, not black, so it differs from Alpha100 in the alpha byte
    // alone.
    const Case cases[] = {
        {"Alpha100", ViewColors::Alpha100, 255, 255, 255, 255},
        {"Alpha0", ViewColors::Alpha0, 255, 255, 255, 0},
        {"DisableTop", ViewColors::DisableTop, 236, 236, 236, 255},
        {"DisableDown", ViewColors::DisableDown, 176, 175, 175, 255},
        {"RedTop", ViewColors::RedTop, 241, 184, 174, 255},
        {"RedDown", ViewColors::RedDown, 255, 246, 239, 255},
        {"YellowTop", ViewColors::YellowTop, 241, 239, 194, 255},
        {"YellowDown", ViewColors::YellowDown, 250, 254, 238, 255},
        {"SoundOn", ViewColors::SoundOn, 32, 223, 104, 255},
        {"SoundOff", ViewColors::SoundOff, 127, 127, 127, 255},
        {"SkyBlue", ViewColors::SkyBlue, 35, 225, 253, 255},
        {"Yellow", ViewColors::Yellow, 253, 197, 35, 255},
        {"Potion_Red", ViewColors::Potion_Red, 255, 116, 116, 255},
        {"Potion_Green", ViewColors::Potion_Green, 203, 255, 153, 255},
        {"Potion_Blue", ViewColors::Potion_Blue, 153, 235, 255, 255},
        {"White", ViewColors::White, 255, 255, 255, 255},
        {"Black", ViewColors::Black, 0, 0, 0, 255},
        {"NormalTop", ViewColors::NormalTop, 253, 214, 2, 255},
        {"NormalDown", ViewColors::NormalDown, 250, 149, 0, 255},
        {"FeverTop", ViewColors::FeverTop, 255, 255, 0, 255},
        {"FeverDown", ViewColors::FeverDown, 0, 255, 0, 255},
        {"SuperFeverTop", ViewColors::SuperFeverTop, 255, 0, 255, 255},
        {"SuperFeverDown", ViewColors::SuperFeverDown, 0, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each channel is its byte divided by 255: for DisableDown, 176 gives about 0.690 and 175
        // about 0.686.
        const Platform::Color expected{static_cast<float>(c.R) / 255.0f, static_cast<float>(c.G) / 255.0f,
                                       static_cast<float>(c.B) / 255.0f, static_cast<float>(c.A) / 255.0f};
        EXPECT_EQ(c.Colour, expected);
        // The way back is checked as well: turning the floats into bytes must give the very
        // numbers of the table.
        EXPECT_EQ(c.Colour.ToRgba8(),
                  (Platform::Rgba8{static_cast<uint8_t>(c.R), static_cast<uint8_t>(c.G),
                                   static_cast<uint8_t>(c.B), static_cast<uint8_t>(c.A)}));
    }

    // These greys are given as decimals because most of them are no whole byte: 0.85 * 255 is
    // 216.75 and 0.7 * 255 is 178.5. The number in the name is the percentage taken off, so 15
    // leaves 0.85.
    const std::pair<Platform::Color, float> shadows[] = {{ViewColors::ShadowPer15, 0.85f},
                                                         {ViewColors::ShadowPer30, 0.7f},
                                                         {ViewColors::ShadowPer45, 0.55f},
                                                         {ViewColors::ShadowPer60, 0.4f}};
    for (const auto& [colour, grey] : shadows) EXPECT_EQ(colour, (Platform::Color{grey, grey, grey, 1.0f}));
    // 0.4 * 255 is 102, the one grey of the four that falls on a whole byte.
    EXPECT_EQ(ViewColors::ShadowPer60.ToRgba8().R, 102);
}

using LanguageNames = GameTest;

// What each language value is called, with the texts shown in each of the four languages.
TEST_F(LanguageNames, ALanguageIsNamedInTheCurrentLanguageAndAnyOtherValueIsEmpty) {
    struct Case {
        int Value;
        const char* InUs;
        const char* InKr;
        const char* InJp;
        const char* InTw;
    };
    // Only the row of value 2 changes with the language shown: the fourth language writes it
    // differently. The other names stay the same in all four.
    const Case cases[] = {
        {-1, "", "", "", ""},
        {0, "English", "English", "English", "English"},
        {1, "한국어", "한국어", "한국어", "한국어"},
        {2, "日本語", "日本語", "日本語", "日語"},
        {3, "繁體中文", "繁體中文", "繁體中文", "繁體中文"},
        {4, "", "", "", ""},
        {-7, "", "", "", ""},
        {99, "", "", "", ""},
    };
    for (const Case& c : cases) {
        // The order must follow the language values 0 to 3, because the loop uses the same number
        // as index and as the current language.
        const char* expected[] = {c.InUs, c.InKr, c.InJp, c.InTw};
        for (int shown = 0; shown < 4; ++shown) {
            SCOPED_TRACE(std::to_string(c.Value) + " shown in " + std::to_string(shown));
            KiroSystem::EnumSystem::FocusLocalization = static_cast<Language>(shown);
            EXPECT_EQ(ViewExtention::LangName(static_cast<Language>(c.Value)), expected[shown]);
        }
    }
}

TEST_F(LanguageNames, APopupKindGivesTheMessageOfItsNameAndKindsWithoutOneGiveNothing) {
    using Kind = K::View::PuzzlePopupEvent::E;
    using Message = K::App::LangPopupMessage::E;
    struct Case {
        int Kind;
        Message Row;  // None: the empty text
    };
    // Kinds stand here as numbers and messages as names, so a kind that moves to another position
    // in its enum makes a row fail.
    const Case cases[] = {
        {-1, Message::None},
        {0, Message::ExitGame},
        {1, Message::ExitPuzzle},
        {2, Message::ExitIllust},
        {3, Message::GameReview},
        {4, Message::RestartPuzzle},
        {5, Message::None},  // the position kept free
        {6, Message::None},  // ResultPuzzle has no message
        {7, Message::DonotSkipAdsForItem},
        {8, Message::ViewAdsAndGetHint},
        {9, Message::ViewAdsAndGetPassFormat},
        {10, Message::ViewAdsAndGetChangeObject},
        {11, Message::ViewAdsAndGetOmbrinHide},
        {12, Message::ViewAdsAndGetLargeColorBar},
        {13, Message::None},
        {-100, Message::None},
    };
    for (int shown = 0; shown < 4; ++shown) {
        const auto language = static_cast<Language>(shown);
        KiroSystem::EnumSystem::FocusLocalization = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.Kind) + " shown in " + std::to_string(shown));
            std::string name;
            // A throw is recorded as a failure and the loop goes on; name then stays empty.
            EXPECT_NO_THROW(name = ViewExtention::LangName(static_cast<Kind>(c.Kind)));
            // The expected text comes from the message table itself, so this proves the choice of
            // row and language, not the wording.
            EXPECT_EQ(name, LangPopupMessage_Extention::Localization(c.Row, language));
            // Also catches a gap in the table: a kind with a message must have a text in each of
            // the four languages, and only None may be empty.
            EXPECT_EQ(name.empty(), c.Row == Message::None);
        }
    }
    // The table keeps a line break as the two characters "\\n"; the label turns them into one.
    KiroSystem::EnumSystem::FocusLocalization = Language::KR;
    // This text and the one below are written out, which pins the actual wording that the loop
    // cannot check.
    EXPECT_EQ(ViewExtention::LangName(Kind::ViewAdsAndGetLargeColorBar),
              "광고를 시청하고 아이템을 사용하시겠습니까?\\n색상타일이 넓어집니다.");
    KiroSystem::EnumSystem::FocusLocalization = Language::US;
    EXPECT_EQ(ViewExtention::LangName(Kind::ExitGame), "Do you want to Quit?");
}

TEST_F(LanguageNames, ADifficultyGivesTheNounOfItsName) {
    KiroSystem::EnumSystem::FocusLocalization = Language::JP;
    // The values -1 and 3 lie just outside the valid 0 to 2. The nouns are expected in English
    // letters although the current language is JP.
    const std::pair<int, const char*> cases[] = {{-1, ""}, {0, "EASY"}, {1, "NORMAL"}, {2, "HARD"}, {3, ""}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ViewExtention::LangName(static_cast<K::App::PuzzleDifficulty::E>(value)), expected)
            << value;
}

}  // namespace
}  // namespace Kiro::Testing
