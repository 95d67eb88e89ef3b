/*
 * Checks the generated text tables as a caller uses them: which text an entry gives for a
 * language, and when the packed texts behind it are decoded. A lookup goes from a table's
 * Localization call to the PackedTextStore held by that table, which keeps the texts of one
 * language at a time. The current language is shared by the process, so the fixture resets the
 * state around its cases. A last case outside the fixture uses a table whose store has the wrong
 * type and one whose store class is missing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/generated/LangTables.h"
#include "app/interface/AppAssemblies.h"
#include "app/interface/PackedTextStore.h"
#include "app/tests/generated/Shapes.h"
#include "app/tests/support/ShapeAssemblies.h"
#include "base/interface/AssemblyRegistry.h"
#include "base/interface/EnumSystem.h"
#include "base/interface/ProcessState.h"
#include "base/interface/Utf.h"

namespace {

using namespace Kiro;
using K::App::LangCommon;
using K::App::LangNoun;
using K::App::LangPopupMessage;
using K::App::LangTutorialMiniGame;
using Language = K::KiroSystem::Localization;

// Cases write the process-wide FocusLocalization, so the state is reset before and after each one;
// otherwise a language set in one case could decide the one-argument lookups of the next.
// Registration has to follow the reset.
class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        KiroSystem::ResetProcessState();
        App::RegisterAppAssemblies(KiroSystem::AssemblyRegistry::Process());
    }
    void TearDown() override { KiroSystem::ResetProcessState(); }

    // The count is read without naming a store, so decodes by different tables all raise it.
    // Compare two readings, not the number itself.
    static int64_t Decodes() { return App::PackedTextStore::DecodeCountForTests(); }
};

TEST_F(LocalizedTextTest, TheLanguageGivenWinsOverTheCurrentOne) {
    KiroSystem::EnumSystem::FocusLocalization = Language::US;
    EXPECT_EQ(LangNoun_Extention::Localization(LangNoun::E::Confirm, Language::JP), "確認");
    EXPECT_EQ(LangNoun_Extention::Localization(LangNoun::E::Confirm), "Confirm");
}

TEST_F(LocalizedTextTest, TheOneArgumentFormFollowsTheCurrentLanguage) {
    KiroSystem::EnumSystem::FocusLocalization = Language::KR;
    EXPECT_EQ(LangNoun_Extention::Localization(LangNoun::E::Options), "설정");
    KiroSystem::EnumSystem::FocusLocalization = Language::US;
    EXPECT_EQ(LangNoun_Extention::Localization(LangNoun::E::Options), "Options");
}

// Texts as they are written down, the two characters backslash and n included.
TEST_F(LocalizedTextTest, TextsAsWritten) {
    struct Case {
        const char* What;
        // Held as a function so that each lookup runs in the loop below, next to its comparison,
        // and not while the array is built. The stores then change language in the order listed.
        std::function<std::string()> Got;
        std::string Expected;
    };
    // The rows take in both ends of LangCommon, format texts whose {0} comes back unfilled, and
    // language names: Japanese is 日語 in TW, while Korean keeps its own script even in US.
    const Case cases[] = {
        {"OtherRank_Format KR",
         [] { return LangCommon_Extention::Localization(LangCommon::E::OtherRank_Format, Language::KR); },
         "{0}위"},
        {"OtherRank_Format US",
         [] { return LangCommon_Extention::Localization(LangCommon::E::OtherRank_Format, Language::US); },
         "{0}th"},
        {"LockMessageFormat US",
         [] { return LangCommon_Extention::Localization(LangCommon::E::LockMessageFormat, Language::US); },
         "NoUse"},
        {"Tutorial_BestRecord US",
         [] { return LangCommon_Extention::Localization(LangCommon::E::Tutorial_BestRecord, Language::US); },
         "▲\\nBest Record"},
        {"first row",
         [] { return LangCommon_Extention::Localization(LangCommon::E::GameResult, Language::US); },
         "RESULT"},
        {"last row",
         [] { return LangCommon_Extention::Localization(LangCommon::E::Contact_Us, Language::TW); },
         "聯絡我們"},
        {"Japanese TW", [] { return LangNoun_Extention::Localization(LangNoun::E::Japanese, Language::TW); },
         "日語"},
        {"Japanese JP", [] { return LangNoun_Extention::Localization(LangNoun::E::Japanese, Language::JP); },
         "日本語"},
        {"Korean US", [] { return LangNoun_Extention::Localization(LangNoun::E::Korean, Language::US); },
         "한국어"},
        {"DonotSkipAds US",
         [] {
             return LangPopupMessage_Extention::Localization(LangPopupMessage::E::DonotSkipAds, Language::US);
         },
         "You have to watch Ads in order to Save your Record."},
        {"GameReview KR",
         [] {
             return LangPopupMessage_Extention::Localization(LangPopupMessage::E::GameReview, Language::KR);
         },
         "게임을 재미있게 즐기고 계신가요?\\n리뷰를 남겨주시면 저희에게 힘이 됩니다."},
        {"Tuto_RemainTime US",
         [] {
             return LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_RemainTime,
                                                                 Language::US);
         },
         "REMAINING TIME\\n▼"},
        {"Tuto_BrewvaleRule JP",
         [] {
             return LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_BrewvaleRule,
                                                                 Language::JP);
         },
         "▲\\nアイテムと同じ<color=#0CFF00FF>[色タイル]</color>を通す時に<color=#FF0000FF>[タッチ]</"
         "color>を押してください。\\n▼"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Got(), c.Expected) << c.What;

    EXPECT_EQ(LangCommon_Extention::Localization(LangCommon::E::LockMessageFormat, Language::JP),
              LangCommon_Extention::Localization(LangCommon::E::LockMessageFormat, Language::KR));
    std::string remain =
        LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_RemainTime, Language::US);
    // Counts UTF-16 units: 14 for REMAINING TIME, 2 for the backslash and the n, 1 for the
    // triangle, which makes 17. In UTF-8 the triangle takes 3 bytes, so remain.size() is 19. A
    // real line break would bring the 17 down to 16.
    EXPECT_EQ(KiroSystem::Utf8ToUtf16(remain).size(), 17u);
}

TEST_F(LocalizedTextTest, WhatIsNoRowHasTheEmptyTextInEveryLanguage) {
    for (Language l : {Language::US, Language::KR, Language::JP, Language::TW}) {
        SCOPED_TRACE(static_cast<int>(l));
        EXPECT_EQ(LangCommon_Extention::Localization(LangCommon::E::Empty, l), "");
        EXPECT_EQ(LangCommon_Extention::Localization(LangCommon::E::None, l), "");
        // These numbers pass IsValid and still have no text, so callers cannot take IsValid as a
        // promise of one.
        for (int free : {5, 6, 11, 12}) {
            EXPECT_TRUE(LangCommon_Extention::IsValid(static_cast<LangCommon::E>(free)));
            EXPECT_EQ(LangCommon_Extention::Localization(static_cast<LangCommon::E>(free), l), "") << free;
        }
        EXPECT_EQ(LangNoun_Extention::Localization(static_cast<LangNoun::E>(LangNoun::End), l), "");
        // A popup event without a namesake among the messages shows nothing.
        EXPECT_EQ(LangPopupMessage_Extention::Localization(LangPopupMessage::GetByName("ResultPuzzle"), l),
                  "");
    }
}

TEST_F(LocalizedTextTest, TheTextTablesAreEmptyRowTables) {
    // Rows count from 1, so End is the number of rows plus one: 28 kinds give End 29. The free
    // numbers 5, 6, 11 and 12 take up rows too, and MoveCount at 7 comes right after two of them.
    EXPECT_EQ(LangCommon::End, 29);
    EXPECT_EQ(LangCommon::Kinds.size(), 28u);
    EXPECT_EQ(LangCommon::Kinds.front(), LangCommon::E::GameResult);
    EXPECT_EQ(LangCommon::GetByName("MoveCount"), LangCommon::E::MoveCount);
    EXPECT_EQ(LangCommon_Extention::Index(LangCommon::E::MoveCount), 7);
    EXPECT_EQ(LangNoun::End, 16);
    EXPECT_EQ(LangPopupMessage::End, 13);
    EXPECT_EQ(LangTutorialMiniGame::End, 12);
    EXPECT_EQ(LangPopupMessage_Extention::Index(LangPopupMessage::GetByName("ViewAdsAndGetLargeColorBar")),
              12);
    // Empty is known to the hash lookup and to ToString, but the name lookup answers None for it.
    // Going from the value to its name and back therefore does not return Empty.
    EXPECT_EQ(LangNoun::GetByHash32(-1318789828), LangNoun::E::Empty);
    EXPECT_EQ(LangNoun::GetByName("Empty"), LangNoun::E::None);
    EXPECT_EQ(LangNoun_Extention::ToString(LangNoun::E::Empty), "Empty");
    EXPECT_FALSE(LangNoun_Extention::IsValid(LangNoun::E::Empty));
}

TEST_F(LocalizedTextTest, AStoreDecodesOnlyWhenItsLanguageChanges) {
    using E = LangNoun::E;
    // Brings the store to KR before the count is read, so that a language left in it by an earlier
    // case cannot add a decode to the measured part.
    LangNoun_Extention::Localization(E::Confirm, Language::KR);
    int64_t start = Decodes();
    EXPECT_EQ(LangNoun_Extention::Localization(E::Confirm, Language::KR), "확인");
    EXPECT_EQ(LangNoun_Extention::Localization(E::Exit, Language::KR), "나가기");
    EXPECT_EQ(Decodes(), start) << "the held language decodes nothing";
    // Rows outside the table are answered before the language is looked at.
    EXPECT_EQ(LangNoun_Extention::Localization(E::Empty, Language::JP), "");
    EXPECT_EQ(LangNoun_Extention::Localization(E::None, Language::TW), "");
    EXPECT_EQ(Decodes(), start);
    // Alternating languages decodes at every call.
    EXPECT_EQ(LangNoun_Extention::Localization(E::Cancel, Language::JP), "キャンセル");
    EXPECT_EQ(LangNoun_Extention::Localization(E::Cancel, Language::KR), "취소");
    EXPECT_EQ(LangNoun_Extention::Localization(E::Cancel, Language::JP), "キャンセル");
    // The store still held KR, so JP, KR and JP again are three changes of language and three
    // decodes. Cancel in JP twice in a row would have cost one.
    EXPECT_EQ(Decodes(), start + 3);
    // Each table has its own store.
    EXPECT_EQ(LangCommon_Extention::Localization(LangCommon::E::GameStart, Language::JP), "ゲームスタート");
    EXPECT_EQ(LangNoun_Extention::Localization(E::Pause, Language::JP), "一時停止");
}

TEST_F(LocalizedTextTest, ALanguageOutsideTheTablesFailsAndKeepsTheHeldTexts) {
    using E = LangNoun::E;
    EXPECT_EQ(LangNoun_Extention::Localization(E::BGM, Language::TW), "背景音樂");
    int64_t start = Decodes();
    // BGM is a real row, so here the language does matter, unlike for Empty and None above. Both
    // languages must throw without touching the held TW texts.
    EXPECT_THROW(LangNoun_Extention::Localization(E::BGM, Language::End), IndexOutOfRangeException);
    EXPECT_THROW(LangNoun_Extention::Localization(E::BGM, Language::None), IndexOutOfRangeException);
    // Read anew because a failed lookup may or may not count as a decode; the TW lookup after it
    // must add none.
    int64_t afterFailures = Decodes();
    EXPECT_EQ(LangNoun_Extention::Localization(E::BGM, Language::TW), "背景音樂");
    EXPECT_EQ(Decodes(), afterFailures) << "the texts of TW are still held";
    EXPECT_GE(afterFailures, start);
}

TEST_F(LocalizedTextTest, EachTableHoldsAStoreOfItsOwnClass) {
    LangCommon_Extention::Localization(LangCommon::E::GameResult, Language::US);
    auto* store = dynamic_cast<App::PackedTextStore*>(K::App::Inner::LangCommon::_localization.get());
    // The cast gives null for a missing store as well as for one of another type, and the
    // assertion stops the case before ClassName is called on it.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->ClassName(), "Kiro.Localization.LangCommon");
    LangTutorialMiniGame_Extention::Localization(LangTutorialMiniGame::E::Tuto_Item, Language::US);
    store = dynamic_cast<App::PackedTextStore*>(K::App::Inner::LangTutorialMiniGame::_localization.get());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->ClassName(), "Kiro.Localization.LangTutorialMiniGame");
}

// A class of the store's name that is no text store leaves the table without
// texts (each text lookup fails), and a missing class fails the table's use.
TEST(LocalizedTextBinding, AStoreThatIsNoneFailsItsLookups) {
    Testing::RegisterShapeAssemblies();
    struct NotAStore final : KiroSystem::Object {};
    KiroSystem::LoadedAssembly& odd = KiroSystem::AssemblyRegistry::Process().LoadOnce("OddStores");
    // LoadOnce can hand back an assembly that an earlier run of this case in the same process
    // already filled, so the class is added only if absent.
    if (odd.FindType("Kiro.Shapes.OddTexts") == nullptr) odd.AddType<NotAStore>("Kiro.Shapes.OddTexts");

    using Odd = K::App::Shapes::OddTexts;
    EXPECT_THROW(Shapes__OddTexts_Extention::Localization(Odd::E::Only, Language::US),
                 NullReferenceException);
    EXPECT_EQ(Shapes__OddTexts_Extention::ToString(Odd::E::Only), "Only");

    using Lost = K::App::Shapes::LostTexts;
    EXPECT_THROW(Shapes__LostTexts_Extention::Localization(Lost::E::Only, Language::US),
                 NullReferenceException);
    // GetByIndex needs no text, yet it fails too: without the store's class the table cannot be
    // used, while OddTexts above loses its texts but still answers ToString.
    EXPECT_THROW(Lost::GetByIndex(1), NullReferenceException) << "the table stays unbound";
}

}  // namespace
