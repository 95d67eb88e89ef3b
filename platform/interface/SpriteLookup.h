#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/interface/Sprite.h"

namespace Platform {

// Finds sprites by the names animations give them. The default answer, for a
// name with a '/', is the sprite at that resource path; for a bare name, the
// sprite of that name in the folder of the sprite shown now (so a clip that
// steps "GameStart_00", "GameStart_01" stays in the folder of the first). A
// sprite resource that is missing falls back to the whole texture at the path.
// The framework may install its own answer (its catalogue rows, say).
class SpriteLookup {
public:
    using Resolver =
        std::function<std::shared_ptr<const Sprite>(std::string_view name, const Sprite* current)>;

    static std::shared_ptr<const Sprite> Find(std::string_view name, const Sprite* current);
    // Empty: back to the default.
    static void SetResolver(Resolver resolver);
    // The default answer, also for resolvers that extend it.
    static std::shared_ptr<const Sprite> FindByPath(std::string_view name, const Sprite* current);
};

}  // namespace Platform
