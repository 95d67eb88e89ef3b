#include "app/interface/AppAssemblies.h"

#include "app/generated/AppPassive.h"
#include "app/generated/Localization.h"
#include "app/interface/AppDynamicCode.h"
#include "app/interface/AppDynamicCode_Custom.h"
#include "base/interface/AssemblyRegistry.h"

namespace Kiro::App {

void RegisterAppAssemblies(KiroSystem::AssemblyRegistry& registry) {
    Generated::RegisterAppPassive(registry);
    Generated::RegisterLocalization(registry);
    RegisterAppPassiveHalves(registry);
    RegisterAppCustom(registry);
}

void RegisterAppPassiveHalves(KiroSystem::AssemblyRegistry& registry) {
    RegisterPassiveHalf<AppDynamicCode>(registry);
}

void RegisterAppCustom(KiroSystem::AssemblyRegistry& registry) {
    RegisterCustomHalf<AppDynamicCode, AppDynamicCode_Custom>(registry);
}

}  // namespace Kiro::App
