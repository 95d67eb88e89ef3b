#pragma once

#include <memory>
#include <string_view>

#include "platform/interface/IAnimatable.h"
#include "platform/interface/Material.h"
#include "platform/interface/Renderer2D.h"
#include "platform/interface/Texture.h"
#include "platform/interface/Vector2.h"

namespace Platform {

// The plane a quad mesh lies in, in its object's space: XY faces the camera as
// it is; XZ (a floor tile) faces it once its object is turned upright. The
// texture's u runs along x, its v along y or z.
enum class QuadPlane { XY, XZ };

// A textured quad in the world, centred on its object and Size large in its
// object's space, drawn with its material's main texture and colour. The
// renderer's material is its own copy, made the first time it is asked for,
// so changing it (a flipbook's frame) leaves the shared material as it is.
// Turns that tilt the quad away from the camera are drawn flattened (see
// UIGeometry::Flatten).
class MeshRenderer : public Renderer2D, public IAnimatable {
public:
    // The shared material it was given.
    const std::shared_ptr<const Material>& SharedMaterial() const { return _shared; }
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    // Its own copy (made from the shared one, or empty, on first use).
    Material& GetMaterial();
    // The main texture of its own copy.
    void SetMainTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& MainTexture() const;

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    QuadPlane Plane() const { return _plane; }
    void SetPlane(QuadPlane plane) { _plane = plane; }

    void AddDrawCommands(const UIDrawContext& context) override;
    // "color.r" ... "color.a" of its material, and "enabled".
    bool SetAnimatedFloat(std::string_view property, float value) override;

protected:
    // Renderer2D's, and "material" (a resource path), "mainTexture" (a
    // resource path: on its own copy), "color", "size" ([w, h], default
    // [1, 1]), "plane" ("XY", "XZ").
    void LoadProperties(const TemplateProperties& properties) override;

private:
    const Material* Drawn() const { return _own ? _own.get() : _shared.get(); }

    std::shared_ptr<const Material> _shared;
    std::shared_ptr<Material> _own;
    Vector2 _size{1, 1};
    QuadPlane _plane = QuadPlane::XY;
};

}  // namespace Platform
