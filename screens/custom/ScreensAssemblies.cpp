/*
 * Hands the caller's registry on to the generated registration of the element lookup classes,
 * adding nothing itself.
 */
#include "screens/interface/ScreensAssemblies.h"

#include "base/interface/AssemblyRegistry.h"
#include "screens/generated/ViewPassiveElements.h"

namespace Kiro::Screens {

void RegisterScreensAssemblies(KiroSystem::AssemblyRegistry& registry) {
    Generated::RegisterViewPassiveElements(registry);
}

}  // namespace Kiro::Screens
