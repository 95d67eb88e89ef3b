/*
 * Pins the row numbers, names and lookups of the generated sound channel and statistics tables, so
 * a moved or renamed row fails here. Each case registers the game-core assemblies first and then
 * asks the tables directly, without an app layer or scene. A failed lookup by name or series
 * position gives None, whereas asking None for its name throws.
 */
#include <gtest/gtest.h>

#include "base/interface/Hash.h"
#include "gamecore/generated/GameCoreTableProbes.h"
#include "gamecore/generated/GameCoreTables.h"
#include "gamecore/interface/GameCoreAssemblies.h"

namespace {

using namespace Kiro;
using K::GameCore::MiniGameStatistics;
using K::GameCore::PuzzleStatistics;
using K::GameCore::SoundType;

class GameCoreTableTest : public ::testing::Test {
protected:
    // The registry belongs to the process and nothing here clears it, so registering has to bear
    // being repeated from case to case.
    void SetUp() override { GameCore::RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry::Process()); }
};

TEST_F(GameCoreTableTest, EveryTableAnswersByIndexHashAndName) {
    std::vector<Testing::TableProbe> probes = Testing::GameCoreTableProbes();
    // Without this count, a shorter probe list would pass the loop below with fewer checks.
    ASSERT_EQ(probes.size(), 3u);
    for (const Testing::TableProbe& probe : probes) Testing::ExpectTableAnswers(probe);
}

TEST_F(GameCoreTableTest, SoundChannels) {
    EXPECT_EQ(SoundType::GetByName("Conversation"), SoundType::E::Conversation);
    EXPECT_EQ(SoundType::GetByName("conversation"), SoundType::E::None);
    // The row is found only if the table was keyed with the same hash, first argument 0 included.
    EXPECT_EQ(SoundType::GetByHash32(KiroSystem::Hash::Compute32(0, "ShortSound")), SoundType::E::ShortSound);
    EXPECT_FALSE(SoundType_Extention::IsValid(static_cast<SoundType::E>(-1)));
    EXPECT_FALSE(SoundType_Extention::IsValid(static_cast<SoundType::E>(4)));
    // The options screen's toggles pass these numbers to the sound manager.
    EXPECT_EQ(SoundType_Extention::Index(SoundType::E::BGM), 0);
    EXPECT_EQ(SoundType_Extention::Index(SoundType::E::ShortSound), 2);
}

// Analytics events go out under the row's own name.
TEST_F(GameCoreTableTest, StatisticsAreSentUnderTheirNames) {
    EXPECT_EQ(MiniGameStatistics::End, 7);
    EXPECT_EQ(MiniGameStatistics_Extention::ToString(MiniGameStatistics::E::ViewAdsComplete),
              "ViewAdsComplete");
    EXPECT_EQ(MiniGameStatistics_Extention::ToString(MiniGameStatistics::E::GameResult), "GameResult");
    const std::string& name = MiniGameStatistics_Extention::ToString(MiniGameStatistics::E::UseAdsItem);
    // Equal addresses show that both calls return one stored string, not a copy each.
    EXPECT_EQ(&MiniGameStatistics_Extention::ToString(MiniGameStatistics::E::UseAdsItem), &name);
    // The unused row 6 counts in End and is valid, but has no name to find.
    EXPECT_TRUE(MiniGameStatistics_Extention::IsValid(static_cast<MiniGameStatistics::E>(6)));
    EXPECT_EQ(MiniGameStatistics::GetByName("6"), MiniGameStatistics::E::None);
    EXPECT_THROW(MiniGameStatistics_Extention::ToString(MiniGameStatistics::E::None),
                 IndexOutOfRangeException);
}

TEST_F(GameCoreTableTest, PuzzleSeriesOfTen) {
    EXPECT_EQ(PuzzleStatistics::End, 49);
    EXPECT_EQ(PuzzleStatistics::EasyIllust().Get(1), PuzzleStatistics::E::EasyIllust01);
    EXPECT_EQ(PuzzleStatistics_Extention::Index(PuzzleStatistics::EasyIllust().Get(1)), 0);
    EXPECT_EQ(PuzzleStatistics::HardIllust().Get(3), PuzzleStatistics::E::HardIllust03);
    // Series positions count from 1 but row indexes from 0, so the third row of a series that
    // starts at row 20 has index 20 + 3 - 1 = 22.
    EXPECT_EQ(PuzzleStatistics_Extention::Index(PuzzleStatistics::HardIllust().Get(3)), 22);
    EXPECT_EQ(PuzzleStatistics::NormalIllust().Get(10), PuzzleStatistics::E::NormalIllust10);
    for (int outside : {0, 11}) {
        EXPECT_EQ(PuzzleStatistics::EasyIllust().Get(outside), PuzzleStatistics::E::None) << outside;
        EXPECT_EQ(PuzzleStatistics::HardIllust().Get(outside), PuzzleStatistics::E::None) << outside;
    }
    EXPECT_EQ(PuzzleStatistics::HardIllust().Begin, 1);
    // End is one past the last position, which is why 11 gave None above.
    EXPECT_EQ(PuzzleStatistics::HardIllust().End, 11);
    EXPECT_EQ(&PuzzleStatistics::NormalIllust(), &PuzzleStatistics::NormalIllust());
    EXPECT_EQ(PuzzleStatistics_Extention::Index(PuzzleStatistics::E::HideNumberHardClear), 47);
}

}  // namespace
