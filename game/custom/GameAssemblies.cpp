#include "game/interface/GameAssemblies.h"

#include "base/interface/AssemblyRegistry.h"

namespace Kiro::Game {

void RegisterGameAssemblies(KiroSystem::AssemblyRegistry& registry) {
    registry.LoadOnce("GamePassive");
    registry.LoadOnce("GameCustom");
}

}  // namespace Kiro::Game
