/*
 * Fills the given registry with the catalogue's two generated assemblies, first the lookup
 * classes, then the facades with their loaders.
 */
#include "resources/interface/ResourcesAssemblies.h"

#include "base/interface/AssemblyRegistry.h"
#include "resources/generated/RInterface.h"
#include "resources/generated/RPassive.h"

namespace Kiro::R {

void RegisterResourcesAssemblies(KiroSystem::AssemblyRegistry& registry) {
    Generated::RegisterRPassive(registry);
    Generated::RegisterRInterface(registry);
}

}  // namespace Kiro::R
