#include "gamecore/interface/GameCoreAssemblies.h"

#include <string>

#include "app/interface/PassiveHalf.h"
#include "base/interface/AssemblyRegistry.h"
#include "gamecore/generated/ChildClass_Passive.h"
#include "gamecore/generated/DB_GameData_Passive.h"
#include "gamecore/generated/GameCorePassive.h"
#include "gamecore/generated/SoundKiroMgr_Passive.h"
#include "gamecore/generated/UD_User_Passive.h"
#include "gamecore/interface/DB_GameData.h"
#include "gamecore/interface/SoundKiroMgr.h"
#include "gamecore/interface/SoundKiroMgr_Custom.h"
#include "gamecore/interface/UD_User.h"
#include "gamecore/interface/UD_User_Custom.h"

namespace Kiro::GameCore {
namespace {

// A generated half of a class that is no split component.
template <class Half>
void AddPassiveClass(KiroSystem::LoadedAssembly& assembly, const App::SplitClass& of) {
    const std::string name = of.PassiveClassName();
    if (assembly.FindType(name) == nullptr) assembly.AddType<Half>(name);
}

void RegisterPassiveHalves(KiroSystem::AssemblyRegistry& registry) {
    App::RegisterPassiveHalf<SoundKiroMgr, SoundKiroMgr_Passive>(registry);
    App::RegisterPassiveHalf<UD::UD_User, UD::UD_User_Passive>(registry);
    KiroSystem::LoadedAssembly& assembly = registry.LoadOnce(std::string(App::Layers::GameCore.Passive));
    AddPassiveClass<UD::DB_GameData_Passive>(assembly, UD::DB_GameData::Split);
    AddPassiveClass<ChildClass_Passive>(assembly, ChildClass::Split);
}

void RegisterCustomHalves(KiroSystem::AssemblyRegistry& registry) {
    App::RegisterCustomHalf<SoundKiroMgr, SoundKiroMgr_Custom>(registry);
    App::RegisterCustomHalf<UD::UD_User, UD::UD_User_Custom>(registry);
}

}  // namespace

void RegisterGameCoreAssemblies(KiroSystem::AssemblyRegistry& registry) {
    Generated::RegisterGameCorePassive(registry);
    RegisterPassiveHalves(registry);
    RegisterCustomHalves(registry);
}

}  // namespace Kiro::GameCore
