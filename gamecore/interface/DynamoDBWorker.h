#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/interface/Result.h"
#include "base/interface/DynamoDBEnums.h"
#include "gamecore/interface/TableName.h"
#include "gamecore/interface/UserDataCollection.h"
#include "platform/interface/Routine.h"

namespace Kiro::DynamoDB {

// What would load user data from the cloud store. In this game it answers
// every load with success and no data, one frame after it starts; the user and
// the table make no difference. Nothing sets one up.
class DynamoDBWorker {
public:
    using ItemCallback = std::function<void(K::App::Result::E, std::shared_ptr<ISupportDynamoDB>)>;
    using CollectionCallback =
        std::function<void(K::App::Result::E, std::shared_ptr<UD::UserDataCollection>)>;

    Platform::Routine GetUserDataFromDynamoDBAsync(std::string userid,
                                                   K::DynamoDB::UserDataTableName::E userDataTableName,
                                                   ItemCallback resultCallback);
    Platform::Routine GetUserDatasFromDynamoDBAsync(std::string userId,
                                                    K::DynamoDB::UserDataTableName::E userDatas,
                                                    CollectionCallback resultCallBack);
};

}  // namespace Kiro::DynamoDB
