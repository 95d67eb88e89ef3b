/*
 * Finds the prefab of a sprite effect from its module and its index within that module. GetPrefab
 * first checks the index against the module's range, then lets the module's generated table supply
 * the prefab. A new module needs a case in both switches: without one in SpriteEffectEnumEnd its
 * range is empty, and without one in GetPrefab the result is null.
 */
#include "view/interface/SpriteEffectHelper_AutoGen.h"

#include "resources/generated/BuiltInSamples.h"
#include "resources/generated/Effect_MiniGame.h"

namespace Kiro::View {

using Module = K::View::SpriteEffectModule::E;

std::shared_ptr<Platform::Template> SpriteEffectHelper_AutoGen::GetPrefab(Module spriteEffectModule,
                                                                          int32_t spriteEffectIndex) {
    // The end is exclusive, so index End is rejected too. Checking here means GetByIndex is called
    // only with an index inside the range.
    if (spriteEffectIndex < SpriteEffectEnumBegin(spriteEffectModule) ||
        spriteEffectIndex >= SpriteEffectEnumEnd(spriteEffectModule)) {
        return nullptr;
    }
    switch (spriteEffectModule) {
        case Module::Effect_MiniGame:
            return Effect_MiniGame__Prefabs__SP_Extention::GetPrefab(
                K::R::Effect_MiniGame::Prefabs__SP::GetByIndex(spriteEffectIndex));
        case Module::__BuiltIn__Samples:
            return __BuiltIn__Samples__Prefabs__SP_Extention::GetPrefab(
                K::R::__BuiltIn__Samples::Prefabs__SP::GetByIndex(spriteEffectIndex));
        default:
            return nullptr;
    }
}

int32_t SpriteEffectHelper_AutoGen::SpriteEffectEnumBegin(Module spriteEffectModule) {
    (void)spriteEffectModule;
    return 0;
}

int32_t SpriteEffectHelper_AutoGen::SpriteEffectEnumEnd(Module spriteEffectModule) {
    switch (spriteEffectModule) {
        case Module::Effect_MiniGame:
            return K::R::Effect_MiniGame::Prefabs__SP::End;
        case Module::__BuiltIn__Samples:
            return K::R::__BuiltIn__Samples::Prefabs__SP::End;
        default:
            // An empty range for an unknown module, where even index 0 fails the check in
            // GetPrefab.
            return 0;
    }
}

}  // namespace Kiro::View
