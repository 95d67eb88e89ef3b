/*
 * Holds the generated tables of the screens' controls to fixed numbers, since code that keeps a
 * row or a hash would otherwise reach another control when a table shifts. The fixture registers
 * the screens' classes before each test. General checks then go through the probes, table by
 * table, while the remaining tests call the typed classes directly for chosen rows, limits, groups
 * and names. In all of them -1, or None, is the answer for something that is not there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/interface/Hash.h"
#include "screens/generated/BasicElements.h"
#include "screens/generated/GameEndElements.h"
#include "screens/generated/GameMainElements.h"
#include "screens/generated/GameOptionElements.h"
#include "screens/generated/GamePopupElements.h"
#include "screens/generated/GameResultElements.h"
#include "screens/generated/GameStartElements.h"
#include "screens/generated/GameTitleElements.h"
#include "screens/generated/GameTutorialElements.h"
#include "screens/generated/PausePopupElements.h"
#include "screens/generated/ScreenElementProbes.h"
#include "screens/interface/ScreensAssemblies.h"

namespace {

using namespace Kiro;
using namespace Kiro::K::View;

// Registration runs before each test, not once per suite, which relies on a repeated registration
// adding nothing.
class ElementTableTest : public ::testing::Test {
protected:
    void SetUp() override { Screens::RegisterScreensAssemblies(KiroSystem::AssemblyRegistry::Process()); }
};

// Computes a name's hash at run time, for cases that start from a name. The cases with hexadecimal
// constants instead pin the hash value itself, so they would also notice a change in the hash
// function.
int32_t Hash(const char* name) {
    return KiroSystem::Hash::Compute32(0, name);
}

// Gives the plain number of any table's enumerator, so that rows of different enum types can be
// compared in one list. None becomes -1.
template <class E>
int32_t N(E e) {
    return static_cast<int32_t>(e);
}

TEST_F(ElementTableTest, EveryTableAnswersByIndexHashAndName) {
    std::vector<Testing::TableProbe> probes = Testing::ScreenElementProbes();
    size_t positions = 0, groups = 0;
    for (const Testing::TableProbe& probe : probes) {
        Testing::ExpectTableAnswers(probe);
        // Every position counts, including those without a name, so the sum equals the End values
        // in the last test of this file added together: 330 over 45 tables.
        positions += probe.Rows.size();
        groups += probe.Series.size();
    }
    EXPECT_EQ(probes.size(), 45u);
    EXPECT_EQ(positions, 330u);
    EXPECT_EQ(groups, 13u);
}

// The rows the screens, their buttons and their typed access rely on.
TEST_F(ElementTableTest, KnownRows) {
    // Got is a function, so the lookup runs in the loop below and a failure is reported with the
    // text in What.
    struct Case {
        const char* What;
        std::function<int32_t()> Got;
        int32_t Expected;
    };
    // Hash constants such as 0xCB66925E are above the largest int32_t, so they are written
    // unsigned and cast, which keeps their bits and gives a negative number. The same hash means
    // different rows in different tables: 0x9118A7D5 is Root, at 0 in GameEndAnimation and at 4 in
    // GameResultUIPanel. GetByIndex(75) returns 75 although GameMainUIImage ends at 74, because it
    // does not check the range. Object_39 (61) stands before ObjectBg_00 (62), so the catalogue's
    // order rule does not hold here.
    const Case cases[] = {
        {"GameEnd ContinueButton by hash",
         [] { return N(GameEndUIButton::GetByHash32(static_cast<int32_t>(0xCB66925Eu))); }, 0},
        {"GameEnd ExitButton by hash",
         [] { return N(GameEndUIButton::GetByHash32(static_cast<int32_t>(0xA8324FA7u))); }, 1},
        {"GameEnd ContinueButton hash + 1",
         [] { return N(GameEndUIButton::GetByHash32(static_cast<int32_t>(0xCB66925Fu))); }, -1},
        {"GameEnd ExitButton hash + 1",
         [] { return N(GameEndUIButton::GetByHash32(static_cast<int32_t>(0xA8324FA8u))); }, -1},
        {"GameEnd animation Root",
         [] { return N(GameEndAnimation::GetByHash32(static_cast<int32_t>(0x9118A7D5u))); }, 0},
        {"GameResult panel Root by hash",
         [] { return N(GameResultUIPanel::GetByHash32(static_cast<int32_t>(0x9118A7D5u))); }, 4},
        {"GameResult panel Root by name", [] { return N(GameResultUIPanel::GetByName("Root")); }, 4},
        {"GameResult panel root", [] { return N(GameResultUIPanel::GetByName("root")); }, -1},
        {"GameResult ScrollTextPanel", [] { return N(GameResultUIPanel::E::ScrollTextPanel); }, 7},
        {"GameResult ScrollView", [] { return N(GameResultUIPanel::E::ScrollView); }, 8},
        {"GameResult MyScoreListText", [] { return N(GameResultUILabel::E::MyScoreListText); }, 2},
        {"GameMain TouchButton",
         [] { return N(GameMainUIButton::GetByHash32(static_cast<int32_t>(0x84AA69F8u))); }, 2},
        {"GameMain touchbutton hash", [] { return N(GameMainUIButton::GetByHash32(Hash("touchbutton"))); },
         -1},
        {"GameMain hash 0", [] { return N(GameMainUIButton::GetByHash32(0)); }, -1},
        {"GameMain hash -1", [] { return N(GameMainUIButton::GetByHash32(-1)); }, -1},
        {"GameMain ShowHintButton",
         [] { return N(GameMainUIButton::GetByHash32(static_cast<int32_t>(0xBEF2C3C1u))); }, 1},
        {"GameMain TouchButton by name", [] { return N(GameMainUIButton::GetByName("TouchButton")); }, 2},
        {"GameMain touchbutton", [] { return N(GameMainUIButton::GetByName("touchbutton")); }, -1},
        {"GameMain trailing blank", [] { return N(GameMainUIButton::GetByName("TouchButton ")); }, -1},
        {"GameMain empty name", [] { return N(GameMainUIButton::GetByName("")); }, -1},
        {"GameMain null name",
         [] { return N(GameMainUIButton::GetByName(static_cast<const char*>(nullptr))); }, -1},
        {"GameMain GetByIndex(75)", [] { return N(GameMainUIImage::GetByIndex(75)); }, 75},
        {"GameMain Index(None)", [] { return GameMainUIImage_Extention::Index(GameMainUIImage::E::None); },
         -1},
        {"GameMain Fill", [] { return N(GameMainUIImage::E::Fill); }, 12},
        {"GameMain FlaskBottle_00", [] { return N(GameMainUIImage::E::FlaskBottle_00); }, 13},
        {"GameMain Object_39", [] { return N(GameMainUIImage::E::Object_39); }, 61},
        {"GameMain ObjectBg_00", [] { return N(GameMainUIImage::E::ObjectBg_00); }, 62},
        {"GameMain ObjectIcon", [] { return N(GameMainUIImage::E::ObjectIcon); }, 65},
        {"GameMain PotionEffect", [] { return N(GameMainUIImage::E::PotionEffect); }, 67},
        {"GameMain TimingBarBgPanel", [] { return N(GameMainUIPanel::E::TimingBarBgPanel); }, 27},
        {"GameMain TimingBarPanel", [] { return N(GameMainUIPanel::E::TimingBarPanel); }, 28},
        {"GameMain Texts", [] { return N(GameMainUIPanel::E::Texts); }, 24},
        {"GameMain CharacterPanel animation", [] { return N(GameMainAnimation::E::CharacterPanel); }, 1},
        {"GameMain CharacterPanel panel", [] { return N(GameMainUIPanel::E::CharacterPanel); }, 2},
        {"GameMain ShotBottlePanel animation", [] { return N(GameMainAnimation::E::ShotBottlePanel); }, 7},
        {"GameMain ShotBottlePanel panel", [] { return N(GameMainUIPanel::E::ShotBottlePanel); }, 23},
        {"GameMain TimingBar", [] { return N(GameMainUISlider::GetByName("TimingBar")); }, 0},
        {"GameTutorial BackButton", [] { return N(GameTutorialUIButton::GetByHash32(Hash("BackButton"))); },
         0},
        {"GameTutorial TouchButton", [] { return N(GameTutorialUIButton::GetByHash32(Hash("TouchButton"))); },
         -1},
        {"GameTutorial ShadowImagePanel", [] { return N(GameTutorialUIPanel::E::ShadowImagePanel); }, 16},
        {"GameTutorial TutorialTexts", [] { return N(GameTutorialUIPanel::E::TutorialTexts); }, 23},
        {"GameTutorial GameTopImagePanel panel", [] { return N(GameTutorialUIPanel::E::GameTopImagePanel); },
         9},
        {"GameTitle StartButton",
         [] { return N(GameTitleUIButton::GetByHash32(static_cast<int32_t>(0xF24F09E5u))); }, 3},
        {"GameOption SFXButton", [] { return N(GameOptionUIButton::GetByHash32(Hash("SFXButton"))); }, 8},
        {"GameOption RightButton", [] { return N(GameOptionUIButton::GetByHash32(Hash("RightButton"))); }, 7},
        {"GameOption BackButton", [] { return N(GameOptionUIButton::GetByHash32(Hash("BackButton"))); }, 0},
        {"GameOption BannerImage", [] { return N(GameOptionUIButton::GetByName("BannerImage")); }, 1},
        {"GameOption bannerimage", [] { return N(GameOptionUIButton::GetByName("bannerimage")); }, -1},
        {"GameOption BGMButton", [] { return N(GameOptionUIButton::GetByName("BGMButton")); }, 2},
        {"GameOption LeftButton", [] { return N(GameOptionUIButton::GetByName("LeftButton")); }, 3},
        {"PausePopup ExitButton",
         [] { return N(PausePopupUIButton::GetByHash32(static_cast<int32_t>(0xA8324FA7u))); }, 1},
        {"PausePopup CancelButton", [] { return N(PausePopupUIButton::GetByHash32(Hash("CancelButton"))); },
         -1},
        {"GamePopup PopupMessage", [] { return N(GamePopupUILabel::GetByName("PopupMessage")); }, 2},
        {"Basic ButtonTest by name", [] { return N(BasicUIButton::GetByName("ButtonTest")); }, 0},
        {"Basic ButtonTest by hash",
         [] { return N(BasicUIButton::GetByHash32(static_cast<int32_t>(0x7B0514A3u))); }, 0},
        {"Basic other hash", [] { return N(BasicUIButton::GetByHash32(Hash("ImageTest"))); }, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Got(), c.Expected) << c.What;
}

TEST_F(ElementTableTest, ValidityFollowsTheCountOfPositions) {
    // GameEndUIPanel has nine positions, 0 to 8, so 8 is the last one accepted and 9 the first
    // refused.
    EXPECT_FALSE(GameEndUIPanel_Extention::IsValid(static_cast<GameEndUIPanel::E>(9)));
    EXPECT_FALSE(GameEndUIPanel_Extention::IsValid(GameEndUIPanel::E::None));
    EXPECT_TRUE(GameEndUIPanel_Extention::IsValid(static_cast<GameEndUIPanel::E>(8)));
    EXPECT_TRUE(GameMainUIImage_Extention::IsValid(static_cast<GameMainUIImage::E>(0)));
    // The same limit on the largest table: End is 75, so 74 passes and 75 fails.
    EXPECT_TRUE(GameMainUIImage_Extention::IsValid(static_cast<GameMainUIImage::E>(74)));
    EXPECT_FALSE(GameMainUIImage_Extention::IsValid(static_cast<GameMainUIImage::E>(75)));
    EXPECT_FALSE(GameMainUIImage_Extention::IsValid(GameMainUIImage::E::None));
    EXPECT_FALSE(GameTutorialUIImage_Extention::IsValid(static_cast<GameTutorialUIImage::E>(38)));
    // The options screen's positions without a name count all the same.
    EXPECT_TRUE(GameOptionUIButton_Extention::IsValid(static_cast<GameOptionUIButton::E>(5)));
    // Positions 5 and 6 hold the places of controls without a name. Dropping them from the count
    // would move RightButton from 7 to 5 and break code that holds its number.
    EXPECT_TRUE(GameOptionUIButton_Extention::IsValid(static_cast<GameOptionUIButton::E>(6)));
    EXPECT_FALSE(GameOptionUIButton_Extention::IsValid(static_cast<GameOptionUIButton::E>(9)));
    // SFXButton at 8 is the last button, so End is 9 with the nameless positions included.
    EXPECT_EQ(GameOptionUIButton::End, 9);
    EXPECT_EQ(GameOptionUIImage::End, 5);
    EXPECT_EQ(GameOptionUILabel::End, 11);
    EXPECT_EQ(GameOptionUIPanel::End, 13);
    for (int32_t i = 0; i <= 2; ++i)
        EXPECT_TRUE(BasicUIPanel_Extention::IsValid(static_cast<BasicUIPanel::E>(i)));
    EXPECT_FALSE(BasicUIPanel_Extention::IsValid(static_cast<BasicUIPanel::E>(3)));
}

TEST_F(ElementTableTest, GroupsGiveTheirEntriesFromTheFirstRow) {
    // Bound by reference on purpose: the next line checks that a second call returns this very
    // object and not a fresh one.
    const GameMainUIImage::_Object& object = GameMainUIImage::Object();
    EXPECT_EQ(&GameMainUIImage::Object(), &object);
    // Begin and End are entry numbers within the group, not rows. The 40 entries run from 0 to 39
    // and start at row 22, so entry 39 is row 22 + 39 = 61.
    EXPECT_EQ(object.Begin, 0);
    EXPECT_EQ(object.End, 40);
    EXPECT_EQ(object.Get(0), GameMainUIImage::E::Object_00);
    EXPECT_EQ(N(object.Get(0)), 22);
    EXPECT_EQ(N(object.Get(39)), 61);
    // Row 22 + 40 = 62 exists, but it is ObjectBg_00 and not part of the group. Get therefore has
    // to check the entry number against the group's own limits before it adds anything, and it
    // does so at the lower end as well.
    EXPECT_EQ(object.Get(40), GameMainUIImage::E::None);
    EXPECT_EQ(object.Get(-1), GameMainUIImage::E::None);
    // Entry 2 is the one named FlaskNumber_02, and the names test below finds that same name at
    // row 5.
    EXPECT_EQ(N(GameMainUILabel::FlaskNumber().Get(2)), 5);
    EXPECT_EQ(N(GameMainUIPanel::FlaskTextObject().Get(2)), 11);
    // FlaskTextObject has entries 0 to 2, so 3 is the first number past its end and gives None
    // instead of the next panel.
    EXPECT_EQ(GameMainUIPanel::FlaskTextObject().Get(3), GameMainUIPanel::E::None);
    EXPECT_EQ(N(GameTutorialUIImage::Shadow().Get(6)), 28);
    EXPECT_EQ(GameTutorialUIImage::Shadow().Get(7), GameTutorialUIImage::E::None);
    EXPECT_EQ(N(GameTutorialUIImage::TutorialMark().Get(0)), 34);
    // Entry 4 lands on row 9, the last of this table's ten labels, so entry 5 would lie outside
    // both the group and the table.
    EXPECT_EQ(N(GameTutorialUILabel::TutorialMessage().Get(4)), 9);
    EXPECT_EQ(GameTutorialUILabel::TutorialMessage().Get(5), GameTutorialUILabel::E::None);
}

TEST_F(ElementTableTest, NamesAreMadeOnceAndOnlyForPositions) {
    // Kept as a reference so that its address can be compared below; a copy would make that check
    // meaningless.
    const std::string& name = GameMainUILabel_Extention::ToString(static_cast<GameMainUILabel::E>(5));
    EXPECT_EQ(name, "FlaskNumber_02");
    // Asks again through the enumerator and compares addresses, not text: both calls must return
    // the same stored string, so callers may hold on to the reference.
    EXPECT_EQ(&GameMainUILabel_Extention::ToString(GameMainUILabel::E::FlaskNumber_02), &name);
    // None has no name and throws, whereas IsValid answers false for it. Code that may hold None
    // should ask IsValid before asking for the name.
    EXPECT_THROW(GameMainUILabel_Extention::ToString(GameMainUILabel::E::None), IndexOutOfRangeException);
    EXPECT_EQ(GameStartUIPanel_Extention::ToString(static_cast<GameStartUIPanel::E>(0)), "Images");
}

// The kinds of control each screen carries, as the screens' templates hold them.
TEST_F(ElementTableTest, EachScreenHasATablePerKindOfControlItCarries) {
    std::map<std::string, int32_t> ends;
    // The name is copied into a std::string key because the list of probes is a temporary that is
    // gone after the loop. Two tables with one name would share an entry, and the map would come
    // out smaller than expected.
    for (const Testing::TableProbe& p : Testing::ScreenElementProbes()) ends[std::string(p.Name)] = p.End;
    const std::map<std::string, int32_t> expected = {
        {"K::View::GameTitleUIPanel", 3},     {"K::View::GameTitleUIButton", 5},
        {"K::View::GameTitleUIImage", 3},     {"K::View::GameTitleUILabel", 1},
        {"K::View::GameMainUIPanel", 29},     {"K::View::GameMainUIButton", 3},
        {"K::View::GameMainUIImage", 75},     {"K::View::GameMainUILabel", 11},
        {"K::View::GameMainUISlider", 1},     {"K::View::GameMainAnimation", 9},
        {"K::View::GameOptionUIPanel", 13},   {"K::View::GameOptionUIButton", 9},
        {"K::View::GameOptionUIImage", 5},    {"K::View::GameOptionUILabel", 11},
        {"K::View::GameTutorialUIPanel", 24}, {"K::View::GameTutorialUIButton", 3},
        {"K::View::GameTutorialUIImage", 38}, {"K::View::GameTutorialUILabel", 10},
        {"K::View::GameTutorialUISlider", 1}, {"K::View::GameTutorialAnimation", 2},
        {"K::View::GameResultUIPanel", 11},   {"K::View::GameResultUIButton", 1},
        {"K::View::GameResultUIImage", 5},    {"K::View::GameResultUILabel", 5},
        {"K::View::GameResultAnimation", 1},  {"K::View::GamePopupUIPanel", 6},
        {"K::View::GamePopupUIButton", 2},    {"K::View::GamePopupUIImage", 5},
        {"K::View::GamePopupUILabel", 3},     {"K::View::GameEndUIPanel", 9},
        {"K::View::GameEndUIButton", 2},      {"K::View::GameEndUIImage", 1},
        {"K::View::GameEndUILabel", 2},       {"K::View::GameEndAnimation", 1},
        {"K::View::GameStartUIPanel", 1},     {"K::View::GameStartUIImage", 1},
        {"K::View::GameStartAnimation", 1},   {"K::View::PausePopupUIPanel", 5},
        {"K::View::PausePopupUIButton", 2},   {"K::View::PausePopupUIImage", 1},
        {"K::View::PausePopupUILabel", 3},    {"K::View::BasicUIPanel", 3},
        {"K::View::BasicUIButton", 1},        {"K::View::BasicUIImage", 1},
        {"K::View::BasicUILabel", 1},
    };
    // Comparing whole maps makes a missing table, an additional one and a changed count fail
    // alike. A control added to a screen's table needs its number changed here and in the total of
    // 330 above.
    EXPECT_EQ(ends, expected);
}

}  // namespace
