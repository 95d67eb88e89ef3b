#pragma once

#include "platform/interface/GameObject.h"
#include "platform/interface/Vector2.h"
#include "resources/generated/BuiltInSamples.h"
#include "resources/generated/Effect_MiniGame.h"
#include "view/interface/SpriteEffectOption.h"

namespace Kiro::View {

// The typed spawner of the flipbook effects, one entry per effect module, held
// in SS::SpriteEffect::Spawn. Each hands the kind's row and name to the effect
// service (SS::Inner::View::ViewSpriteEffect) and returns the instance's
// object; null without the service, for a value that is no row of the module's
// table, or for a kind without a usable template.
class SpriteEffectSpawn_AutoGen {
public:
    Platform::GameObject* Effect_MiniGame(K::R::Effect_MiniGame::Prefabs__SP::E kind, Platform::Vector2 pos,
                                          SpriteEffectOption option);
    Platform::GameObject* __BuiltIn__Samples(K::R::__BuiltIn__Samples::Prefabs__SP::E kind,
                                             Platform::Vector2 pos, SpriteEffectOption option);
};

}  // namespace Kiro::View
