#pragma once

#include <cstdint>
#include <memory>

#include "platform/interface/Template.h"
#include "view/generated/ViewTables.h"

namespace Kiro::View {

// Per effect module, its catalogue table of effect templates.
class SpriteEffectHelper_AutoGen {
public:
    SpriteEffectHelper_AutoGen() = delete;

    // The template of a module's kind (loaded at its first request and kept);
    // null for any other module or for a kind outside its table.
    static std::shared_ptr<Platform::Template> GetPrefab(K::View::SpriteEffectModule::E spriteEffectModule,
                                                         int32_t spriteEffectIndex);
    // 0 for every module.
    static int32_t SpriteEffectEnumBegin(K::View::SpriteEffectModule::E spriteEffectModule);
    // 9 for Effect_MiniGame, 1 for __BuiltIn__Samples, 0 for any other value.
    static int32_t SpriteEffectEnumEnd(K::View::SpriteEffectModule::E spriteEffectModule);
};

}  // namespace Kiro::View
