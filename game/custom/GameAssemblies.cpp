#include "game/interface/GameAssemblies.h"

#include <string>

#include "app/interface/PassiveHalf.h"
#include "base/interface/AssemblyRegistry.h"
#include "game/interface/FirebaseAnalytics.h"
#include "game/interface/FirebaseAnalytics_Custom.h"
#include "platform/interface/ComponentRegistry.h"

namespace Kiro::Game {

void RegisterGameAssemblies(KiroSystem::AssemblyRegistry& registry) {
    App::RegisterPassiveHalf<FirebaseAnalytics>(registry);
    App::RegisterCustomHalf<FirebaseAnalytics, FirebaseAnalytics_Custom>(registry);

    // By their short names, so that a stored template may carry them.
    Platform::ComponentRegistry& components = Platform::ComponentRegistry::Process();
    components.Register<FirebaseAnalytics>(std::string(FirebaseAnalytics::Split.ShortName()));
}

}  // namespace Kiro::Game
