/*
 * Defines the process-wide DynamoDB holders and the routines behind them, none of which contacts a
 * database here. The load helper hands a request to the worker in the inner holder, and the worker
 * waits a frame and answers Success with a null result. Without a worker the helper itself answers
 * Unknown, also after a frame.
 */
#include "gamecore/interface/DynamoDBCreateEmptyHelper.h"
#include "gamecore/interface/DynamoDBLoadFromDynamoDBHelper.h"
#include "gamecore/interface/DynamoDBSaveToDynamoDBHelper.h"
#include "gamecore/interface/DynamoDBWorker.h"
#include "gamecore/interface/DynamodDB.h"
#include "gamecore/interface/GameLogicInit.h"

namespace Kiro {

namespace SS {

// The holders own their objects and start out null, so code using one has to expect null, as the
// load routines do with Worker.
std::unique_ptr<::Kiro::DynamoDB::ProjectInfo> DynamodDB::ProjectInfo;
std::unique_ptr<::Kiro::DynamoDB::ProjectConfig> DynamodDB::ProjectConfig;
std::unique_ptr<::Kiro::DynamoDB::DynamoDBCreateEmptyHelper> DynamodDB::CreateEmpty;
std::unique_ptr<::Kiro::DynamoDB::DynamoDBLoadFromDynamoDBHelper> DynamodDB::Load;
std::unique_ptr<::Kiro::DynamoDB::DynamoDBSaveToDynamoDBHelper> DynamodDB::Save;
// Worker sits in a holder of its own: SS::DynamodDB::Reset leaves it standing, and clearing
// everything takes both resets.
std::unique_ptr<::Kiro::DynamoDB::DynamoDBWorker> Inner::DynamodDB::Worker;

void DynamodDB::Reset() {
    ProjectInfo.reset();
    ProjectConfig.reset();
    CreateEmpty.reset();
    Load.reset();
    Save.reset();
}
void Inner::DynamodDB::Reset() {
    Worker.reset();
}

void Inner::Init::GameLogicInit::Init(::Kiro::DynamoDB::ProjectConfig projectConfig) {
    (void)projectConfig;
}

}  // namespace SS

namespace DynamoDB {

using K::App::Result;

std::unique_ptr<UD::UD_User> DynamoDBCreateEmptyHelper::User(std::string userId) {
    auto user = std::make_unique<UD::UD_User>(KiroSystem::DontUseExtern{});
    user->SetId(std::move(userId));
    // Runs after SetId, so the pass already sees the new id.
    user->Validity(App::ValidMode::Modify);
    return user;
}

Platform::Routine DynamoDBWorker::GetUserDataFromDynamoDBAsync(
    std::string userid, K::DynamoDB::UserDataTableName::E userDataTableName, ItemCallback resultCallback) {
    (void)userid;
    (void)userDataTableName;
    co_yield Platform::WaitFrame{};
    // Success comes with a null item, so a caller has to test the item as well as the result.
    if (resultCallback) resultCallback(Result::E::Success, nullptr);
}

Platform::Routine DynamoDBWorker::GetUserDatasFromDynamoDBAsync(std::string userId,
                                                                K::DynamoDB::UserDataTableName::E userDatas,
                                                                CollectionCallback resultCallBack) {
    (void)userId;
    (void)userDatas;
    co_yield Platform::WaitFrame{};
    if (resultCallBack) resultCallBack(Result::E::Success, nullptr);
}

Platform::Routine DynamoDBLoadFromDynamoDBHelper::UserAsync(std::string userId, UserCallback resultCallBack) {
    // Turns the worker's general item into a UD_User for the caller. It holds its own copy of the
    // callback, and an empty callback is simply skipped. The user is null for any result but
    // Success, and also when the item is null or of another class.
    DynamoDBWorker::ItemCallback adapter = [resultCallBack](Result::E result,
                                                            std::shared_ptr<ISupportDynamoDB> item) {
        if (!resultCallBack) return;
        std::shared_ptr<UD::UD_User> user = std::dynamic_pointer_cast<UD::UD_User>(item);
        resultCallBack(result, result == Result::E::Success ? user : nullptr);
    };
    DynamoDBWorker* worker = SS::Inner::DynamodDB::Worker.get();
    if (worker == nullptr) {
        // The frame is waited here too, so the caller gets its answer after a wait whether or not
        // there is a worker.
        co_yield Platform::WaitFrame{};
        adapter(Result::E::Unknown, nullptr);
        co_return;
    }
    co_yield worker->GetUserDataFromDynamoDBAsync(std::move(userId), K::DynamoDB::UserDataTableName::E::User,
                                                  std::move(adapter));
}

Platform::Routine DynamoDBLoadFromDynamoDBHelper::LoadUserDatasAsync(
    std::string userId, K::DynamoDB::UserDataTableName::E userDatas,
    DynamoDBWorker::CollectionCallback resultCallBack) {
    DynamoDBWorker* worker = SS::Inner::DynamodDB::Worker.get();
    if (worker == nullptr) {
        co_yield Platform::WaitFrame{};
        if (resultCallBack) resultCallBack(Result::E::Unknown, nullptr);
        co_return;
    }
    // No adapter is needed here, since the caller's callback already has the worker's type.
    co_yield worker->GetUserDatasFromDynamoDBAsync(std::move(userId), userDatas, std::move(resultCallBack));
}

Platform::Routine DynamoDBSaveToDynamoDBHelper::ItemsAsync(Items items, Callback resultCallBack) {
    (void)items;
    (void)resultCallBack;
    co_yield Platform::WaitFrame{};
}

Platform::Routine DynamoDBSaveToDynamoDBHelper::ItemsTransactAsync(Items items, Callback resultCallBack) {
    (void)items;
    (void)resultCallBack;
    co_yield Platform::WaitFrame{};
}

}  // namespace DynamoDB
}  // namespace Kiro
