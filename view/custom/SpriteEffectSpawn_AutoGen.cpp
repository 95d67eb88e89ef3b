/*
 * Typed entry points for spawning sprite effects, one for each effect module. Both go through the
 * same template, which turns the enum value into an index and a name and passes them to the shared
 * ViewSpriteEffect service. The result is null when the service is absent, the kind is not valid
 * or the service makes nothing.
 */
#include "view/interface/SpriteEffectSpawn_AutoGen.h"

#include "platform/interface/Trace.h"
#include "view/interface/SSView.h"
#include "view/interface/ViewSpriteEffect.h"

namespace Kiro::View {
namespace {

// Extention has to offer IsValid, Index and ToString for the enum E. E is deduced from the kind,
// while Extention must be named by the caller.
template <class Extention, class E>
Platform::GameObject* Spawn(K::View::SpriteEffectModule::E module, E kind, Platform::Vector2 pos,
                            const SpriteEffectOption& option) {
    // Looked up on each call rather than kept, because ResetProcessState clears the shared
    // reference.
    ViewSpriteEffect* service = SS::Inner::View::ViewSpriteEffect.Get();
    if (service == nullptr || !Extention::IsValid(kind)) return nullptr;
    Platform::GameObject* made =
        service->SpawnSpriteEffect(module, Extention::Index(kind), Extention::ToString(kind), pos, option);
    // Traced only on success, as the name is read from the new object.
    if (made != nullptr) Platform::TraceEvent("effect-spawn", made->Name());
    return made;
}

}  // namespace

Platform::GameObject* SpriteEffectSpawn_AutoGen::Effect_MiniGame(K::R::Effect_MiniGame::Prefabs__SP::E kind,
                                                                 Platform::Vector2 pos,
                                                                 SpriteEffectOption option) {
    return Spawn<Effect_MiniGame__Prefabs__SP_Extention>(K::View::SpriteEffectModule::E::Effect_MiniGame,
                                                         kind, pos, option);
}

Platform::GameObject* SpriteEffectSpawn_AutoGen::__BuiltIn__Samples(
    K::R::__BuiltIn__Samples::Prefabs__SP::E kind, Platform::Vector2 pos, SpriteEffectOption option) {
    return Spawn<__BuiltIn__Samples__Prefabs__SP_Extention>(
        K::View::SpriteEffectModule::E::__BuiltIn__Samples, kind, pos, option);
}

}  // namespace Kiro::View
