#pragma once

#include "app/generated/AppPassive.h"
#include "app/generated/Localization.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::Testing {

// Registers the application runtime's generated assemblies as the executable
// does at start; a second call adds nothing.
inline void RegisterAppAssemblies() {
    KiroSystem::AssemblyRegistry& registry = KiroSystem::AssemblyRegistry::Process();
    Generated::RegisterAppPassive(registry);
    Generated::RegisterLocalization(registry);
}

}  // namespace Kiro::Testing
