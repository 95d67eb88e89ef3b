#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::Game {

// Registration of the game layer, once per process (a second call adds nothing):
//   "GamePassive"  the generated halves of the managers,
//   "GameCustom"   their hand-written halves with their members.
// The layer stands on the view layer's and the game core's tables, which their own registrations add.
void RegisterGameAssemblies(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::Game
