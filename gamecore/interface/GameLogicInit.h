#pragma once

#include "gamecore/interface/ProjectConfig.h"

namespace Kiro::SS::Inner::Init {

// The remote user-data layer's start step, called once by the game's start-up
// after the view layer. It is given the project's configuration and keeps
// nothing of it.
class GameLogicInit {
public:
    GameLogicInit() = delete;

    static void Init(DynamoDB::ProjectConfig projectConfig);
};

}  // namespace Kiro::SS::Inner::Init
