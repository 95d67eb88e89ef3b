#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::GameCore {

// Registers everything of the game core, once per process (a second call adds nothing): so far the
// generated implementation classes of its tables ("GameCorePassive"). The services' halves join here.
void RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::GameCore
