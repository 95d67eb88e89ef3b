/*
 * Registers the six game-layer managers so that the rest of the program can build them. Each goes
 * through one template, which records its passive and custom halves in the assembly registry
 * passed in, then the component itself in the process-wide component registry.
 */
#include "game/interface/GameAssemblies.h"

#include <string>

#include "app/interface/PassiveHalf.h"
#include "base/interface/AssemblyRegistry.h"
#include "game/interface/AdsFaceBook_Custom.h"
#include "game/interface/AdsGoogle_Custom.h"
#include "game/interface/AdsKiroMgr_Custom.h"
#include "game/interface/AdsUnity_Custom.h"
#include "game/interface/FirebaseAnalytics_Custom.h"
#include "game/interface/GameServiceKiroMgr_Custom.h"
#include "platform/interface/ComponentRegistry.h"

namespace Kiro::Game {
namespace {

// Both halves of a manager, and the component by its short name so that a stored template may carry it.
template <class X, class Half>
void RegisterManager(KiroSystem::AssemblyRegistry& registry) {
    App::RegisterPassiveHalf<X>(registry);
    App::RegisterCustomHalf<X, Half>(registry);
    // This registry belongs to the process, not to the caller, so the entry is shared by
    // everything that looks components up there.
    Platform::ComponentRegistry::Process().Register<X>(std::string(X::Split.ShortName()));
}

}  // namespace

// A new manager needs its own line here, pairing the component with its custom half.
void RegisterGameAssemblies(KiroSystem::AssemblyRegistry& registry) {
    RegisterManager<AdsKiroMgr, AdsKiroMgr_Custom>(registry);
    RegisterManager<AdsGoogle, AdsGoogle_Custom>(registry);
    RegisterManager<AdsFaceBook, AdsFaceBook_Custom>(registry);
    RegisterManager<AdsUnity, AdsUnity_Custom>(registry);
    RegisterManager<GameServiceKiroMgr, GameServiceKiroMgr_Custom>(registry);
    RegisterManager<FirebaseAnalytics, FirebaseAnalytics_Custom>(registry);
}

}  // namespace Kiro::Game
