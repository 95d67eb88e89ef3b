#pragma once

#include <memory>

#include "gamecore/interface/UserInfo.h"

namespace Kiro::GameCore {
void ResetProcessState();
}

namespace Kiro::SS {

// The holder of the player's record store, set by the game-core start step and
// kept for the process.
class UD {
public:
    UD() = delete;

    static std::unique_ptr<Inner::UserInfo> User;

private:
    friend void ::Kiro::GameCore::ResetProcessState();
    static void Reset();
};

}  // namespace Kiro::SS
