#pragma once

#include <cstdint>

namespace Kiro::K::View {

// The sample sprite effects by name. Unlike a generated table, None is 0 here.
// Nothing uses it; the effects are reached through the catalogue's template tables.
struct SpriteEffect {
    SpriteEffect() = delete;

    enum class E : int32_t {
        None = 0,
        NormalTouch = 1,
    };
};

}  // namespace Kiro::K::View
