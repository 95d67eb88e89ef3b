/*
 * Installs the widget, animation and audio clip support first and then registers three sets of
 * assemblies with the process-wide registry, all behind a flag that lets the first call through
 * and turns later ones into no-ops.
 */
#include "apps/runner/InstallRuntime.h"

#include "app/interface/AppAssemblies.h"
#include "base/interface/AssemblyRegistry.h"
#include "platform/interface/AnimationSupport.h"
#include "platform/interface/AudioClipResource.h"
#include "platform/interface/ResourceLoader.h"
#include "platform/interface/WidgetSupport.h"
#include "resources/generated/RPassive.h"
#include "view/interface/ViewAssemblies.h"

namespace Brewvale {

void InstallRuntime() {
    static bool s_installed = false;
    if (s_installed) return;
    // Set before the work, so a call made while an installer runs returns at once.
    s_installed = true;
    Platform::InstallWidgets();
    Platform::InstallAnimation();
    Platform::InstallAudioClipReader(Platform::ResourceLoader::Process());
    // The executable's assemblies, registered explicitly.
    Kiro::App::RegisterAppAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
    Kiro::Generated::RegisterRPassive(Kiro::KiroSystem::AssemblyRegistry::Process());
    Kiro::View::RegisterViewAssemblies(Kiro::KiroSystem::AssemblyRegistry::Process());
}

}  // namespace Brewvale
