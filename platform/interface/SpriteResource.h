#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/interface/Resource.h"
#include "platform/interface/Sprite.h"

namespace Platform {

class ResourceLoader;

// A sprite of the resource pack, as the resource loader hands it out.
//
// File format (a "*.sprite.json" file):
//   { "texture": "R/.../Sheet",       the texture's resource path; default: the
//                                     texture at the sprite's own path
//     "rect": [x, y, width, height],  pixels from the texture's top-left; default all of it
//     "pivot": [0.5, 0.5],            normalised, from the rect's lower left
//     "border": [l, b, r, t],         nine-slice borders in pixels; default none
//     "pixelsPerUnit": 1,
//     "size": [width, height] }       the texture's size in pixels; required beside
//                                     an SVG, which the pack draws at this size
// Any other member is an error and the sprite does not load, nor does one
// whose texture is missing, is not the declared size, or does not hold the
// rect. The sprite's Name is its resource path.
class SpriteResource final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::Sprite;

    SpriteResource(std::string path, std::shared_ptr<Sprite> sprite)
        : Resource(StaticKind, std::move(path)), Value(std::move(sprite)) {}

    // Reads the format above, loading the texture through `loader`. Null, with
    // `error` saying what is wrong, when it does not follow it.
    static std::shared_ptr<SpriteResource> Parse(const std::string& path, const nlohmann::json& document,
                                                 ResourceLoader& loader, std::string& error);

    std::shared_ptr<Sprite> Value;
};

}  // namespace Platform
