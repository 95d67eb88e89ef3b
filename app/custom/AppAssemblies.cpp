/*
 * Registers the application's classes with the assembly registry it is given.
 * RegisterAppAssemblies runs the generated registrations first, then the passive half of each of
 * the five components together with the bus classes, and last the custom half that belongs to each
 * passive type. A component therefore needs a line in both lists.
 */
#include "app/interface/AppAssemblies.h"

#include "app/generated/AppPassive.h"
#include "app/generated/Localization.h"
#include "app/interface/AppBehavior_Custom.h"
#include "app/interface/AppCommunity_Custom.h"
#include "app/interface/AppDynamicCode.h"
#include "app/interface/AppDynamicCode_Custom.h"
#include "app/interface/AppKiroMgr_Custom.h"
#include "app/interface/AppProcess_Custom.h"
#include "app/interface/CommunityImpl.h"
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
    RegisterPassiveHalf<AppProcess>(registry);
    RegisterPassiveHalf<AppBehavior>(registry);
    RegisterPassiveHalf<AppCommunity>(registry);
    RegisterPassiveHalf<AppKiroMgr>(registry);
    // SS::Community::App creates these classes by name from AppPassive, so the bus cannot be used
    // before this has run.
    Inner::Community::RegisterCommunityClasses(registry);
}

void RegisterAppCustom(KiroSystem::AssemblyRegistry& registry) {
    RegisterCustomHalf<AppDynamicCode, AppDynamicCode_Custom>(registry);
    RegisterCustomHalf<AppProcess, AppProcess_Custom>(registry);
    RegisterCustomHalf<AppBehavior, AppBehavior_Custom>(registry);
    RegisterCustomHalf<AppCommunity, AppCommunity_Custom>(registry);
    RegisterCustomHalf<AppKiroMgr, AppKiroMgr_Custom>(registry);
}

}  // namespace Kiro::App
