#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/interface/Result.h"
#include "base/interface/DynamoDBEnums.h"
#include "platform/interface/Routine.h"

namespace Kiro::DynamoDB {

// The save steps of the remote user-data layer. In this game each waits one
// frame and ends: nothing is written and the callback is never called.
class DynamoDBSaveToDynamoDBHelper {
public:
    using Items = std::vector<std::shared_ptr<ISupportDynamoDB>>;
    using Callback = std::function<void(K::App::Result::E)>;

    Platform::Routine ItemsAsync(Items items, Callback resultCallBack);
    Platform::Routine ItemsTransactAsync(Items items, Callback resultCallBack);
};

}  // namespace Kiro::DynamoDB
