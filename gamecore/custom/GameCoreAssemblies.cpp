/*
 * Registers the generated passive halves of the game core with the registry it is given.
 */
#include "gamecore/interface/GameCoreAssemblies.h"

#include "base/interface/AssemblyRegistry.h"
#include "gamecore/generated/GameCorePassive.h"

namespace Kiro::GameCore {

void RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry& registry) {
    Generated::RegisterGameCorePassive(registry);
}

}  // namespace Kiro::GameCore
