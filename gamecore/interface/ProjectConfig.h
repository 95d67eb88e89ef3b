#pragma once

#include <cstdint>
#include <string>

#include "base/interface/DynamoDBEnums.h"

namespace Kiro::DynamoDB {

// What the remote user-data layer is told at start: which server a build talks to.
class ProjectConfig {
public:
    ProjectConfig() = default;
    explicit ProjectConfig(::Kiro::DynamoDB::RunningMode runningMode) : RunningMode(runningMode) {}

    ::Kiro::DynamoDB::RunningMode RunningMode = ::Kiro::DynamoDB::RunningMode::None;
};

// The project's place in the cloud account.
class ProjectInfo {
public:
    ::Kiro::DynamoDB::AWSAccount AWSAccount{};
    bool IsTableShareWithAnotherProject = false;
    std::string ProjectPartitionId;
    int32_t ProjectPartitionSimpleId = 0;
};

}  // namespace Kiro::DynamoDB
