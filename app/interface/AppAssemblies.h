#pragma once

namespace Kiro::KiroSystem {
class AssemblyRegistry;
}

namespace Kiro::App {

// Registration of the application layer's assemblies, called once by the
// executable at start (a second call adds nothing):
//   "AppPassive"    the generated tables' implementation classes and the
//                   generated halves of the split components,
//   "AppCustom"     the hand-written halves with their members,
//   "Localization"  the text stores.
// Each split component of the layer adds its two lines to the functions below.
void RegisterAppAssemblies(KiroSystem::AssemblyRegistry& registry);
void RegisterAppPassiveHalves(KiroSystem::AssemblyRegistry& registry);
void RegisterAppCustom(KiroSystem::AssemblyRegistry& registry);

}  // namespace Kiro::App
