#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::R {

// Registers everything of the resource catalogue, once per process (a second call adds nothing): the
// generated lookup classes ("RPassive") and the tables' facades with their loaders ("RInterface").
void RegisterResourcesAssemblies(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::R
