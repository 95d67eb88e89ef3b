/*
 * Draws a flat rectangle whose colour and texture come from a material. Drawing and texture reads
 * use the material that Drawn() yields, which may be null, while writes go through GetMaterial(),
 * which gives this renderer a private copy on first use. Recolouring one renderer, from a template
 * or from an animation, thus leaves the shared material untouched.
 */
#include "platform/interface/MeshRenderer.h"

#include "platform/interface/RectTransform.h"
#include "platform/interface/TemplateProperties.h"
#include "platform/interface/UIGeometry.h"
#include "platform/interface/UIGraphic.h"
#include "platform/interface/WidgetProperties.h"

namespace Platform {
namespace {

// Gives MainTexture() a null pointer that outlives the call, as it returns by reference even when
// there is no material.
const std::shared_ptr<Texture>& NoTexture() {
    static const std::shared_ptr<Texture> none;
    return none;
}

}  // namespace

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    _shared = std::move(material);
    // Edits made to the old private copy must not outlive the swap; the next GetMaterial() copies
    // the new shared material.
    _own.reset();
}

Material& MeshRenderer::GetMaterial() {
    // Copies once and keeps the copy; with no shared material it starts from a default one. The
    // returned reference should not be held across SetSharedMaterial(), which releases the copy.
    if (!_own) _own = _shared ? std::make_shared<Material>(*_shared) : std::make_shared<Material>();
    return *_own;
}

void MeshRenderer::SetMainTexture(std::shared_ptr<Texture> texture) {
    Material& material = GetMaterial();
    if (material.MainTexture == texture) return;
    material.MainTexture = std::move(texture);
}

const std::shared_ptr<Texture>& MeshRenderer::MainTexture() const {
    const Material* material = Drawn();
    return material ? material->MainTexture : NoTexture();
}

void MeshRenderer::AddDrawCommands(const UIDrawContext& context) {
    const Material* material = Drawn();
    if (!material) return;
    // The direction of the quad's height in local space. For XZ the quad lies along local Z, so
    // _size.Y is measured there instead of along Y.
    const Vector3 up = _plane == QuadPlane::XY ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
    const UIGeometry::FlatPlacement flat =
        UIGeometry::Flatten(Transform().LocalToWorldMatrix(), {1, 0, 0}, up);
    DrawCommand command;
    command.Kind = material->MainTexture ? DrawKind::RawImage : DrawKind::Rect;
    command.Position = flat.Position;
    command.Size = {_size.X, _size.Y};
    command.Pivot = {0.5f, 0.5f};
    command.Scale = flat.Scale;
    command.Rotation = flat.Rotation;
    command.Tint = material->Tint;
    command.RawTexture = material->MainTexture;
    context.Prepare(command);
    context.List->Add(std::move(command));
}

bool MeshRenderer::SetAnimatedFloat(std::string_view property, float value) {
    if (property == "enabled") {
        // Animated values are floats, so 0.5 and above means on. This is handled before
        // GetMaterial() so that toggling visibility does not create a private material.
        SetEnabled(value >= 0.5f);
        return true;
    }
    float* channel = nullptr;
    Material& material = GetMaterial();
    if (property == "color.r") channel = &material.Tint.R;
    if (property == "color.g") channel = &material.Tint.G;
    if (property == "color.b") channel = &material.Tint.B;
    if (property == "color.a") channel = &material.Tint.A;
    if (!channel) return false;
    *channel = value;
    return true;
}

void MeshRenderer::LoadProperties(const TemplateProperties& properties) {
    Renderer2D::LoadProperties(properties);
    // The material has to come first: setting it drops the private copy, and with it a texture or
    // colour applied earlier. The two steps below then write into a copy of the new material.
    if (properties.Has("material")) SetSharedMaterial(WidgetProperties::LoadMaterial(properties, "material"));
    if (properties.Has("mainTexture"))
        SetMainTexture(WidgetProperties::LoadTexture(properties, "mainTexture"));
    if (properties.Has("color"))
        GetMaterial().Tint = WidgetProperties::GetColor(properties, "color", Color::White());
    _size = properties.GetVector2("size", _size);
    _plane = WidgetProperties::GetEnum(properties, "plane", {{"XY", QuadPlane::XY}, {"XZ", QuadPlane::XZ}},
                                       _plane);
}

}  // namespace Platform
