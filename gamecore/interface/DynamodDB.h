#pragma once

#include <memory>

#include "gamecore/interface/DynamoDBCreateEmptyHelper.h"
#include "gamecore/interface/DynamoDBLoadFromDynamoDBHelper.h"
#include "gamecore/interface/DynamoDBSaveToDynamoDBHelper.h"
#include "gamecore/interface/DynamoDBWorker.h"
#include "gamecore/interface/ProjectConfig.h"

namespace Kiro::GameCore {
void ResetProcessState();
}

namespace Kiro::SS {

// The holder of the remote user-data layer. Nothing in this game fills it: its
// start step keeps no configuration.
class DynamodDB {
public:
    DynamodDB() = delete;

    static std::unique_ptr<::Kiro::DynamoDB::ProjectInfo> ProjectInfo;
    static std::unique_ptr<::Kiro::DynamoDB::ProjectConfig> ProjectConfig;
    static std::unique_ptr<::Kiro::DynamoDB::DynamoDBCreateEmptyHelper> CreateEmpty;
    static std::unique_ptr<::Kiro::DynamoDB::DynamoDBLoadFromDynamoDBHelper> Load;
    static std::unique_ptr<::Kiro::DynamoDB::DynamoDBSaveToDynamoDBHelper> Save;

private:
    friend void ::Kiro::GameCore::ResetProcessState();
    static void Reset();
};

namespace Inner {

// The worker the load steps go through; never set in this game.
class DynamodDB {
public:
    DynamodDB() = delete;

    static std::unique_ptr<::Kiro::DynamoDB::DynamoDBWorker> Worker;

private:
    friend void ::Kiro::GameCore::ResetProcessState();
    static void Reset();
};

}  // namespace Inner
}  // namespace Kiro::SS
