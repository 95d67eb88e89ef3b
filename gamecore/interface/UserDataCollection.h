#pragma once

#include <memory>

#include "gamecore/interface/UD_User.h"

namespace Kiro::UD {

// The result of a load of several tables.
class UserDataCollection {
public:
    std::shared_ptr<UD_User> User;
};

}  // namespace Kiro::UD
