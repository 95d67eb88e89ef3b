#pragma once

#include <memory>
#include <string>

#include "gamecore/interface/UD_User.h"

namespace Kiro::DynamoDB {

// Makes the records a new user would start with.
class DynamoDBCreateEmptyHelper {
public:
    // A record made without defaults holding only the id. It is asked to repair
    // itself, but its generated half was never set up, so it answers NotInit and
    // stays as it is.
    std::unique_ptr<UD::UD_User> User(std::string userId);
};

}  // namespace Kiro::DynamoDB
