#pragma once

#include <memory>
#include <string>

#include "platform/interface/Resource.h"
#include "platform/interface/Texture.h"

namespace Platform {

// A texture of the resource pack (".png"), as the resource loader hands it out.
class TextureResource final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::Texture;

    TextureResource(std::string path, std::shared_ptr<Texture> texture)
        : Resource(StaticKind, std::move(path)), Value(std::move(texture)) {}

    std::shared_ptr<Texture> Value;
};

}  // namespace Platform
