#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::GameCore {

// Registers everything of the game core, once per process (a second call adds nothing):
//   "GameCorePassive"  the generated implementation classes of its tables and the
//                      generated halves of its services,
//   "GameCoreCustom"   the hand-written halves with their members.
void RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::GameCore
