/*
 * Checks the generated enum tables of the view layer: lookups by index, hash and name, and the
 * answers for input that matches nothing. Two sorts of table behave differently. Screen kinds have
 * name hashes as their values and need translating to positions, while the plain tables use small
 * numbers that serve as index and value alike. The screen templates that the fixture stores are
 * used to check that a kind leads to its own template.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/interface/Hash.h"
#include "resources/generated/ViewGroup_MiniGame.h"
#include "view/generated/ViewTableProbes.h"
#include "view/generated/ViewTables.h"
#include "view/tests/ViewFixture.h"

namespace {

using namespace Kiro;
using K::View::PuzzlePopupEvent;
using K::View::UIButtonEvent;
using K::View::ViewGroup;
using Kiro::Testing::ViewTest;

using ViewTableTest = ViewTest;

// The fixed count makes a table that is added or dropped show up here, and the assertion stops the
// case before a wrong list is walked.
TEST_F(ViewTableTest, EveryTableAnswersByIndexHashAndName) {
    std::vector<Testing::TableProbe> probes = Testing::ViewTableProbes();
    ASSERT_EQ(probes.size(), 9u);
    for (const Testing::TableProbe& probe : probes) Testing::ExpectTableAnswers(probe);
}

// The screen kinds are valued by their name hashes: the lookups translate
// between values and positions, and a kind's template is the catalogue row of
// its position, named after it.
TEST_F(ViewTableTest, ScreenKindsTranslateBetweenHashesAndPositions) {
    EXPECT_EQ(ViewGroup::GetByIndex(0), ViewGroup::E::GameEnd);
    // Compared as unsigned because this hash is above the int32_t maximum.
    EXPECT_EQ(static_cast<uint32_t>(ViewGroup::GetByIndex(0)), 0x8BC6F270u);
    EXPECT_EQ(ViewGroup::GetByIndex(8), ViewGroup::E::PausePopup);
    // The positions run from 0 to 8, so 9 and -1 test the first index beyond each end; both give
    // None.
    EXPECT_EQ(ViewGroup::GetByIndex(9), ViewGroup::E::None);
    EXPECT_EQ(ViewGroup::GetByIndex(-1), ViewGroup::E::None);
    EXPECT_EQ(ViewGroup_Extention::Index(ViewGroup::E::GameTitle), 6);
    EXPECT_EQ(ViewGroup_Extention::Index(ViewGroup::E::GameOption), 2);
    EXPECT_EQ(ViewGroup_Extention::Index(ViewGroup::E::None), -1);
    EXPECT_FALSE(ViewGroup_Extention::IsValid(static_cast<ViewGroup::E>(0)));
    EXPECT_EQ(static_cast<int32_t>(ViewGroup::E::GameTutorial), 268677287);
    EXPECT_EQ(ViewGroup::GetByHash32(KiroSystem::Hash::Compute32(0, "GameMain")), ViewGroup::E::GameMain);
    // Names are matched with their case, so "gamemain" does not find GameMain.
    EXPECT_EQ(ViewGroup::GetByName("gamemain"), ViewGroup::E::None);
    // Holds the kinds and the catalogue rows to the same order. A row inserted in only one of the
    // two tables would pair kinds with the wrong templates from that position on.
    for (ViewGroup::E kind : ViewGroup::Kinds) {
        const int32_t position = ViewGroup_Extention::Index(kind);
        EXPECT_EQ(ViewGroup_MiniGame__Prefabs__VG_Extention::ToString(
                      K::R::ViewGroup_MiniGame::Prefabs__VG::GetByIndex(position)),
                  ViewGroup_Extention::ToString(kind) + "__VG");
    }

    EXPECT_EQ(ViewGroup_Extention::GetPrefab(ViewGroup::E::None), nullptr);
    // 6 is GameTitle's position, not its value. A position cast to the enum is no kind, so it gets
    // null where the real value below gets a template.
    EXPECT_EQ(ViewGroup_Extention::GetPrefab(static_cast<ViewGroup::E>(6)), nullptr);
    std::shared_ptr<Platform::Template> title = ViewGroup_Extention::GetPrefab(ViewGroup::E::GameTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Root().Name, "GameTitle__VG");
    // A second request returns the same shared object, so callers share one template and must not
    // treat it as their own copy.
    EXPECT_EQ(ViewGroup_Extention::GetPrefab(ViewGroup::E::GameTitle), title);
}

TEST_F(ViewTableTest, PlainTablesKeepTheirNumbers) {
    // A plain table turns an index into a value without a range check: 7 comes back as value 7
    // although no such event exists. IsValid is what tells it apart.
    EXPECT_EQ(UIButtonEvent::GetByIndex(7), static_cast<UIButtonEvent::E>(7));
    EXPECT_FALSE(UIButtonEvent_Extention::IsValid(static_cast<UIButtonEvent::E>(7)));
    EXPECT_EQ(UIButtonEvent::GetByHash32(KiroSystem::Hash::Compute32(0, "Click")), UIButtonEvent::E::Click);
    EXPECT_EQ(static_cast<int32_t>(UIButtonEvent::E::Up), 2);
    EXPECT_EQ(static_cast<int32_t>(K::View::UILabelAutoSize::E::Witdh), 1);
    // The common popup's kinds keep position 5 free.
    EXPECT_EQ(static_cast<int32_t>(PuzzlePopupEvent::E::ViewAdsAndGetLargeColorBar), 12);
    // End is one past the highest value, 12, and so counts the unused 5 as well.
    EXPECT_EQ(PuzzlePopupEvent::End, 13);
    EXPECT_EQ(static_cast<int32_t>(PuzzlePopupEvent::E::ResultPuzzle), 6);
    // IsValid accepts the unused 5 even though no name belongs to it, so a valid value here is not
    // proof of a named kind.
    EXPECT_TRUE(PuzzlePopupEvent_Extention::IsValid(static_cast<PuzzlePopupEvent::E>(5)));
    EXPECT_EQ(PuzzlePopupEvent::GetByName("5"), PuzzlePopupEvent::E::None);
    EXPECT_EQ(K::View::EnumName(K::View::ViewGroupState::E::None), "None");
    EXPECT_EQ(K::View::EnumName(K::View::ViewGroupState::E::Show), "Show");
    // A value without a name is printed as its number, so logs stay readable for unexpected
    // states.
    EXPECT_EQ(K::View::EnumName(static_cast<K::View::ViewGroupState::E>(9)), "9");
}

}  // namespace
