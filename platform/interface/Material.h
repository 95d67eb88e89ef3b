#pragma once

#include <memory>
#include <string>

#include "platform/interface/Color.h"
#include "platform/interface/Resource.h"
#include "platform/interface/Texture.h"

namespace Platform {

// What a mesh renderer draws its mesh with: a main texture tinted by a colour.
//
// File format (a "*.material.json" file of the resource pack):
//   { "mainTexture": "R/.../Frame_000",   a texture's resource path; optional
//     "color": [1, 1, 1, 1] }             or "#RRGGBBAA"; default white
// Any other member is an error and the material does not load.
class Material final : public Resource {
public:
    static constexpr ResourceKind StaticKind = ResourceKind::Material;

    explicit Material(std::string path = {}) : Resource(StaticKind, std::move(path)) {}

    std::shared_ptr<Texture> MainTexture;
    Color Tint = Color::White();
};

}  // namespace Platform
