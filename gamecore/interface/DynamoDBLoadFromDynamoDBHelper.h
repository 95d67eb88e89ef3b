#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/interface/Result.h"
#include "gamecore/interface/DynamoDBWorker.h"
#include "gamecore/interface/TableName.h"
#include "gamecore/interface/UD_User.h"
#include "gamecore/interface/UserDataCollection.h"
#include "platform/interface/Routine.h"

namespace Kiro::DynamoDB {

// The load steps of the remote user-data layer, run through the worker in
// SS::Inner::DynamodDB::Worker: each routine waits for the worker's and ends
// with it. Without a worker a load answers Unknown and no data, one frame after
// it starts, so that its caller is never left waiting.
class DynamoDBLoadFromDynamoDBHelper {
public:
    using UserCallback = std::function<void(K::App::Result::E, std::shared_ptr<UD::UD_User>)>;

    // Passes the worker's object on when the load succeeded and it is a user
    // record, otherwise the result alone; the worker is asked for the user table.
    Platform::Routine UserAsync(std::string userId, UserCallback resultCallBack);
    Platform::Routine LoadUserDatasAsync(std::string userId, K::DynamoDB::UserDataTableName::E userDatas,
                                         DynamoDBWorker::CollectionCallback resultCallBack);
};

}  // namespace Kiro::DynamoDB
