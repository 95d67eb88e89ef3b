/*
 * Runs the game core's start step on a settled app layer with a prepared preference store, then
 * checks the three holders it fills, the single trace line it writes and the sound manager's
 * readiness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamecore/tests/GameCoreFixture.h"

namespace Kiro::Testing {
namespace {

using GameCoreInitTest = GameCoreTest;

TEST_F(GameCoreInitTest, FillsTheThreeHoldersFromThePreferenceStore) {
    Store.Values.SetString(
        "UserInfo",
        "{\"MyRecords\": [{\"Score\": 900, \"RecordTime\": \"2025-01-01T00:00:00Z\"}, "
        "{\"Score\": 400, \"RecordTime\": \"2025-01-02T00:00:00.5Z\"}], \"PlayCount\": 1}");
    // The UserInfo text above says 1 play while this separate key says 5, and the check below
    // expects the key to win.
    Store.Values.SetInt("PlayCount", 5);
    Store.Values.SetFloat("BGMVolume", 0.75f);
    TraceOn();
    StartAppAndSettle();
    // Drops the lines traced while the app layer started.
    TakeTrace();
    SS::Inner::Init::GameCoreInit::Init();

    ASSERT_TRUE(SS::DB::GameData);
    EXPECT_EQ(SS::DB::GameData->MaxPlayTime(), 30);
    ASSERT_TRUE(SS::UD::User);
    EXPECT_EQ(SS::UD::User->MyRecords.size(), 2u);
    EXPECT_EQ(SS::UD::User->PlayCount, 5);
    ASSERT_TRUE(SS::GameCore::Sound);
    EXPECT_EQ(SS::GameCore::Sound->BGMVolume(), 0.75f);
    EXPECT_EQ(SS::GameCore::Sound.Get(), GameCore::SoundKiroMgrCreator::GetOrCreate());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"gamecore-init 2 5"});
    EXPECT_TRUE(DevErrors().empty());

    // The manager initialises with the rest once the app manager lets it through.
    Step();
    EXPECT_TRUE(SS::GameCore::Sound->CanUpdate());
}

}  // namespace
}  // namespace Kiro::Testing
