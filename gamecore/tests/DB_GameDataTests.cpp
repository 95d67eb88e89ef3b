/*
 * Compares the getters of DB_GameData with one shared list of expected defaults, for both ways of
 * building the table. The default constructor must give the listed numbers and an initialised
 * generated half, while the DontUseExtern constructor must give zero from the same getters and a
 * half that reports it is not initialised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "base/interface/AssemblyRegistry.h"
#include "gamecore/generated/DB_GameData_Passive.h"
#include "gamecore/interface/DB_GameData.h"
#include "gamecore/interface/GameCoreAssemblies.h"

namespace Kiro::Testing {
namespace {

using UD::DB_GameData;

class DB_GameDataTest : public ::testing::Test {
protected:
    // Nothing undoes the registration, so in one process it runs again for the second test and has
    // to tolerate that.
    void SetUp() override { GameCore::RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry::Process()); }
};

struct Value {
    const char* Name;
    // Holds a pointer to a const getter; the result is converted to double, so integer and
    // floating getters fit one list.
    std::function<double(const DB_GameData&)> Read;
    double Default;
};

const Value kValues[] = {
    {"ChargeTime", &DB_GameData::ChargeTime, 10},
    {"CollectScore", &DB_GameData::CollectScore, 50},
    {"CriticalScoreMulRate", &DB_GameData::CriticalScoreMulRate, 1.5},
    {"DecreaseSpeedRate", &DB_GameData::DecreaseSpeedRate, 1.05},
    {"DecreaseSpeedTermScore", &DB_GameData::DecreaseSpeedTermScore, 15000},
    {"DecreaseSpeedTermTime", &DB_GameData::DecreaseSpeedTermTime, 20},
    {"DecreaseTime", &DB_GameData::DecreaseTime, 2},
    {"FeverChargeCount", &DB_GameData::FeverChargeCount, 1},
    {"FeverTime", &DB_GameData::FeverTime, 5},
    {"GaugeSizeDecrease", &DB_GameData::GaugeSizeDecrease, std::nextafter(0.95, 1.0)},
    {"GaugeSpeedIncrease", &DB_GameData::GaugeSpeedIncrease, 1.03},
    {"HPRecovery_Combo", &DB_GameData::HPRecovery_Combo, 2},
    {"HPRecovery_Potion", &DB_GameData::HPRecovery_Potion, 5},
    {"ItemTime", &DB_GameData::ItemTime, 10},
    {"MaxFeverGauge", &DB_GameData::MaxFeverGauge, 30},
    {"MaxPlayTime", &DB_GameData::MaxPlayTime, 30},
    {"MaxSizeLevel", &DB_GameData::MaxSizeLevel, 15},
    {"PotionScore", &DB_GameData::PotionScore, 1000},
};

TEST_F(DB_GameDataTest, ANewTableHoldsTheDefaultsOfPlay) {
    DB_GameData data;
    // The comparison is exact: a getter that went through float would miss 1.05 or 1.03.
    for (const Value& value : kValues) EXPECT_EQ(value.Read(data), value.Default) << value.Name;
    // Bit for bit the double above the one nearest 0.95, not 0.95 itself.
    const double expected = std::nextafter(0.95, 1.0);
    const double stored = data.GaugeSizeDecrease();
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof stored), 0);
    EXPECT_NE(stored, 0.95);
    // Neighbouring doubles here lie about 1.1e-16 apart, so this literal parses to the same double
    // as the nextafter call.
    EXPECT_EQ(data.GaugeSizeDecrease(), 0.9500000000000001);

    auto* passive = dynamic_cast<UD::DB_GameData_Passive*>(data.PassiveRaw());
    ASSERT_NE(passive, nullptr);
    EXPECT_TRUE(passive->IsInit());
    EXPECT_EQ(data.Validity(App::ValidMode::Modify), App::ValidResult::Success);
}

TEST_F(DB_GameDataTest, TheBareTableHoldsZeros) {
    DB_GameData data{KiroSystem::DontUseExtern{}};
    for (const Value& value : kValues) EXPECT_EQ(value.Read(data), 0) << value.Name;
    // A bare table still has a half to ask, so IsInit tells the two constructions apart, not a
    // null pointer.
    auto* passive = dynamic_cast<UD::IDB_GameDataPassive*>(data.PassiveRaw());
    ASSERT_NE(passive, nullptr);
    EXPECT_FALSE(passive->IsInit());
}

}  // namespace
}  // namespace Kiro::Testing
