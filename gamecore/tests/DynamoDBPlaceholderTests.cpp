/*
 * Pins down what the remote user-data layer answers: loads end after one frame with a result but
 * no data, saves end without calling back, and table mappings give null or throw. The routine
 * tests go through Run, which steps a private runner and clock, and their callbacks go through
 * Note, which logs into Calls for comparison. The worker and the holders are static, so the
 * fixture resets process state around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/interface/AssemblyRegistry.h"
#include "base/interface/Exceptions.h"
#include "gamecore/interface/DynamodDB.h"
#include "gamecore/interface/GameCoreAssemblies.h"
#include "gamecore/interface/GameLogicInit.h"
#include "gamecore/interface/IDynamoDBTable.h"
#include "gamecore/interface/ProcessState.h"
#include "gamecore/interface/TableName.h"
#include "platform/interface/FrameClock.h"
#include "platform/interface/Routine.h"

namespace Kiro::Testing {
namespace {

using K::App::Result;

// Routines run on a runner of their own, one frame at a time, noting each
// callback as "<frame> <result> <data or none>".
class RemoteUserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before registration, so each test starts without a worker or holder left by
        // earlier code in the process.
        GameCore::ResetProcessState();
        GameCore::RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry::Process());
    }
    // The worker that one test installs must not reach the test that expects none.
    void TearDown() override { GameCore::ResetProcessState(); }

    // Starts the routine and runs frames until it ends (at most `frames`); the frames it took.
    int Run(Platform::Routine routine, int frames = 10) {
        const Platform::RoutineHandle handle = _runner.Start(std::move(routine));
        // The check comes before the step, so the result is the number of frames begun: 0 for a
        // routine that ends inside Start, 1 for one that ends in the first frame. One still
        // running at the last check gives -1.
        for (int frame = 0; frame <= frames; ++frame) {
            if (!_runner.IsRunning(handle)) return frame;
            // The frame begins before routines resume, so a callback notes the number of the frame
            // it runs in. The fixed step keeps the tests independent of real time.
            _clock.BeginFrame(1.0f / 60);
            _runner.ResumeWaiting();
            _runner.ResumeEndOfFrame();
        }
        return -1;
    }
    void Note(Result::E result, bool hasData) {
        // For example, a failed load in the first frame is noted as "1 -1000 none".
        Calls.push_back(std::to_string(_clock.FrameCount()) + " " + std::to_string(static_cast<int>(result)) +
                        " " + (hasData ? "data" : "none"));
    }

    std::vector<std::string> Calls;
    DynamoDB::DynamoDBLoadFromDynamoDBHelper Load;
    DynamoDB::DynamoDBSaveToDynamoDBHelper Save;

private:
    Platform::FrameClock _clock;
    // Built from _clock, so it must stay declared after it: members are initialised in declaration
    // order.
    Platform::RoutineRunner _runner{_clock};
};

TEST_F(RemoteUserDataTest, LoadsThroughTheWorkerAnswerSuccessWithoutDataAfterOneFrame) {
    // The worker has to be in place before the load runs; without one the same calls answer -1000
    // instead of 0.
    SS::Inner::DynamodDB::Worker = std::make_unique<DynamoDB::DynamoDBWorker>();
    EXPECT_EQ(
        Run(Load.UserAsync(
            "player", [this](Result::E r, std::shared_ptr<UD::UD_User> user) { Note(r, user != nullptr); })),
        1);
    EXPECT_EQ(Run(Load.LoadUserDatasAsync("player", K::DynamoDB::UserDataTableName::E::Auth,
                                          [this](Result::E r, std::shared_ptr<UD::UserDataCollection> data) {
                                              Note(r, data != nullptr);
                                          })),
              1);
    // Both runs share one clock, so the second callback is noted in frame 2 although its own Run
    // returned 1.
    EXPECT_EQ(Calls, (std::vector<std::string>{"1 0 none", "2 0 none"}));
}

TEST_F(RemoteUserDataTest, WithoutAWorkerLoadsAnswerUnknownOnceAfterOneFrame) {
    EXPECT_EQ(
        Run(Load.UserAsync(
            "player", [this](Result::E r, std::shared_ptr<UD::UD_User> user) { Note(r, user != nullptr); })),
        1);
    EXPECT_EQ(Run(Load.LoadUserDatasAsync("player", K::DynamoDB::UserDataTableName::E::User,
                                          [this](Result::E r, std::shared_ptr<UD::UserDataCollection> data) {
                                              Note(r, data != nullptr);
                                          })),
              1);
    // Comparing the whole list also proves that each load called back exactly once.
    EXPECT_EQ(Calls, (std::vector<std::string>{"1 -1000 none", "2 -1000 none"}));
    // A load without a callback ends all the same.
    EXPECT_EQ(Run(Load.UserAsync("player", nullptr)), 1);
}

TEST_F(RemoteUserDataTest, SavesEndAfterOneFrameAndNeverAnswer) {
    // The null element checks that a save accepts a list with a missing record; the second save
    // gets an empty list.
    DynamoDB::DynamoDBSaveToDynamoDBHelper::Items items{std::make_shared<UD::UD_User>(), nullptr};
    EXPECT_EQ(Run(Save.ItemsAsync(items, [this](Result::E r) { Note(r, false); })), 1);
    EXPECT_EQ(Run(Save.ItemsTransactAsync({}, [this](Result::E r) { Note(r, false); })), 1);
    // Code that continues only from a save's callback would never continue; the end of the routine
    // is the signal to wait for.
    EXPECT_TRUE(Calls.empty());
}

TEST_F(RemoteUserDataTest, TheStartStepKeepsNothingAndTheHoldersStayEmpty) {
    for (DynamoDB::RunningMode mode :
         {DynamoDB::RunningMode::LiveServer, DynamoDB::RunningMode::TestServer}) {
        SS::Inner::Init::GameLogicInit::Init(DynamoDB::ProjectConfig(mode));
        // Checked inside the loop, so neither mode leaves a configuration behind.
        EXPECT_EQ(SS::DynamodDB::ProjectConfig, nullptr);
    }
    EXPECT_EQ(SS::DynamodDB::ProjectInfo, nullptr);
    EXPECT_EQ(SS::DynamodDB::CreateEmpty, nullptr);
    EXPECT_EQ(SS::DynamodDB::Load, nullptr);
    EXPECT_EQ(SS::DynamodDB::Save, nullptr);
    EXPECT_EQ(DynamoDB::ProjectConfig().RunningMode, DynamoDB::RunningMode::None);
    EXPECT_EQ(DynamoDB::ProjectConfig(DynamoDB::RunningMode::TestServer).RunningMode,
              DynamoDB::RunningMode::TestServer);
}

TEST_F(RemoteUserDataTest, AnEmptyUserHoldsItsIdAloneAndIsNotRepaired) {
    std::unique_ptr<UD::UD_User> user = DynamoDB::DynamoDBCreateEmptyHelper().User("abc");
    EXPECT_EQ(user->Id(), "abc");
    EXPECT_FALSE(user->NickName().has_value());
    // No value at all, which is different from an empty list.
    EXPECT_FALSE(user->_Inner_ArrayTest().has_value());
    // Check mode reports the missing setup as NotInit.
    EXPECT_EQ(user->Validity(App::ValidMode::Check), App::ValidResult::NotInit);
}

TEST_F(RemoteUserDataTest, TheTableMappingsAreNotWritten) {
    using K::DynamoDB::UserDataTableName;
    for (UserDataTableName::E table : {UserDataTableName::E::Auth, UserDataTableName::E::User})
        EXPECT_EQ(SS::Inner::UDHelper::GetHelper(table), nullptr);
    UD::Helper::UD_UserHelper helper;
    // These three answer null, so a caller has to test the result, whereas the four key accessors
    // below throw.
    EXPECT_EQ(helper.TableInfo(), nullptr);
    EXPECT_EQ(helper.MakeDynamoDBItem(), nullptr);
    EXPECT_EQ(helper.SetFromDynamoDBItem(nullptr), nullptr);
    EXPECT_THROW(helper.PartitionKeyInd(), NotImplementedException);
    EXPECT_THROW(helper.PartitionKeyString(), NotImplementedException);
    EXPECT_THROW(helper.SortKeyInd(), NotImplementedException);
    EXPECT_THROW(helper.SortKeyString(), NotImplementedException);
    // The numbers are fixed at 1 and 2, so a value-initialised TableName, which is 0, names
    // neither table.
    EXPECT_EQ(static_cast<int>(K::DynamoDB::TableName::E::Auth), 1);
    EXPECT_EQ(static_cast<int>(K::DynamoDB::TableName::E::User), 2);
    EXPECT_EQ(static_cast<int>(UserDataTableName::E::User), 2);
    EXPECT_TRUE(DynamoDB::TableInfo().TableIndexInfos.empty());
}

}  // namespace
}  // namespace Kiro::Testing
