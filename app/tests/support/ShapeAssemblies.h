#pragma once

#include "app/tests/generated/ShapeStores.h"
#include "app/tests/generated/ShapesPassive.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::Testing {

// Registers the fixture tables that bind as they should. The assemblies of
// the fixtures that are meant to fail are left to their tests.
inline void RegisterShapeAssemblies() {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    Generated::RegisterShapesPassive(registry);
    Generated::RegisterShapeStores(registry);
}

}  // namespace Kiro::Testing
