/*
 * Brings the process-wide state of all layers up and down in one place. Registration starts at the
 * platform and ends with the view, and the reset runs the other way, from the view down to the
 * platform.
 */
#include "apps/runner/AllLayers.h"
#include "app/interface/AppAssemblies.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/PlatformInstall.h"
#include "resources/interface/ResourcesAssemblies.h"
#include "view/interface/ViewAssemblies.h"

#include "app/interface/ProcessState.h"
#include "base/interface/ProcessState.h"
#include "platform/interface/ProcessState.h"
#include "view/interface/ProcessState.h"

namespace Brewvale {

void RegisterAllAssemblies() {
    Platform::InstallPlatform();
    // This is the one registry of the process, and the three calls below all fill it.
    Kiro::KiroSystem::AssemblyRegistry& registry = Kiro::KiroSystem::AssemblyRegistry::Process();
    Kiro::App::RegisterAppAssemblies(registry);
    Kiro::R::RegisterResourcesAssemblies(registry);
    Kiro::View::RegisterViewAssemblies(registry);
}

void ResetAllProcessState() {
    Kiro::View::ResetProcessState();
    Kiro::App::ResetProcessState();
    Kiro::KiroSystem::ResetProcessState();
    Platform::ResetProcessState();
}

}  // namespace Brewvale
