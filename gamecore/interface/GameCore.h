#pragma once

#include "app/interface/BehaviourRef.h"

namespace Kiro::GameCore {
class SoundKiroMgr;
void ResetProcessState();
}  // namespace Kiro::GameCore

namespace Kiro::SS {

// The holder of the game-core layer's sound manager, set by the layer's start
// step. A weak handle: a destroyed manager reads null.
class GameCore {
public:
    GameCore() = delete;

    static ::Kiro::App::BehaviourRef<::Kiro::GameCore::SoundKiroMgr> Sound;

private:
    friend void ::Kiro::GameCore::ResetProcessState();
    static void Reset();
};

}  // namespace Kiro::SS
